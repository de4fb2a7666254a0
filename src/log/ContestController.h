#pragma once

#include "app/PersonalSettings.h"

#include <QObject>
#include <QStringList>

#include <functional>

struct ContestFileData;
class ContestGroup;
class ContestSession;
class IDialogs;
class QsoPage;
class TConcurso;
class TContestCatalogue;

// What the contest workflow needs from the rest of the window.
struct ContestHooks
{
    std::function<PersonalSettings()> settings;                 // the controls' settings
    std::function<void(const PersonalSettings&)> applySettings; // runs the change handlers
    std::function<QStringList()> ownStation;                    // own-station country list
    std::function<void()> loadSettingsFile;                     // reads tarvox.ini back
    std::function<void()> showQsoPage;
    std::function<void(const QString&)> setCaption;             // the window caption
    std::function<void(const QString&)> selectMaster;           // a master file name
};

// The contest part of the configuration page at work: choosing a contest, creating,
// opening, closing ("Desbloquear") and deleting contest files.
class ContestController : public QObject
{
    Q_OBJECT

public:
    ContestController(ContestGroup& group, QsoPage& qso, ContestSession& session, TContestCatalogue& catalogue,
                      IDialogs& dialogs, QString programFolder, ContestHooks hooks, QObject* parent = nullptr);

    void ContestSelected();
    void Create();
    void OpenSelected();
    // Opens a contest file by path (what a double-click on the list does).
    bool OpenFile(const QString& path);
    // "Desbloquear": false when the operator chose to keep the contest open because it
    // could not be written.
    bool Unlock();
    void DeleteSelected();
    // Writes the open contest before it is closed. When that fails the operator chooses:
    // try again, save it in another file, or discard what is not on disk (asked twice);
    // false when they cancel, and the contest stays open with everything in it.
    bool SecureOpenContest();
    void RefreshFileList();

    static QString ClosedCaption();

private:
    TConcurso* SelectedRules() const;
    void EnterOpenState();
    void FillHeader(ContestFileData& header) const;

    ContestGroup& m_group;
    QsoPage& m_qso;
    ContestSession& m_session;
    TContestCatalogue& m_catalogue;
    IDialogs& m_dialogs;
    QString m_folder;
    ContestHooks m_hooks;
};
