#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Builds master call files (see TMasterCallDB for the layout) from call lists.
namespace MasterFileWriter {

// Calls taken from a call list: one call per line, lines beginning with "#" and blank
// lines ignored; each call trimmed and upper-cased, blanks inside kept (stored as "_").
// Lines holding a character other than A-Z, 0-9, "/" and blank are not calls: they are
// counted in rejected and left out. Calls are returned once each, in input order.
QStringList CallsFromList(const QStringList& lines, qsizetype* rejected = nullptr);

// The bytes of a master file holding calls (as returned by CallsFromList): each call
// listed once in the group of every pair it contains, each group's calls in descending
// order. Returns an empty array and a Spanish message in error when the file would
// exceed the format's 2 GiB offsets.
QByteArray Build(const QStringList& calls, QString* error = nullptr);

// Reads a call list file and writes the master file built from it (atomically).
// callCount receives the number of calls written.
bool WriteFromCallList(const QString& inputPath, const QString& outputPath, qsizetype* callCount,
                       qsizetype* rejected, QString* error);

} // namespace MasterFileWriter
