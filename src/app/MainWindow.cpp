#include "app/MainWindow.h"

#include "app/ConfigPage.h"
#include "app/Dialogs.h"
#include "app/EmbeddedFiles.h"
#include "app/FieldTextValidator.h"
#include "app/HelpPage.h"
#include "app/InstanceLock.h"
#include "app/KeyCommandMap.h"
#include "app/KeyerSettingsBox.h"
#include "app/ProcessPriority.h"
#include "app/ProvinceLists.h"
#include "app/SettingsFile.h"
#include "app/RigControl.h"
#include "app/RigSettingsBox.h"
#include "app/StatusPanels.h"
#include "station/rig/HamlibRigLink.h"
#include "app/TextFile.h"
#include "app/Version.h"
#include "app/Clock.h"
#include "log/ContestController.h"
#include "log/ContestFileOpener.h"
#include "export/ExportBox.h"
#include "log/ContestGroup.h"
#include "log/ContestSession.h"
#include "log/CurrentStateBox.h"
#include "log/QsoEntryBox.h"
#include "log/RateHistory.h"
#include "log/CountryInformation.h"
#include "log/ParticipantBox.h"
#include "log/QsoPage.h"
#include "refdata/DXCC.h"
#include "rules/ContestCatalogue.h"
#include "refdata/MastCall.h"
#include "refdata/UtilitiesPage.h"
#include "station/CwKeyboardWindow.h"
#include "station/KeyLine.h"
#include "station/DigitalConsole.h"
#include "station/DigitalConsoleCore.h"
#include "station/SoundTonePlayer.h"
#include "station/StationControl.h"
#include "station/modem/ModemSoundCard.h"
#include "station/modem/SoundCardModem.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStatusBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString JoinForMessage(const QStringList& lines)
{
    return lines.join(u'\r');
}

} // namespace

MainWindow::MainWindow(MainWindowContext context, QWidget* parent)
    : QMainWindow(parent),
      m_context(std::move(context)),
      m_catalogue(std::make_unique<TContestCatalogue>()),
      m_dxcc(std::make_unique<TDXCC>()),
      m_master(std::make_unique<TMasterCallDB>()),
      m_session(std::make_unique<ContestSession>(*m_catalogue, *m_dxcc, m_context.programFolder)),
      m_rate(std::make_unique<RateHistory>(m_context.clock->NowUtc()))
{
    setWindowTitle(QStringLiteral("Tarvox"));
    BuildPages();
    ConnectPages();
    FieldTextValidator::InstallOnPlainFields(this);
    // Fixed client area: it can be minimised but neither resized nor maximised.
    setFixedSize(792, 554);
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowMinimizeButtonHint
                    | Qt::WindowCloseButtonHint)
                   & ~Qt::WindowMaximizeButtonHint);
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(m_keys);
    // The rig's worker ends before the page it reports to.
    // The poller releases a CAT PTT it keyed as it stops; the modem, which goes later,
    // must not ask the rig control any more.
    m_soundCard->SetCatPtt({});
    delete m_rig;
    // The pages show the log and the lists the members below own; hiding them while the
    // base class closes the window would read those after they are gone.
    delete m_pages;
}

