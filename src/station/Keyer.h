#pragma once

#include <QObject>
#include <QString>

#include <mutex>

class TKeyLine;

// The Morse keyer: turns the CW send buffer into key-line states, one Morse unit per
// KeyerTick. Ticks come from the tick thread; every other call comes from the main
// thread. One lock (the keyer lock) guards the send buffer, the element queue, the
// live-call index, the call-changed flag, the copy of the callsign field and the line;
// a tick holds it for its whole step. Signals are emitted from the tick thread without
// the lock held: connect them queued (the default across threads) to touch widgets.
class TKeyer : public QObject
{
    Q_OBJECT

public:
    explicit TKeyer(QObject* parent = nullptr);
    ~TKeyer() override;

    // One unit: a queued element sets the line (also when it does not change); else
    // one character is taken from the send buffer at the cost of this unit with the line
    // unchanged ('!' takes the next character of the live call); else, once per idle
    // spell, TransmissionEnded.
    void KeyerTick();

    // The line the ticks drive; null keys nothing. The keyer does not own it: set null
    // before the line is destroyed.
    void SetLine(TKeyLine* line);

    // SendMacro's CW half: text already expanded.
    void Append(const QString& text);
    // The CW keyboard: the buffer's last character becomes c followed by one blank, or
    // "c " is appended to an empty buffer.
    void TypeChar(QChar c);
    // Esc: the buffer is emptied, the element queue becomes one key-up unit, the
    // live-call index goes back to 1 and the key goes up at once.
    void Stop();
    // Port change: buffer and element queue emptied, live-call index back to 1.
    void Clear();

    // Copy of the callsign field, refreshed on every change of that field; also sets
    // the call-changed flag.
    void SetCallsign(const QString& callsign);
    bool CallChanged() const;
    void ClearCallChanged();

    QString SendBuffer() const;
    QString ElementQueue() const;

signals:
    // The text still to send, for status panel 7.
    void PendingTextChanged(const QString& text);
    // Both queues ran empty after keying something.
    void TransmissionEnded();

private:
    void QueueMorseChar(QChar c); // lock held

    mutable std::mutex m_lock;
    TKeyLine* m_line = nullptr;
    QString m_sendBuffer;
    QString m_elements;        // '1' key down, anything else key up, one unit each
    int m_elementPos = 0;      // consumed part of m_elements, so a tick never shifts text
    int m_liveCallIndex = 1;   // 1-based next character of the call for '!'
    bool m_callChanged = false;
    bool m_idle = true;
    QString m_callsign;
};
