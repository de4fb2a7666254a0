/*
 * Connects the operator's keys with the keyer, the digital send buffer and auto-call. Message text
 * is expanded and goes to the keyer in CW, or to the digital buffer in other modes. The key line
 * is owned here but driven by the keyer on the tick thread, so a change of line follows a fixed
 * order: stop the ticks, detach the line from the keyer, destroy it, and only then open another.
 */
#include "station/StationControl.h"

#include "station/KeyLine.h"

QString TStationControl::PortName(int index)
{
    if (index >= 1 && index <= 8)
        return QStringLiteral("COM %1").arg(index);
    // Index 9 gives "LPT 1" and 11 gives "LPT 3"; anything outside 1..11 gets the name for no
    // port.
    if (index >= 9 && index <= 11)
        return QStringLiteral("LPT %1").arg(index - 8);
    return QStringLiteral("Ninguno");
}

TStationControl::TStationControl(StationHooks hooks, QObject* parent)
    : QObject(parent), m_hooks(std::move(hooks))
{
    m_ticks.SetOnTimer([this] { m_keyer.KeyerTick(); });
    m_ticks.SetInterval(std::chrono::milliseconds(1000 / m_wpm));
    // Emitted on the tick thread: queued to ours, so the panels are touched here only.
    connect(&m_keyer, &TKeyer::PendingTextChanged, this, &TStationControl::PendingTextChanged);
    connect(&m_keyer, &TKeyer::TransmissionEnded, this,
            [this] { AutoCallTransmissionEnded(TAutoCall::Family::Cw); });
}

TStationControl::~TStationControl()
{
    // The tick callback uses the keyer and the keyer uses the line, so they are shut down in that
    // order.
    StopTicks();
    m_keyer.SetLine(nullptr);
    m_line.reset();
}

bool TStationControl::StationControlAllowed() const
{
    // These hooks and mode are called unchecked and must be set; an empty std::function throws.
    if (!m_hooks.contestOpen() || !m_hooks.qsoPageShown() || !m_hooks.realTime())
        return false;
    const QString mode = m_hooks.mode();
    return mode == u"CW" || mode == u"RTTY" || mode == u"PSK";
}

void TStationControl::SendMacro(const QString& text)
{
    const CwMacroContext context = m_hooks.macroContext();
    if (m_hooks.mode() == u"CW")
        m_keyer.Append(ExpandCwMacro(text, context));
    else {
        // The text joins the buffer before transmit goes on, so it is already waiting when the
        // modem is switched.
        m_digitalBuffer += ExpandDigitalMacro(text, context);
        if (m_hooks.transmitDigital)
            m_hooks.transmitDigital(true);
    }
}

bool TStationControl::SendMessageKey(int index)
{
    if (index < 0 || index > 7 || !StationControlAllowed())
        return false;
    SendMacro(m_hooks.message(index));
    if (index == 0)
        m_autoCall.CqSent();
    return true;
}

void TStationControl::SendMessageButton(int index)
{
    if (index < 0 || index > 7)
        return;
    SendMacro(m_hooks.message(index));
    if (index == 0)
        m_autoCall.CqSent();
}

void TStationControl::SendExchange()
{
    if (!StationControlAllowed())
        return;
    const CwMacroContext context = m_hooks.macroContext();
    // Messages count from 0, so 4 is F5 and 1 is F2. The text is stored already expanded, with the
    // call then in the field, for a repeat once the field is empty.
    if (!context.callsign.isEmpty()) {
        // Cut numbers in every mode: the exchange is expanded the CW way first.
        m_lastExchange = ExpandCwMacro(m_hooks.message(4) + u' ' + m_hooks.message(1), context);
        SendMacro(m_lastExchange);
    } else {
        SendMacro(m_lastExchange);
    }
    // The exchange counts as having sent the call, so a following SendClosing leaves it out.
    m_keyer.ClearCallChanged();
}

