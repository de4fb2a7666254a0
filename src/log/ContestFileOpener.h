#pragma once

#include <QString>

#include <functional>

class IDialogs;

// Opens a contest file named from outside the window: on the command line, by the file
// manager, or handed over by a second start while this copy runs.
//
// The file is read and checked first: a missing or damaged file is refused with the
// contest file's own message ("Concurso desconocido" for a contest
// this version does not know) and changes nothing, the open contest included. Contest
// files are worked in the program folder (the list shows that folder, the master and
// country files come from it), so a file elsewhere is copied in after a question, under
// its own name or, when that is taken by another file, "name-2.tvx2", "name-3.tvx2"...;
// the original is never written. An identical file already in the folder is opened
// instead of making another copy. A contest that is open is closed only after a
// question, unless it is the file asked for, which stays open as it is.
class ContestFileOpener
{
public:
    struct Hooks
    {
        std::function<QString()> openPath;             // the open contest's file; empty when none
        std::function<bool(const QString&)> openFile;  // "Abrir concurso" with a full path
        std::function<bool(const QString&)> knownContest; // a contest identifier (line 23)
        std::function<void()> refreshList;             // the folder's contest file list
    };

    ContestFileOpener(IDialogs& dialogs, QString programFolder, Hooks hooks);

    // True when the file is the open contest when this returns.
    bool Open(const QString& path);

    // Whether path names a file directly in the program folder, as its list shows them
    // (the folders are compared with links resolved, the file name as it is).
    static bool IsInFolder(const QString& path, const QString& programFolder);
    // The program-folder name a copy of path gets: its own name (".tvx2" added when it
    // has another extension) unless that is taken, then "-2", "-3"... before the extension.
    static QString CopyName(const QString& path, const QString& programFolder);

private:
    IDialogs& m_dialogs;
    QString m_folder;
    Hooks m_hooks;
};
