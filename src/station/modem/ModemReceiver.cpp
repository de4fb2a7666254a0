#include "station/modem/ModemReceiver.h"

void ModemReceiver::DropOld(double time)
{
    while (!m_held.empty() && m_held.front().time < time - m_holdSeconds)
        m_held.pop_front();
}

void ModemReceiver::Deliver(quint8 byte, bool detected, bool plausible, double time)
{
    if (detected) {
        ReleaseHeld(time);
        if (m_received)
            m_received(byte);
        return;
    }
    if (!plausible) {
        // A bad character breaks the run: what came before it was not this signal.
        m_held.clear();
        return;
    }
    DropOld(time);
    m_held.push_back({time, byte});
}

void ModemReceiver::ReleaseHeld(double time)
{
    DropOld(time);
    while (!m_held.empty()) {
        const quint8 byte = m_held.front().byte;
        m_held.pop_front();
        if (m_received)
            m_received(byte);
    }
}