void MainWindow::BuildPages()
{
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pages"));
    m_config = new ConfigPage(m_pages);
    m_qso = new QsoPage(*m_session, *m_rate, *m_context.dialogs, *m_context.clock, m_pages);
    m_qso->SetReferenceData(*m_dxcc, *m_master, m_ownStationCountry);
    m_utilities = new QWidget(m_pages);
    auto* utilitiesLayout = new QGridLayout(m_utilities);
    auto* exports = new ExportBox(
        *m_context.dialogs,
        [this]() -> std::optional<ExportContest> {
            if (!m_session->IsOpen())
                return std::nullopt;
            m_session->RefreshHeader();
            ExportContest contest = ExportContest::FromSession(*m_session, m_context.programFolder);
            // Personal data as the configuration page holds it now.
            const PersonalSettings settings = m_config->Settings();
            contest.callsign = settings.callsign;
            contest.name = settings.name;
            contest.address = settings.address;
            contest.postalCodeAndTown = settings.postalCodeAndTown;
            contest.provinceAndCountry = settings.provinceAndCountry;
            return contest;
        },
        m_utilities);
    utilitiesLayout->setContentsMargins(2, 2, 2, 2);
    m_locatorTools = new UtilitiesPage(*m_context.dialogs, m_utilities);
    utilitiesLayout->addWidget(m_locatorTools, 0, 0);
    // The locator tools leave the lower right corner free: the log output goes there.
    utilitiesLayout->addWidget(exports, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    exports->setContentsMargins(0, 0, 12, 12);
    // Laid over the locator tools' free corner: it must be the one the mouse reaches.
    exports->raise();
    exports->SetSettingsFolder(m_context.programFolder);
    m_help = new HelpPage(m_pages);
    m_pages->addTab(m_config, QStringLiteral("&Configuración"));
    m_pages->addTab(m_qso, QStringLiteral("&QSO"));
    m_pages->addTab(m_utilities, QStringLiteral("&Utilidades"));
    m_pages->addTab(m_help, QStringLiteral("Ayuda (Alt-&H)"));
    setCentralWidget(m_pages);

    m_status = new StatusPanels(this);
    statusBar()->addWidget(m_status, 1);
    statusBar()->setSizeGripEnabled(false);

    m_cwKeyboard = new CwKeyboardWindow(this);
    m_modem = new SoundCardModem(this);
    m_keys = new KeyCommandMap(this, [this] { return m_pages->currentWidget() == m_qso; });
    // While a QSO is being modified, "Borrar" is the window's cancel button.
    m_keys->SetCancel([this] {
        if (m_pages->currentWidget() != m_qso || !m_qso->Entry()->IsModifying())
            return false;
        m_qso->Entry()->Delete();
        return true;
    });
    qApp->installEventFilter(m_keys);

    ContestHooks hooks;
    hooks.settings = [this] { return m_config->Settings(); };
    hooks.applySettings = [this](const PersonalSettings& settings) { m_config->ApplySettings(settings); };
    hooks.ownStation = [this] { return m_ownStationCountry; };
    hooks.loadSettingsFile = [this] { LoadSettingsFile(); };
    hooks.showQsoPage = [this] { m_pages->setCurrentWidget(m_qso); };
    hooks.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    hooks.selectMaster = [this](const QString& name) { OnMasterSelected(name); };
    m_contests = new ContestController(*m_config->Contest(), *m_qso, *m_session, *m_catalogue, *m_context.dialogs,
                                       m_context.programFolder, std::move(hooks), this);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    BuildStationControl();
    BuildDigitalConsole();
}

void MainWindow::BuildDigitalConsole()
{
    KeyerSettingsBox* keyer = m_config->Keyer();
    m_soundCard = new ModemSoundCard(m_modem, this);
    m_soundCard->SetAudioAllowed(m_context.modemAudio);
    // The rig control is made after the console: until then there is no rig to key.
    m_soundCard->SetCatPtt([this](bool on, QString* error) {
        if (m_rig)
            return m_rig->SetPtt(on, error);
        if (error)
            *error = RigControl::NoRigForPttText();
        return false;
    });
    m_consoleCore = new DigitalConsoleCore(*m_modem, *m_station, this);
    DigitalConsole::Hooks hooks;
    hooks.entry = m_qso->Entry();
    hooks.locatorContest = [this] { return m_session->IsOpen() && m_session->UsesLocator(); };
    m_console = new DigitalConsole(*m_modem, *m_consoleCore, *m_station, std::move(hooks));
    m_qso->AddConsoleTab(m_console);

    connect(m_soundCard, &ModemSoundCard::ErrorOccurred, m_console, &DigitalConsole::ShowError);
    connect(m_consoleCore, &DigitalConsoleCore::PendingTextChanged, this,
            [this](const QString& text) { m_status->SetText(StatusPanels::Pending, text); });
    connect(m_console, &DigitalConsole::ViewTypeChosen, m_config, &ConfigPage::SetViewType);
    connect(m_config, &ConfigPage::ViewTypeApplied, m_console, &DigitalConsole::SetViewType);

    // Each change of the digital settings ends by setting the mode again.
    const auto reapplyMode = [this] { OnModeShown(m_qso->State()->Mode()); };
    connect(keyer->SoundCard(), &QComboBox::currentIndexChanged, this, [this, reapplyMode](int index) {
        m_console->ClearError();
        m_modem->SetSoundId(QString::number(index - 1));
        reapplyMode();
    });
    connect(keyer->Sideband(), &QComboBox::currentIndexChanged, this, reapplyMode);
    connect(keyer->PttPort(), &QComboBox::currentIndexChanged, this, [this, reapplyMode](int index) {
        OnPttPortChosen(index);
        reapplyMode();
    });
    connect(keyer->PttLine(), &QComboBox::currentIndexChanged, this, [this, reapplyMode](int index) {
        m_console->ClearError();
        // The new line first: the port is never left without one.
        if (index >= 0 && index <= 2)
            m_modem->SetPttLine(index, true);
        for (int line = 0; line <= 2; ++line) {
            if (line != index)
                m_modem->SetPttLine(line, false);
        }
        reapplyMode();
    });
}

void MainWindow::OnPttPortChosen(int index)
{
    m_console->ClearError();
    // The keyer gives way: one port cannot key CW and the transmitter's PTT. CAT PTT
    // shares no port with the keyer.
    const bool com = index >= 1 && index <= 8;
    QComboBox* keyerPort = m_config->Keyer()->KeyerPort();
    if (com && keyerPort->currentIndex() == index)
        keyerPort->setCurrentIndex(0);
    m_modem->SetPttPort(com                                ? QStringLiteral("COM%1").arg(index)
                        : index == PersonalSettings::PttPortCat ? QStringLiteral("CAT")
                                                                : QStringLiteral("NONE"));
}

void MainWindow::ApplyRig(const RigSettings& settings)
{
    m_rig->Apply(settings);
    // CAT PTT now keys another radio, or none.
    if (m_modem->PttPort() == u"CAT") {
        m_console->ClearError();
        m_soundCard->ApplyPtt();
    }
}

void MainWindow::BuildStationControl()
{
    KeyerSettingsBox* keyer = m_config->Keyer();
    QsoEntryBox* entry = m_qso->Entry();
    StationHooks hooks;
    hooks.contestOpen = [this] { return m_session->IsOpen(); };
    hooks.qsoPageShown = [this] { return m_pages->currentWidget() == m_qso; };
    // A QSO being modified leaves the messages free: the station may call again while
    // the operator corrects the log. Only '+' waits (below).
    hooks.realTime = [entry] { return entry->IsRealTime(); };
    hooks.mode = [this] { return m_qso->State()->Mode(); };
    hooks.message = [keyer](int index) { return keyer->MessageField(index)->text(); };
    hooks.autoCallInterval = [keyer] { return keyer->AutoCall()->value(); };
    hooks.macroContext = [this, entry] {
        return CwMacroContext{m_config->CallsignField()->text(), entry->CallField()->text(),
                              entry->SentField()->text(), m_session->IsOpen() && m_session->UsesLocator(),
                              m_config->Contest()->StationField()->text()};
    };
    hooks.transmitDigital = [this](bool on) {
        if (on)
            m_consoleCore->TransmitQueued();
        else
            m_modem->SetTransmit(false);
    };
    hooks.pttPort = [keyer] { return keyer->PttPort()->currentIndex(); };
    hooks.clearPttPort = [this, keyer] {
        keyer->PttPort()->setCurrentIndex(0);
        m_modem->SetPttPort(QStringLiteral("NONE"));
    };
    // No PC speaker: a tone on the sound output, or the desktop's bell.
    ITonePlayer* tones = m_context.tones;
    if (!tones)
        tones = new SoundTonePlayer([] { QApplication::beep(); }, {}, this);
    hooks.beep = [tones](int hertz, int ms) { tones->Beep(hertz, ms); };
    hooks.openLine = m_context.openKeyLine;
    hooks.manualTicks = m_context.manualKeyerTicks;
    m_station = new TStationControl(std::move(hooks), this);

    connect(m_station, &TStationControl::PendingTextChanged, this,
            [this](const QString& text) { m_status->SetText(StatusPanels::Pending, text); });
    connect(m_station, &TStationControl::AutoCallMarkChanged, this,
            [this](bool on) { m_status->SetText(StatusPanels::AutoCall, on ? QStringLiteral("R") : QString()); });
    connect(m_station, &TStationControl::PortShown, this, [this](const QString& text) {
        m_keyerPortText = text;
        if (m_qso->State()->Mode() == u"CW")
            m_status->SetText(StatusPanels::Port, text);
    });
    connect(m_station, &TStationControl::PortRefused, this,
            [this](const QString& message) { m_context.dialogs->Message(message, IDialogs::Icon::Warning); });
    connect(keyer->KeyerPort(), &QComboBox::currentIndexChanged, this, &MainWindow::OnKeyerPortChosen);
    connect(keyer->CwSpeed(), &QSpinBox::valueChanged, m_station, &TStationControl::ApplyKeyerSpeed);
    connect(entry, &QsoEntryBox::CallChanged, m_station, &TStationControl::SetCallsign);
    connect(entry, &QsoEntryBox::LogChanged, this, [this](bool appended) {
        if (appended)
            m_station->QsoLogged();
    });
    // '+' while a QSO is being modified would log the fields a second time: nothing.
    connect(entry, &QsoEntryBox::PlusPressed, this, [this, entry] {
        if (!entry->IsModifying() && m_station->SendClosing())
            entry->Add();
    });
    connect(m_cwKeyboard, &CwKeyboardWindow::CharTyped, m_station, &TStationControl::TypeCwChar);

    m_keys->SetStationControlAllowed([this] { return m_station->StationControlAllowed(); });
    m_keys->SetAnyKeyStopsAutoCall([keyer] { return keyer->AnyKeyStops()->isChecked(); });
    connect(m_keys, &KeyCommandMap::SendMessage, m_station, &TStationControl::SendMessageKey);
    connect(m_keys, &KeyCommandMap::StopSending, m_station, &TStationControl::StopSending);
    connect(m_keys, &KeyCommandMap::SendExchange, m_station, &TStationControl::SendExchange);
    connect(m_keys, &KeyCommandMap::ToggleAutoCall, m_station, &TStationControl::ToggleAutoCallMark);
    connect(m_keys, &KeyCommandMap::StopAutoCall, m_station, &TStationControl::StopAutoCall);
    // Opened once the key has been handled: a modal window inside the key filter
    // would hold the key's delivery open.
    connect(m_keys, &KeyCommandMap::CwKeyboard, this, &MainWindow::ShowCwKeyboard, Qt::QueuedConnection);
}

void MainWindow::OnKeyerPortChosen(int index)
{
    if (m_station->SelectKeyerPort(index) != index) {
        const QSignalBlocker blocker(m_config->Keyer()->KeyerPort());
        m_config->Keyer()->KeyerPort()->setCurrentIndex(0);
    }
}

void MainWindow::ShowCwKeyboard()
{
    m_cwKeyboard->exec();
    m_qso->Entry()->CallField()->setFocus();
}

void MainWindow::ConnectPages()
{
    connect(m_keys, &KeyCommandMap::CloseRequested, this, &QWidget::close);
    connect(m_keys, &KeyCommandMap::SwapEntryMode, m_qso->Entry(), &QsoEntryBox::SwapEntryMode);
    connect(m_keys, &KeyCommandMap::ClearEntry, m_qso->Entry(), &QsoEntryBox::ClearEntry);
    connect(m_keys, &KeyCommandMap::BandUp, m_qso, &QsoPage::BandUp);
    connect(m_keys, &KeyCommandMap::BandDown, m_qso, &QsoPage::BandDown);
    connect(m_keys, &KeyCommandMap::NextMode, m_qso, &QsoPage::NextMode);
    connect(m_keys, &KeyCommandMap::SpeedUp, this, [this] { ChangeCwSpeed(+1); });
    connect(m_keys, &KeyCommandMap::SpeedDown, this, [this] { ChangeCwSpeed(-1); });
    connect(m_qso, &QsoPage::SpeedUpRequested, this, [this] { ChangeCwSpeed(+1); });
    connect(m_qso, &QsoPage::SpeedDownRequested, this, [this] { ChangeCwSpeed(-1); });
    connect(m_qso, &QsoPage::BandShown, this, [this](const QString& band) { m_status->SetText(StatusPanels::Band, band); });
    connect(m_qso, &QsoPage::ModeShown, this, &MainWindow::OnModeShown);
    connect(m_config->Keyer()->CwSpeed(), &QSpinBox::valueChanged, this, [this] {
        if (m_qso->State()->Mode() == u"CW")
            OnModeShown(QStringLiteral("CW"));
    });
    connect(m_timer, &QTimer::timeout, this, &MainWindow::Tick);
    connect(m_pages, &QTabWidget::currentChanged, this, [this] {
        if (m_pages->currentWidget() == m_utilities && m_session->IsOpen() && m_session->UsesLocator())
            m_locatorTools->OfferStationLocator(m_config->Contest()->StationField()->text());
    });
    connect(m_config, &ConfigPage::CallsignChanged, this, &MainWindow::OnCallsignChanged);
    connect(m_config, &ConfigPage::SaveRequested, this, &MainWindow::SaveSettings);
    connect(m_config->Keyer(), &KeyerSettingsBox::MessageChanged, m_help, &HelpPage::SetMessage);
    connect(m_config->Contest(), &ContestGroup::ProvinceChanged, m_qso->Participant(), &ParticipantBox::SetProvince);
    connect(m_config->Contest(), &ContestGroup::StationFieldChanged, m_qso->Participant(),
            &ParticipantBox::SetStation);
    connect(m_config->Contest()->MasterSelector(), &QComboBox::textActivated, this, &MainWindow::OnMasterSelected);
    connect(m_help, &HelpPage::RestoreRequested, this, &MainWindow::OnRestoreRequested);
    connect(m_help, &HelpPage::ManualRequested, this, &MainWindow::OnManualRequested);
    m_rig = new RigControl(*m_qso, *m_session, *m_status, this);
    connect(m_config->Rig(), &RigSettingsBox::ApplyRequested, this, &MainWindow::OnRigApplyRequested);
}

void MainWindow::OnRigApplyRequested(const RigSettings& settings)
{
    const QString problem = HamlibRigLink::SettingsProblem(settings);
    if (!problem.isEmpty()) {
        m_context.dialogs->Message(problem, IDialogs::Icon::Warning);
        return;
    }
    ApplyRig(settings);
    QString error;
    if (!SettingsFile::SaveRigSettings(m_context.programFolder, settings, &error))
        m_context.dialogs->Message(error, IDialogs::Icon::Error);
}

bool MainWindow::Start()
{
    // The program folder was settled before the window was made; numbers are always
    // written with "." because no conversion of ours uses the locale.
    m_instanceLock = std::make_unique<InstanceLock>(
        m_context.instanceLockPath.isEmpty() ? InstanceLock::DefaultPath() : m_context.instanceLockPath);
    m_folderLock = std::make_unique<InstanceLock>(InstanceLock::FolderLockPath(m_context.programFolder));
    if (!m_instanceLock->TryAcquire() || !m_folderLock->TryAcquire()) {
        m_context.dialogs->Message(QStringLiteral("Solo se permite una instancia de Tarvox al mismo tiempo."),
                                   IDialogs::Icon::Warning);
        m_endRequested = true;
    }
    if (!CheckScreen())
        m_endRequested = true;
    // A second copy must not touch the files of the running one.
    if (m_endRequested)
        return false;

    // Only our own temporaries, and none a writer may still be filling: tarvox-cli can
    // be writing beside us, so a minute's margin.
    TextFile::RemoveStaleTemporaries(m_context.programFolder, QDateTime::currentDateTimeUtc().addSecs(-60));
    WriteMissingEmbeddedFiles();
    SetModemStartUpValues();
    RaiseProcessPriority();
    m_contests->RefreshFileList();

    ContestGroup* contest = m_config->Contest();
    contest->SetProvinceNames(ProvinceLists::Names());
    m_ownStationCountry.clear();

    m_catalogue->Build();
    {
        const QSignalBlocker blocker(contest->ContestSelector());
        contest->ContestSelector()->clear();
        contest->ContestSelector()->addItems(m_catalogue->SelectorItems());
        contest->ContestSelector()->setCurrentIndex(0);
    }
    m_contests->ContestSelected();

    // Without the country file no QSO would score: an unreadable one stops the start-up.
    if (QString error; !m_dxcc->LoadCountryFile(ContestSession::CountryFilePath(m_context.programFolder), 0, &error)) {
        m_context.dialogs->Message(error + QStringLiteral("\r\rSin el fichero de países Tarvox no puede puntuar "
                                                          "los QSOs. Corrija el problema, o borre el fichero para "
                                                          "que Tarvox escriba el suyo, y vuelva a iniciar Tarvox."),
                                   IDialogs::Icon::Error);
        return false;
    }

    const QStringList masterFiles = QDir(m_context.programFolder)
                                        .entryList({QStringLiteral("*.dta")}, QDir::Files, QDir::Name);
    QComboBox* masterSelector = contest->MasterSelector();
    {
        const QSignalBlocker blocker(masterSelector);
        masterSelector->clear();
        masterSelector->addItems(masterFiles);
    }
    if (!masterFiles.isEmpty()) {
        masterSelector->setCurrentIndex(0);
        OnMasterSelected(masterFiles.first());
    } else {
        m_context.dialogs->Message(QStringLiteral("¡No se ha encontrado ningún fichero dta! (Master)"),
                                   IDialogs::Icon::Warning);
    }

    *m_rate = RateHistory(m_context.clock->NowUtc());
    m_timer->start();
    Tick();

    if (QFile::exists(m_context.programFolder + SettingsFile::FileName()))
        LoadSettingsFile();
    const RigSettings rig = SettingsFile::LoadRigSettings(m_context.programFolder);
    m_config->Rig()->SetSettings(rig);
    if (HamlibRigLink::SettingsProblem(rig).isEmpty())
        ApplyRig(rig);

    OnCallsignChanged(m_config->CallsignField()->text());
    setWindowTitle(QStringLiteral("Tarvox ") + m_config->VersionLabel()->text()
                   + QStringLiteral(" (necesita seleccionar concurso)"));
    for (int i = 0; i < 8; ++i)
        m_help->SetMessage(i, m_config->Keyer()->MessageField(i)->text());
    return true;
}

bool MainWindow::OpenContestFile(const QString& path)
{
    // The dialog belongs to a workflow half done (a save dialog, a question): opening a
    // contest in the middle of it would pull the log from under it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, this, [this, path] { OpenContestFile(path); });
        return false;
    }
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    ContestFileOpener::Hooks hooks;
    hooks.openPath = [this] { return m_session->IsOpen() ? m_session->Path() : QString(); };
    hooks.openFile = [this](const QString& file) { return m_contests->OpenFile(file); };
    hooks.knownContest = [this](const QString& id) { return m_catalogue->Find(id) >= 0; };
    hooks.refreshList = [this] { m_contests->RefreshFileList(); };
    return ContestFileOpener(*m_context.dialogs, m_context.programFolder, std::move(hooks)).Open(path);
}

