/*
 * Matches the radio's band and mode with the log's by comparing the last known radio state with
 * what the page shows. Readings arrive in OnRadioState() and may ask the page to change; page
 * changes arrive in OnBandShown() and OnModeShown() and may command the radio. After a command the
 * stored radio state is updated at once, as if already obeyed, and the next accepted reading
 * confirms or corrects it.
 */
#include "station/rig/RigSync.h"

#include "log/QsoFrequency.h"
#include "station/rig/RigBandPlan.h"
#include "station/rig/RigPoller.h"

#include <QLocale>

RigSync::RigSync(QObject* parent) : QObject(parent) {}

void RigSync::SetCommands(IRigCommands* commands)
{
    m_commands = commands;
    // Another command source may number from the start again; an old, higher serial would make its
    // readings look outdated.
    m_lastCommand = 0;
    m_connected = false;
    m_hz = 0;
    m_radioMode.clear();
    emit FrequencyShown(QString());
    emit StatusShown(QString());
}

void RigSync::SetContest(const QStringList& bands, const QStringList& modes)
{
    m_bands = bands;
    m_modes = modes;
    if (Known())
        FollowRadio();
}

QString RigSync::DisplayText(std::int64_t hz)
{
    if (hz <= 0)
        return {};
    QLocale spanish(QLocale::Spanish, QLocale::Spain);
    // Gives "14025,30" instead of "14.025,30".
    spanish.setNumberOptions(QLocale::OmitGroupSeparator);
    return spanish.toString(double(hz) / 1000.0, 'f', 2) + QStringLiteral(" kHz");
}

void RigSync::OnConnectionChanged(bool connected, const QString&)
{
    m_connected = connected;
    if (!connected) {
        // Zero makes Known() false, and the first reading after reconnecting counts as a move, so
        // its frequency is shown again.
        m_hz = 0;
        m_radioMode.clear();
        emit FrequencyShown(QString());
    }
    emit StatusShown(connected ? QString() : DisconnectedText());
}

void RigSync::OnRadioState(qint64 hz, const QString& radioMode, quint64 appliedSerial)
{
    // If the last command got 6, a reading with 5 is dropped and one with 6 is accepted.
    if (appliedSerial < m_lastCommand)
        return;
    m_connected = true;
    const bool moved = hz != m_hz;
    m_hz = hz;
    m_radioMode = radioMode;
    if (moved)
        emit FrequencyShown(DisplayText(hz));
    FollowRadio();
}

void RigSync::FollowRadio()
{
    const QString band = RigBandPlan::BandOf(m_hz);
    // A band outside the contest is ignored, so the page keeps the one it shows.
    if (!band.isEmpty() && band != m_band && m_bands.contains(band))
        emit BandWanted(band);
    if (m_modes.isEmpty())
        return;
    const QString mode = RigBandPlan::FollowMode(m_radioMode, m_mode, m_modes);
    if (!mode.isEmpty() && mode != m_mode)
        emit ModeWanted(mode);
}

void RigSync::OnBandShown(const QString& band)
{
    // Stored before any early return, because FollowRadio() compares against it even when no
    // command is sent.
    m_band = band;
    if (!m_commands || m_bands.isEmpty() || !Known() || RigBandPlan::BandOf(m_hz) == band)
        return;
    const std::int64_t hz = RigBandPlan::DefaultFrequency(band, m_mode);
    if (hz <= 0)
        return;
    // With CW on the page and the radio on 20m, showing 40m requests 7020000 Hz.
    m_lastCommand = m_commands->RequestFrequency(hz);
    m_hz = hz;
    emit FrequencyShown(DisplayText(hz));
    // SSB changes sideband with the band (LSB below 10 MHz); other modes stay as the
    // operator set the radio while it can work the log's mode.
    const QString wanted = RigBandPlan::RadioMode(m_mode, band);
    // With SSB, going from 20m to 40m turns USB into LSB. With PSK on USB nothing is sent, since
    // USB can carry PSK.
    const bool sideband = m_mode == u"SSB" && (m_radioMode == u"USB" || m_radioMode == u"LSB");
    if (!wanted.isEmpty() && wanted != m_radioMode
        && (sideband || !RigBandPlan::TarvoxModes(m_radioMode).contains(m_mode))) {
        m_lastCommand = m_commands->RequestMode(wanted);
        m_radioMode = wanted;
    }
}

void RigSync::OnModeShown(const QString& mode)
{
    m_mode = mode;
    if (!m_commands || m_modes.isEmpty() || !Known() || RigBandPlan::TarvoxModes(m_radioMode).contains(mode))
        return;
    const QString band = RigBandPlan::BandOf(m_hz);
    // Outside the known bands the page's band decides the sideband: at 6000 kHz with 40m shown,
    // SSB gives LSB.
    const QString wanted = RigBandPlan::RadioMode(mode, band.isEmpty() ? m_band : band);
    if (wanted.isEmpty())
        return;
    m_lastCommand = m_commands->RequestMode(wanted);
    m_radioMode = wanted;
}

QString RigSync::LogFrequency(const QString& band) const
{
    // A radio on another band gives "", so a QSO isn't logged with a frequency that contradicts
    // its band.
    return Known() && RigBandPlan::BandOf(m_hz) == band ? QsoFrequency::FromHz(m_hz) : QString();
}
