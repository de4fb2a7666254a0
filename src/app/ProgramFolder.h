#pragma once

#include <QString>

// The one folder every file of the program lives in, always with a trailing "/".
// Chosen in this order: an explicit folder (the --dir option), the TARVOX_DIR
// variable, the executable's folder when it is writable, else $XDG_DATA_HOME/tarvox/
// (created on demand).
namespace ProgramFolder {

// Returns the folder, or an empty text and a Spanish message in error when the chosen
// folder does not exist and cannot be created.
QString Resolve(const QString& explicitFolder, const QString& executableFolder, QString* error = nullptr);

// Takes "--dir DIR" / "--dir=DIR" out of args (argv order kept) and returns DIR, or an
// empty text when the option is absent. A "--dir" without a value sets missingValue.
QString TakeDirOption(QStringList& args, bool* missingValue = nullptr);

QString WithTrailingSlash(const QString& folder);

} // namespace ProgramFolder