bool MainWindow::CheckScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || qRound(screen->logicalDotsPerInch()) == 96)
        return true;
    return m_context.dialogs->Question(
        QStringLiteral("Advertencia: Configuración de pantalla"),
        QStringLiteral("Tarvox ha detectado que su configuración de pantalla no esta\rajustada a 96 puntos por "
                       "pulgada. Esto es necesario para una correcta\rvisualización de todos los elementos. "
                       "Consulte el apéndice G del\rmanual de Tarvox para más información.\r\r¿Desea ejecutar "
                       "Tarvox de todas formas?\r\rSi elige Sí no se mostrarán correctamente todos los elementos"),
        IDialogs::Icon::Warning);
}

void MainWindow::WriteMissingEmbeddedFiles()
{
    const QStringList errors = EmbeddedFiles::WriteMissing(m_context.programFolder);
    if (!errors.isEmpty())
        m_context.dialogs->Message(JoinForMessage(errors), IDialogs::Icon::Error);
}

void MainWindow::SetModemStartUpValues()
{
    // The spectrum reaches the console through the modem's SpectrumReady signal, so
    // there is no drawing handle to hand over.
    m_modem->SetNet(true);
    m_modem->SetAfc(true);
    m_modem->SetAfcLevel(12);
    m_modem->SetAfcWidth(100);
    m_modem->SetAtc(true);
    m_modem->SetRequestReceive(true);
    m_modem->SetAddStartCr(true);
    m_modem->SetAddStopCr(true);
    m_modem->SetSoundRxFifo(12);
    m_modem->SetSoundTxFifo(6);
    // The digital console starts hidden, which leaves the modem inactive.
    m_modem->SetActive(false);
}

