#include "app/EmbeddedFiles.h"

#include "app/TextFile.h"

#include <QFile>

#include <algorithm>

namespace EmbeddedFiles {

const QStringList& Names()
{
    static const QStringList names{QStringLiteral("eacalls.dta"), QStringLiteral("master.dta"),
                                   QStringLiteral("wl_cty.dat"), QStringLiteral("tarvox.pdf")};
    return names;
}

QStringList NamesAlphabetical()
{
    QStringList names = Names();
    std::sort(names.begin(), names.end());
    return names;
}

bool WriteResource(const QString& name, const QString& path, QString* error)
{
    QFile resource(QStringLiteral(":/embedded/") + name);
    if (!resource.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("El programa no lleva el fichero %1").arg(name);
        return false;
    }
    return TextFile::WriteBytes(path, resource.readAll(), error);
}

static QStringList Write(const QString& programFolder, bool replace)
{
    QStringList errors;
    for (const QString& name : Names()) {
        const QString path = programFolder + name;
        if (!replace && QFile::exists(path))
            continue;
        QString error;
        if (!WriteResource(name, path, &error))
            errors << error;
    }
    return errors;
}

QStringList WriteMissing(const QString& programFolder)
{
    return Write(programFolder, false);
}

QStringList WriteAll(const QString& programFolder)
{
    return Write(programFolder, true);
}

void DeleteAll(const QString& programFolder)
{
    for (const QString& name : NamesAlphabetical())
        QFile::remove(programFolder + name);
}

} // namespace EmbeddedFiles
