#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class IRigCommands;

// Keeps the log's band and mode and the radio's in step, both ways, without a window:
// the radio's readings ask the QSO page for a band or mode (BandWanted, ModeWanted); the
// band and mode the page shows set the radio only when the radio is elsewhere, so a
// change that came from the radio is never sent back to it.
//
// Readings taken before the last command reached the radio are ignored: otherwise a
// band key would be undone by the reading already on its way, then redone.
class RigSync : public QObject
{
    Q_OBJECT

public:
    explicit RigSync(QObject* parent = nullptr);

    // Where commands go; nullptr while there is no rig.
    void SetCommands(IRigCommands* commands);
    // The open contest's bands and modes; empty when none is open. Until a contest is
    // set the radio is never commanded; setting one makes the log follow the radio (an
    // opened contest starts where the radio is, not where it was left).
    void SetContest(const QStringList& bands, const QStringList& modes);

    // From the rig poller.
    void OnRadioState(qint64 hz, const QString& radioMode, quint64 appliedSerial);
    void OnConnectionChanged(bool connected, const QString& message);
    // From the QSO page: the band and mode it shows now.
    void OnBandShown(const QString& band);
    void OnModeShown(const QString& mode);

    bool IsConnected() const { return m_connected; }
    // The frequency a QSO on band is being worked on (kHz text for the log): the radio's,
    // when it is connected and on that band; "" otherwise.
    QString LogFrequency(const QString& band) const;
    std::int64_t RadioHz() const { return m_hz; }
    QString RadioMode() const { return m_radioMode; }

    // "14025,30 kHz": the radio's frequency as the QSO page shows it.
    static QString DisplayText(std::int64_t hz);
    static QString DisconnectedText() { return QStringLiteral("Sin conexión con el equipo"); }

signals:
    void BandWanted(const QString& band);
    void ModeWanted(const QString& mode);
    // The frequency to show, "" when unknown.
    void FrequencyShown(const QString& text);
    // The rig's status line: "" when connected or without a rig, else DisconnectedText().
    void StatusShown(const QString& text);

private:
    void FollowRadio();
    bool Known() const { return m_connected && m_hz > 0; }

    IRigCommands* m_commands = nullptr;
    QStringList m_bands;
    QStringList m_modes;
    QString m_band;
    QString m_mode;
    bool m_connected = false;
    std::int64_t m_hz = 0;
    QString m_radioMode;
    std::uint64_t m_lastCommand = 0;
};