void MainWindow::LoadSettingsFile()
{
    const QString path = m_context.programFolder + SettingsFile::FileName();
    if (!QFile::exists(path)) {
        QString error;
        if (!SettingsFile::Save(m_context.programFolder, m_config->Settings(), &error)) {
            m_context.dialogs->Message(error, IDialogs::Icon::Error);
            return;
        }
    }
    const SettingsFile::LoadResult result = SettingsFile::Load(m_context.programFolder);
    if (!result.read) {
        m_context.dialogs->Message(result.error, IDialogs::Icon::Error);
        return;
    }
    m_config->ApplySettings(result.settings);
    if (!result.problems.isEmpty()) {
        m_context.dialogs->Message(
            QStringLiteral("Hay errores en el fichero de configuración:\r\r") + JoinForMessage(result.problems)
                + QStringLiteral("\r\rSe han tomado los valores correctos. El fichero no se modificará hasta "
                                 "que pulse \"Guardar configuración personal\"."),
            IDialogs::Icon::Warning);
    }
    // A damaged file is left as it is until the operator saves, and it does not ask for
    // the refresh: the refresh could not write the version line, and would overwrite
    // the files of the folder again at every start.
    if (result.versionChanged && result.problems.isEmpty())
        RefreshEmbeddedFiles();
}

