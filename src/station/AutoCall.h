#pragma once

// Automatic repetition of the CQ message (F1): after a CQ sent while the auto-call
// mark is on has gone out, a countdown of window-timer ticks (once a second) runs,
// and when it expires the CQ is sent again. The countdown is interval div 500 ticks
// after CW and two more after RTTY or PSK (the default 2500 ms gives 5 ticks).
class TAutoCall
{
public:
    enum class Family { Cw, Digital };

    // The mark "R" of status panel 6 (Alt-R). Turning it off stops the cycle.
    void SetMark(bool on);
    bool Mark() const { return m_mark; }

    // A CQ has been sent by F1 (key, console button, or the countdown itself).
    void CqSent() { m_rearm = m_mark; }
    // The keyer or the modem ran out of text to send. intervalMs: 1500..9500.
    void TransmissionEnded(Family family, int intervalMs);
    // One window-timer tick: true when the CQ must be sent now (the caller sends it
    // and calls CqSent).
    bool Tick();
    // Back to idle: countdown 0, re-arm flag clear.
    void Stop();

    int Countdown() const { return m_countdown; }
    bool Rearm() const { return m_rearm; }

private:
    bool m_mark = false;
    bool m_rearm = false;
    int m_countdown = 0;
};
