#include "app/RigControl.h"

#include "app/StatusPanels.h"
#include "log/ContestSession.h"
#include "log/CurrentStateBox.h"
#include "log/QsoEntryBox.h"
#include "log/QsoPage.h"
#include "station/rig/HamlibRigLink.h"
#include "station/rig/RigPoller.h"

RigControl::RigControl(QsoPage& qso, ContestSession& session, StatusPanels& status, QObject* parent)
    : QObject(parent), m_qso(qso), m_session(session), m_status(status)
{
    connect(&m_sync, &RigSync::BandWanted, &m_qso, &QsoPage::FollowBand);
    connect(&m_sync, &RigSync::ModeWanted, &m_qso, &QsoPage::SelectMode);
    connect(&m_sync, &RigSync::FrequencyShown, m_qso.State(), &CurrentStateBox::SetFrequency);
    connect(&m_sync, &RigSync::StatusShown, this,
            [this](const QString& text) { m_status.SetText(StatusPanels::Rig, text); });
    connect(&m_qso, &QsoPage::BandShown, &m_sync, &RigSync::OnBandShown);
    connect(&m_qso, &QsoPage::ModeShown, &m_sync, &RigSync::OnModeShown);
    connect(&m_qso, &QsoPage::ContestShown, this, &RigControl::ContestChanged);
    m_qso.Entry()->SetFrequencySource([this](const QString& band) { return m_sync.LogFrequency(band); });
}

RigControl::~RigControl()
{
    m_sync.SetCommands(nullptr);
    m_poller.reset();
}

void RigControl::ContestChanged()
{
    if (m_session.IsOpen())
        m_sync.SetContest(m_session.Log().Bands(), m_session.Log().Modes());
    else
        m_sync.SetContest({}, {});
}

void RigControl::Apply(const RigSettings& settings)
{
    if (settings == m_settings && (m_poller || settings.kind == RigSettings::Kind::None))
        return;
    m_settings = settings;
    ++m_generation;
    m_sync.SetCommands(nullptr);
    m_poller.reset();
    if (settings.kind == RigSettings::Kind::None)
        return;
    m_poller = std::make_unique<RigPoller>([settings] { return std::make_unique<HamlibRigLink>(settings); });
    // What a poller left queued before it was replaced says nothing of the rig now.
    const int generation = ++m_generation;
    connect(m_poller.get(), &RigPoller::StateRead, this,
            [this, generation](qint64 hz, const QString& mode, quint64 serial) {
                if (generation == m_generation)
                    m_sync.OnRadioState(hz, mode, serial);
            });
    connect(m_poller.get(), &RigPoller::ConnectionChanged, this,
            [this, generation](bool connected, const QString& message) {
                if (generation == m_generation)
                    m_sync.OnConnectionChanged(connected, message);
            });
    m_sync.SetCommands(m_poller.get());
    m_poller->Start();
}

QString RigControl::NoRigForPttText()
{
    return QStringLiteral("PTT por CAT: no hay ningún equipo configurado en «Equipo (CAT):» de la configuración");
}

bool RigControl::SetPtt(bool on, QString* error)
{
    if (!m_poller) {
        if (error)
            *error = NoRigForPttText();
        return false;
    }
    if (on && !m_sync.IsConnected()) {
        if (error)
            *error = QStringLiteral("PTT por CAT: ") + RigSync::DisconnectedText().toLower();
        return false;
    }
    m_poller->SetPtt(on);
    return true;
}