void MainWindow::RefreshEmbeddedFiles()
{
    const QStringList errors = EmbeddedFiles::WriteAll(m_context.programFolder);
    if (!errors.isEmpty())
        m_context.dialogs->Message(JoinForMessage(errors), IDialogs::Icon::Error);
    m_context.dialogs->Message(QStringLiteral("Es la primera vez que ejecuta esta versión de Tarvox.\rSe han "
                                              "actualizado los ficheros eacalls.dta, master.dta\rwl_cty.dat y "
                                              "tarvox.pdf a las últimas versiones"),
                               IDialogs::Icon::Information);
    SaveSettings();
}

void MainWindow::SaveSettings()
{
    QString error;
    if (!SettingsFile::Save(m_context.programFolder, m_config->Settings(), &error)) {
        m_context.dialogs->Message(error, IDialogs::Icon::Error);
        return;
    }
    m_context.dialogs->Message(QStringLiteral("Se ha guardado la nueva configuración\rpersonal en el fichero "
                                              "tarvox.ini"),
                               IDialogs::Icon::Information);
}

void MainWindow::OnCallsignChanged(const QString& callsign)
{
    m_qso->Participant()->SetCallsign(callsign);
    m_config->Contest()->OperatorsField()->setText(callsign + u' ');
    m_ownStationCountry = SplitCountryInformation(m_dxcc->LookupCall(callsign));
}

