#include "station/AutoCall.h"

void TAutoCall::SetMark(bool on)
{
    m_mark = on;
    if (!on)
        Stop();
}

void TAutoCall::TransmissionEnded(Family family, int intervalMs)
{
    if (!m_rearm)
        return;
    m_countdown = intervalMs / 500 + (family == Family::Digital ? 2 : 0);
    m_rearm = false;
}

bool TAutoCall::Tick()
{
    if (m_countdown <= 0)
        return false;
    return --m_countdown == 0;
}

void TAutoCall::Stop()
{
    m_countdown = 0;
    m_rearm = false;
}
