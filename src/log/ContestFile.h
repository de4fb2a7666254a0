#pragma once

#include "log/LogGrid.h"

#include <QByteArray>

#include <QList>
#include <QString>
#include <QStringList>

// A contest file (*.tvx2): the 22 settings lines, the contest lines 23 to 30,
// "=== QSO DATA ===" at line 31 and nine lines per QSO (log columns 1 to 9, the
// frequency inside the own-locator line: see QsoFrequency).
struct ContestFileData
{
    static constexpr int SettingsLineCount = 22;
    static constexpr int HeaderLineCount = 31;
    static constexpr int LinesPerQso = 9;

    QStringList settingsLines; // 22
    QString contestId;         // line 23
    QString category;          // line 24
    QString province;          // line 25: a province name or "--Seleccione provincia--"
    QString station;           // line 26
    QString operators;         // line 27
    QString comments;          // line 28
    QString band;              // line 29
    QString master;            // line 30: master file name without folder
    QList<QsoValues> qsos;

    static QString QsoDataMarker(); // "=== QSO DATA ==="

    QStringList ToLines() const;
};

namespace ContestFile {

// Reads and checks a contest file. A file shorter than 31 lines, without the marker at
// line 31, whose QSO part is not whole nine-line groups, that is not text at all (a
// control character inside a line) or that holds characters Windows-1252 cannot write
// back is refused with a Spanish message naming the file and the line; data is then
// untouched. The file may be Windows-1252 or UTF-8 (see TextFile).
bool Read(const QString& path, ContestFileData& data, QString* error = nullptr);

// Parses lines already read (fileName only names the file in messages).
bool Parse(const QStringList& lines, const QString& fileName, ContestFileData& data, QString* error = nullptr);

// Header lines 1 to 31 followed by the QSOs of the grid, written atomically.
QStringList Lines(const ContestFileData& header, const LogGrid& grid);
bool Write(const QString& path, const ContestFileData& header, const LogGrid& grid, QString* error = nullptr);

// The same file from the QSO part already encoded (EncodedQsos::Bytes): only the header
// is encoded now.
bool Write(const QString& path, const ContestFileData& header, const QByteArray& encodedQsos,
           QString* error = nullptr);

} // namespace ContestFile