void MainWindow::OnMasterSelected(const QString& fileName)
{
    QString error;
    if (m_master->LoadMasterFile(m_context.programFolder + fileName, &error)) {
        m_loadedMaster = fileName;
    } else {
        m_context.dialogs->Message(error, IDialogs::Icon::Error);
        // A refused file leaves the list that was loaded before: show that one.
        QComboBox* selector = m_config->Contest()->MasterSelector();
        const QSignalBlocker blocker(selector);
        selector->setCurrentIndex(m_loadedMaster.isEmpty() ? -1 : selector->findText(m_loadedMaster));
    }
    m_status->SetText(StatusPanels::MasterFile, m_loadedMaster);
}

bool MainWindow::IsContestOpen() const
{
    return m_session->IsOpen();
}

void MainWindow::Tick()
{
    m_qso->Tick();
    m_status->SetText(StatusPanels::Clock, UtcClockText(m_context.clock->NowUtc()));
    m_station->AutoCallTick();
}

void MainWindow::OnModeShown(const QString& mode)
{
    m_status->SetText(StatusPanels::Mode, mode);
    KeyerSettingsBox* keyer = m_config->Keyer();
    // The keyer's tick source runs in CW only, at the speed of the moment.
    m_station->ModeChanged();
    const bool digital = mode == u"RTTY" || mode == u"PSK";
    if (digital) {
        m_modem->SetMode(mode == u"PSK" ? SoundCardModem::ModePsk
                                        : SoundCardModem::ModeRttyLsb + qMax(0, keyer->Sideband()->currentIndex()));
    }
    m_console->ShowDigitalConsole(digital);
    m_qso->ShowConsoleTab(digital);
    if (mode == u"CW") {
        m_status->SetText(StatusPanels::Port, m_keyerPortText);
        m_status->SetText(StatusPanels::Speed, QString::number(keyer->CwSpeed()->value()) + QStringLiteral(" wpm"));
    } else if (digital) {
        // "CAT (equipo)" would not fit the panel.
        const bool cat = keyer->PttPort()->currentIndex() == PersonalSettings::PttPortCat;
        m_status->SetText(StatusPanels::Port, cat ? QStringLiteral("CAT") : keyer->PttPort()->currentText());
        m_status->SetText(StatusPanels::Speed, QString::number(m_modem->Speed(), 'f', 2) + QStringLiteral(" bps"));
    } else {
        m_status->SetText(StatusPanels::Port, QString());
        m_status->SetText(StatusPanels::Speed, QString());
    }
}

