#pragma once

#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>

class ConfigPage;
class ContestController;
class ContestSession;
class RateHistory;
class RigControl;
struct RigSettings;
class QTimer;
class CwKeyboardWindow;
class DigitalConsole;
class DigitalConsoleCore;
class ModemSoundCard;
class HelpPage;
class IClock;
class IDialogs;
class InstanceLock;
class UtilitiesPage;
class KeyCommandMap;
class QsoPage;
class QTabWidget;
class SoundCardModem;
class StatusPanels;
class TContestCatalogue;
class TDXCC;
class TMasterCallDB;
class TKeyLine;
class TStationControl;
class ITonePlayer;

// What the main window needs from outside: the program folder, the dialogs and the
// clock (tests give scripted ones), and where the single-instance lock lives.
struct MainWindowContext
{
    QString programFolder;                 // with trailing "/"
    IDialogs* dialogs = nullptr;
    IClock* clock = nullptr;
    QString instanceLockPath;              // empty: the user's default lock file
    std::function<void(const QString&)> openDocument; // empty: the desktop's viewer
    // Opens the keyer's line for a port choice ("COM n", "LPT n"); empty: the real port.
    std::function<std::unique_ptr<TKeyLine>(const QString& port, QString* error)> openKeyLine;
    bool manualKeyerTicks = false;         // tests step the keyer themselves
    bool modemAudio = true;                // false: the sound card stays closed (tests feed the modem)
    ITonePlayer* tones = nullptr;          // the keyer's beeps; null: the sound output, else the bell
};

// The shell: builds the pages, runs the start-up sequence and wires the pages to the
// subsystem objects. It decides nothing itself.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(MainWindowContext context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs the start-up sequence. False when the program must end without showing the
    // window (second copy, "No" to the screen question).
    bool Start();

    // Opens a contest file named from outside the window (command line, file manager,
    // a second start): see ContestFileOpener. Brings the window to the front; while a
    // dialog waits for an answer the file is opened once it is closed. True when the
    // file is the open contest.
    bool OpenContestFile(const QString& path);

    ConfigPage* Config() const { return m_config; }
    QsoPage* Qso() const { return m_qso; }
    HelpPage* Help() const { return m_help; }
    QTabWidget* Pages() const { return m_pages; }
    StatusPanels* Status() const { return m_status; }
    CwKeyboardWindow* CwKeyboard() const { return m_cwKeyboard; }
    DigitalConsole* Console() const { return m_console; }
    const QStringList& OwnStationCountry() const { return m_ownStationCountry; }
    const TContestCatalogue& Catalogue() const { return *m_catalogue; }
    const TDXCC& CountryLookup() const { return *m_dxcc; }
    const TMasterCallDB& MasterCalls() const { return *m_master; }
    SoundCardModem& Modem() const { return *m_modem; }
    ContestSession& Session() const { return *m_session; }
    ContestController& Contests() const { return *m_contests; }
    TStationControl& Station() const { return *m_station; }
    RigControl& Rig() const { return *m_rig; }
    // Once a second: clock, rate.
    void Tick();
    const QString& Folder() const { return m_context.programFolder; }

    // Reads tarvox.ini into the controls, creating it first when missing.
    void LoadSettingsFile();
    void SaveSettings();
    void RefreshEmbeddedFiles();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void ConnectPages();
    bool CheckScreen();
    void WriteMissingEmbeddedFiles();
    void SetModemStartUpValues();
    void OnCallsignChanged(const QString& callsign);
    void OnMasterSelected(const QString& fileName);
    void ChangeCwSpeed(int step);
    void BuildStationControl();
    void OnKeyerPortChosen(int index);
    void BuildDigitalConsole();
    void OnPttPortChosen(int index);
    void ShowCwKeyboard();
    void OnModeShown(const QString& mode);
    void OnRestoreRequested();
    void OnManualRequested();
    void OnRigApplyRequested(const RigSettings& settings);
    void ApplyRig(const RigSettings& settings);
    bool IsContestOpen() const;

    MainWindowContext m_context;
    std::unique_ptr<InstanceLock> m_instanceLock;
    std::unique_ptr<InstanceLock> m_folderLock;
    std::unique_ptr<TContestCatalogue> m_catalogue;
    std::unique_ptr<TDXCC> m_dxcc;
    std::unique_ptr<TMasterCallDB> m_master;
    std::unique_ptr<ContestSession> m_session;
    std::unique_ptr<RateHistory> m_rate;
    ContestController* m_contests = nullptr;
    QTimer* m_timer = nullptr;
    SoundCardModem* m_modem = nullptr;
    QTabWidget* m_pages = nullptr;
    ConfigPage* m_config = nullptr;
    QsoPage* m_qso = nullptr;
    QWidget* m_utilities = nullptr;
    UtilitiesPage* m_locatorTools = nullptr;
    HelpPage* m_help = nullptr;
    StatusPanels* m_status = nullptr;
    CwKeyboardWindow* m_cwKeyboard = nullptr;
    KeyCommandMap* m_keys = nullptr;
    TStationControl* m_station = nullptr;
    RigControl* m_rig = nullptr;
    ModemSoundCard* m_soundCard = nullptr;
    DigitalConsoleCore* m_consoleCore = nullptr;
    DigitalConsole* m_console = nullptr;
    QString m_keyerPortText = QStringLiteral("----"); // status panel 4 in CW
    QStringList m_ownStationCountry;
    QString m_loadedMaster; // the master file whose list is in use; "" when none
    bool m_endRequested = false;
    bool m_closeWithoutQuestion = false;
};
