#pragma once

#include "app/TextFile.h"

#include <QByteArray>
#include <QString>

// Byte-exact comparison with a file of tests/data/export. With TARVOX_UPDATE_GOLDEN=1 in
// the environment the file is (re)written from the actual bytes instead.
inline bool MatchesGolden(const QByteArray& actual, const QString& name, QString* why)
{
    const QString path = QStringLiteral(TARVOX_TEST_DATA "/export/") + name;
    if (qEnvironmentVariableIntValue("TARVOX_UPDATE_GOLDEN") == 1)
        return TextFile::WriteBytes(path, actual, why);
    QByteArray expected;
    if (!TextFile::ReadBytes(path, expected, why))
        return false;
    if (actual == expected)
        return true;
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual.at(at) == expected.at(at))
        ++at;
    *why = QStringLiteral("%1 differs at byte %2 (sizes %3, %4)").arg(name).arg(at).arg(actual.size()).arg(expected.size());
    return false;
}

#define COMPARE_GOLDEN(actual, name)                                                                                   \
    do {                                                                                                               \
        QString why_;                                                                                                  \
        QVERIFY2(MatchesGolden((actual), (name), &why_), qPrintable(why_));                                            \
    } while (false)
