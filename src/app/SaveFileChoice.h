#pragma once

#include <QString>
#include <QStringList>

class IDialogs;

// Every save dialog of the program goes through here, so the overwrite question is
// asked about the file that will really be written, whatever was typed: the dialog
// itself sees only the typed name, and the extension added afterwards may name
// another, existing file.
namespace SaveFileChoice {

enum class Extension {
    AddWhenMissing, // "log" typed as "EA4ABC" gives "EA4ABC.log"; "EA4ABC.txt" stays
    Always,         // the name always ends in the extension: "old" and "old.x" give "old.tvx2", "old.x.tvx2"
};

// The name that will be written for a typed name; extension without its dot.
QString FinalName(const QString& chosen, const QString& extension, Extension rule);

// Shows the save dialog; the final name, or an empty text when cancelled. No question: for
// writers whose files are named after the chosen one (one file per band), which ask
// MayReplace about those files themselves.
QString ChooseName(IDialogs& dialogs, const QString& title, const QString& folder, const QString& suggestedName,
                   const QStringList& filters, const QString& extension, Extension rule = Extension::AddWhenMissing);

// When any of paths exists, asks "El fichero … ya existe.\r¿Desea reemplazarlo?" (or, for
// several, "Los ficheros …\r ya existen.\r¿Desea reemplazarlos?"), "No" by default.
// True when nothing would be replaced or the answer is "Sí".
bool MayReplace(IDialogs& dialogs, const QString& title, const QStringList& paths);

// Shows the save dialog, then, when the final file exists, the question
// "El fichero … ya existe.\r¿Desea reemplazarlo?" (title as given, "No" by default).
// Returns the final path, or an empty text when cancelled or answered "No".
QString Choose(IDialogs& dialogs, const QString& title, const QString& folder, const QString& suggestedName,
               const QStringList& filters, const QString& extension, Extension rule = Extension::AddWhenMissing);

} // namespace SaveFileChoice
