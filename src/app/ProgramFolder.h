#pragma once

#include <QString>

// The one folder every file of the program lives in, always with a trailing "/".
// Chosen in this order: an explicit folder (the --dir option), the TARVOX_DIR
// variable, the executable's folder when it is writable and not an installed copy's,
// else $XDG_DATA_HOME/tarvox/ (created on demand). An installed copy is one whose
// prefix holds the menu entry (<prefix>/share/applications/es.tarvox.Tarvox.desktop
// beside <prefix>/bin): installed for the user alone into ~/.local, its bin folder is
// writable, and contest files have no place there.
namespace ProgramFolder {

// Returns the folder, or an empty text and a Spanish message in error when the chosen
// folder does not exist and cannot be created.
QString Resolve(const QString& explicitFolder, const QString& executableFolder, QString* error = nullptr);

// Takes "--dir DIR" / "--dir=DIR" out of args (argv order kept) and returns DIR, or an
// empty text when the option is absent. A "--dir" without a value sets missingValue.
QString TakeDirOption(QStringList& args, bool* missingValue = nullptr);

QString WithTrailingSlash(const QString& folder);

// The installed menu entry's file name, and whether executableFolder is the bin folder
// of an installation that holds it.
QString DesktopEntryName();
bool IsInstalled(const QString& executableFolder);

} // namespace ProgramFolder