bool TStationControl::SendClosing()
{
    if (!StationControlAllowed())
        return false;
    const QString closing = m_hooks.message(2);
    // The flag is only read here; SendExchange and QsoLogged clear it.
    SendMacro(m_keyer.CallChanged() ? m_hooks.macroContext().callsign + u' ' + closing : closing);
    return true;
}

void TStationControl::StopSending()
{
    if (!StationControlAllowed())
        return;
    m_keyer.Stop();
    // Emptied before transmit is switched off, so no old text is left for the next transmission.
    m_digitalBuffer.clear();
    m_autoCall.Stop();
    if (m_hooks.transmitDigital)
        m_hooks.transmitDigital(false);
}

void TStationControl::ToggleAutoCallMark()
{
    m_autoCall.SetMark(!m_autoCall.Mark());
    emit AutoCallMarkChanged(m_autoCall.Mark());
}

void TStationControl::AutoCallTick()
{
    if (!m_autoCall.Tick())
        return;
    SendMacro(m_hooks.message(0));
    m_autoCall.CqSent();
}

void TStationControl::AutoCallTransmissionEnded(TAutoCall::Family family)
{
    m_autoCall.TransmissionEnded(family, m_hooks.autoCallInterval());
}

void TStationControl::TypeCwChar(QChar c)
{
    m_keyer.TypeChar(c);
}

int TStationControl::SelectKeyerPort(int index)
{
    // A COM port cannot serve PTT and keyer at once: the PTT choice gives way before the port is
    // opened.
    if (index >= 1 && index <= 8 && m_hooks.pttPort && m_hooks.pttPort() == index && m_hooks.clearPttPort)
        m_hooks.clearPttPort();
    StopTicks();
    // Text meant for the old port must not be keyed on the new one.
    m_keyer.Clear();
    emit PendingTextChanged(QString());
    // Read before m_portIndex is reset, as the falling pair of beeps belongs to the port being
    // closed. Opening a parallel port gives the rising pair.
    const bool wasParallel = m_portIndex >= 9;
    m_keyer.SetLine(nullptr);
    m_line.reset();
    // Stays 0 when the new port is refused, and that is the answer returned.
    m_portIndex = 0;
    if (wasParallel && m_hooks.beep) {
        m_hooks.beep(1000, 100);
        m_hooks.beep(600, 100);
    }
    if (index <= 0 || index > 11) {
        emit PortShown(QStringLiteral("----"));
        StartTicksInCw();
        return 0;
    }
    QString error;
    const QString name = PortName(index);
    m_line = m_hooks.openLine ? m_hooks.openLine(name, &error) : OpenKeyLine(name, &error);
    if (!m_line) {
        emit PortShown(QString());
        emit PortRefused(error);
    } else {
        m_portIndex = index;
        m_keyer.SetLine(m_line.get());
        emit PortShown(QString(name).remove(u' '));
        if (index >= 9 && m_hooks.beep) {
            m_hooks.beep(600, 100);
            m_hooks.beep(1000, 100);
        }
    }
    StartTicksInCw();
    return m_portIndex;
}

void TStationControl::ApplyKeyerSpeed(int wpm)
{
    // The bound also keeps the divisor away from 0. The division drops fractions: 30 wpm gives 33
    // ms, and 70 is held at 60, giving 16 ms.
    m_wpm = qBound(14, wpm, 60);
    StopTicks();
    m_ticks.SetInterval(std::chrono::milliseconds(1000 / m_wpm));
    StartTicksInCw();
}

void TStationControl::ModeChanged()
{
    // Left running when CW stays CW: a restart would cost a unit of silence.
    if (!m_hooks.mode || m_hooks.mode() != u"CW")
        StopTicks();
    else
        StartTicksInCw();
}

void TStationControl::StopTicks()
{
    m_ticks.Stop();
    m_ticking = false;
}

void TStationControl::StartTicksInCw()
{
    if (!m_hooks.mode || m_hooks.mode() != u"CW")
        return;
    // Set with manual ticks too, so Ticking answers the same whether or not the thread runs.
    m_ticking = true;
    if (!m_hooks.manualTicks)
        m_ticks.Start();
}