void MainWindow::ChangeCwSpeed(int step)
{
    QSpinBox* speed = m_config->Keyer()->CwSpeed();
    speed->setValue(speed->value() + step * speed->singleStep());
}

void MainWindow::OnRestoreRequested()
{
    if (IsContestOpen()) {
        m_context.dialogs->Message(
            QStringLiteral("No se pueden restaurar o actualizar los ficheros mientras se trabaja un concurso"),
            IDialogs::Icon::Warning);
        return;
    }
    const QString question = QStringLiteral("¿Desea realmente substituir los ficheros:\r\r")
                             + JoinForMessage(EmbeddedFiles::NamesAlphabetical())
                             + QStringLiteral("\r\rcon los distribuidos en el ejecutable?");
    if (!m_context.dialogs->Question(QStringLiteral("Restaurar - Actualizar ficheros:"), question,
                                     IDialogs::Icon::Warning))
        return;
    EmbeddedFiles::DeleteAll(m_context.programFolder);
    m_context.dialogs->Message(QStringLiteral("Ficheros restaurados - actualizados.\rPulse aceptar para cerrar Tarvox"),
                               IDialogs::Icon::Information);
    m_closeWithoutQuestion = true;
    close();
}

void MainWindow::OnManualRequested()
{
    const QString path = m_context.programFolder + QStringLiteral("tarvox.pdf");
    if (!QFile::exists(path)) {
        m_context.dialogs->Message(QStringLiteral("No hay fichero de ayuda"), IDialogs::Icon::Warning);
        return;
    }
    if (m_context.openDocument)
        m_context.openDocument(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closeWithoutQuestion
        && !m_context.dialogs->Question(QStringLiteral("Salir de Tarvox"), QStringLiteral("¿Desea salir de Tarvox?"),
                                        IDialogs::Icon::Question)) {
        event->ignore();
        return;
    }
    if (!m_contests->SecureOpenContest()) {
        event->ignore();
        return;
    }
    m_cwKeyboard->hide();
    event->accept();
}
