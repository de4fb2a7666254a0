#pragma once

#include <QString>
#include <QStringList>

// The files the executable carries as resources (":/embedded/<name>") and writes into
// the program folder: the master call lists, the country file and the manual.
namespace EmbeddedFiles {

// File names in the order they are written at start-up and by the refresh.
const QStringList& Names();

// The names as the messages list them (alphabetical), e.g. for "Restaurar ficheros".
QStringList NamesAlphabetical();

// Writes one resource byte for byte to a file, replacing it atomically.
bool WriteResource(const QString& name, const QString& path, QString* error = nullptr);

// Writes every embedded file that is missing from the folder; existing files are never
// compared or replaced. Returns the Spanish error of each file that could not be written.
QStringList WriteMissing(const QString& programFolder);

// Writes every embedded file, replacing existing copies.
QStringList WriteAll(const QString& programFolder);

// Deletes the embedded files from the folder; a file that cannot be deleted is passed over.
void DeleteAll(const QString& programFolder);

} // namespace EmbeddedFiles
