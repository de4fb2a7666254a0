#pragma once

#include "station/AutoCall.h"
#include "station/CwMacros.h"
#include "station/HiResTimer.h"
#include "station/Keyer.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TKeyLine;

// What station control reads from the window and asks it to do. Every hook is called
// on the main thread.
struct StationHooks
{
    std::function<bool()> contestOpen;
    std::function<bool()> qsoPageShown;
    std::function<bool()> realTime;            // real-time entry, not deferred
    std::function<QString()> mode;             // the mode button: "CW", "SSB", "RTTY", ...
    std::function<QString(int)> message;       // F1..F8 message text, index 0..7
    std::function<int()> autoCallInterval;     // ms, 1500..9500
    std::function<CwMacroContext()> macroContext;
    // The modem's transmit switch: on after text joined the digital send buffer, off
    // when sending is stopped.
    std::function<void(bool on)> transmitDigital;
    // The digital console's PTT choice as a keyer port index: 1..8 COM n; 0 none; any
    // other value (CAT PTT) shares no port with the keyer.
    std::function<int()> pttPort;
    std::function<void()> clearPttPort;
    std::function<void(int hertz, int ms)> beep;
    // Opens a key line; tests hand a recording one. Empty: OpenKeyLine.
    std::function<std::unique_ptr<TKeyLine>(const QString& port, QString* error)> openLine;
    // Tests step the keyer themselves: the tick thread is never started.
    bool manualTicks = false;
};

// CW messages and macros, the keyer with its tick thread and key line, and auto-call:
// everything the station-control keys reach. The window shows what the signals tell.
class TStationControl : public QObject
{
    Q_OBJECT

public:
    // Keyer port choices: 0 "Ninguno", 1..8 "COM 1".."COM 8", 9..11 "LPT 1".."LPT 3".
    static QString PortName(int index);

    explicit TStationControl(StationHooks hooks, QObject* parent = nullptr);
    ~TStationControl() override;

    // An open contest, the QSO page shown, mode CW, RTTY or PSK, real-time entry.
    bool StationControlAllowed() const;

    // Queues an expanded message: to the keyer in CW, to the digital send buffer (and
    // the modem to transmit) otherwise. Never blocks.
    void SendMacro(const QString& text);
    // F1..F8 (index 0..7) from the keyboard, gated by StationControlAllowed; F1 re-arms
    // auto-call when its mark is on. False when the gate refused (the key passes on).
    bool SendMessageKey(int index);
    // F1..F8 buttons of the digital console (index 0..7): no gate; F1 re-arms auto-call
    // when its mark is on.
    void SendMessageButton(int index);
    // Insert: F5 + F2, or the last exchange again when the callsign field is empty.
    void SendExchange();
    // '+' of QSO entry: F3, preceded by the call when it changed since it was last
    // sent. False when station control is not allowed (nothing sent).
    bool SendClosing();
    // Esc: everything being sent is dropped and the key released; auto-call stops.
    void StopSending();

    void ToggleAutoCallMark();
    bool AutoCallMark() const { return m_autoCall.Mark(); }
    void StopAutoCall() { m_autoCall.Stop(); }
    // Once a second, from the window timer.
    void AutoCallTick();
    void AutoCallTransmissionEnded(TAutoCall::Family family);
    const TAutoCall& AutoCall() const { return m_autoCall; }

    // The CW keyboard window's character (upper case).
    void TypeCwChar(QChar c);
    // Every change of the callsign field.
    void SetCallsign(const QString& callsign) { m_keyer.SetCallsign(callsign); }
    // A QSO has been logged.
    void QsoLogged() { m_keyer.ClearCallChanged(); }

    // The "Hardware:" choice. On a refused port the choice is back at "Ninguno" and
    // PortRefused has told the message. Answers the index now in use.
    int SelectKeyerPort(int index);
    int KeyerPort() const { return m_portIndex; }
    // Speed in words per minute (14..60): unit 1000 div wpm ms. The tick source runs
    // while the mode is CW, and picks up a new speed at once.
    void ApplyKeyerSpeed(int wpm);
    // The mode button changed: the tick source runs in CW only.
    void ModeChanged();

    // Text waiting for the modem; the modem feed takes it from the front.
    QString& DigitalBuffer() { return m_digitalBuffer; }

    TKeyer& Keyer() { return m_keyer; }
    const THiResTimer& TickSource() const { return m_ticks; }
    // Whether the tick source runs (or would, with manual ticks): in CW only.
    bool Ticking() const { return m_ticking; }

signals:
    void PortShown(const QString& text);       // status panel 4: "COM1", "LPT2", "----", ""
    void PortRefused(const QString& message);
    void PendingTextChanged(const QString& text); // status panel 7
    void AutoCallMarkChanged(bool on);         // status panel 6 "R"

private:
    void StopTicks();
    void StartTicksInCw();

    StationHooks m_hooks;
    TKeyer m_keyer;
    THiResTimer m_ticks;
    std::unique_ptr<TKeyLine> m_line;
    TAutoCall m_autoCall;
    QString m_lastExchange;
    QString m_digitalBuffer;
    int m_portIndex = 0;
    int m_wpm = 14;
    bool m_ticking = false;
};
