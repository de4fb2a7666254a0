#include "station/Keyer.h"

#include "station/KeyLine.h"
#include "station/MorseCode.h"

TKeyer::TKeyer(QObject* parent) : QObject(parent)
{
    m_elements.reserve(64);
}

TKeyer::~TKeyer() = default;

void TKeyer::QueueMorseChar(QChar c)
{
    if (m_elementPos == m_elements.size()) {
        m_elements.resize(0); // keeps the capacity: the tick does not allocate
        m_elementPos = 0;
    }
    m_elements += MorseUnitPattern(c);
}

void TKeyer::KeyerTick()
{
    QString pending;
    bool showPending = false;
    bool ended = false;
    {
        const std::lock_guard guard(m_lock);
        if (m_elementPos < m_elements.size()) {
            const bool down = m_elements.at(m_elementPos++) == u'1';
            if (m_line)
                m_line->SetKey(down);
            return;
        }
        if (!m_sendBuffer.isEmpty()) {
            m_idle = false;
            showPending = true;
            const QChar c = m_sendBuffer.at(0);
            if (c == u'!') {
                const QString call = m_callsign.trimmed();
                if (call.size() < m_liveCallIndex) {
                    // Finished, or shortened below what has gone out.
                    m_liveCallIndex = 1;
                    m_sendBuffer.remove(0, 1);
                    m_callChanged = false;
                } else {
                    QueueMorseChar(call.at(m_liveCallIndex - 1));
                    ++m_liveCallIndex;
                }
            } else {
                QueueMorseChar(c);
                m_sendBuffer.remove(0, 1);
            }
            pending = m_sendBuffer;
        } else if (!m_idle) {
            m_idle = true;
            ended = true;
        }
    }
    if (showPending)
        emit PendingTextChanged(pending);
    if (ended)
        emit TransmissionEnded();
}

void TKeyer::SetLine(TKeyLine* line)
{
    const std::lock_guard guard(m_lock);
    m_line = line;
}

void TKeyer::Append(const QString& text)
{
    {
        const std::lock_guard guard(m_lock);
        m_sendBuffer += text;
    }
}

void TKeyer::TypeChar(QChar c)
{
    QString pending;
    {
        const std::lock_guard guard(m_lock);
        if (m_sendBuffer.isEmpty()) {
            m_sendBuffer = QString(c) + u' ';
        } else {
            m_sendBuffer.back() = c;
            m_sendBuffer += u' ';
        }
        pending = m_sendBuffer;
    }
    emit PendingTextChanged(pending);
}

void TKeyer::Stop()
{
    {
        const std::lock_guard guard(m_lock);
        m_sendBuffer.clear();
        m_elements = QStringLiteral(" ");
        m_elementPos = 0;
        m_liveCallIndex = 1;
        if (m_line)
            m_line->SetKey(false);
    }
    emit PendingTextChanged(QString());
}

void TKeyer::Clear()
{
    const std::lock_guard guard(m_lock);
    m_sendBuffer.clear();
    m_elements.clear();
    m_elementPos = 0;
    m_liveCallIndex = 1;
}

void TKeyer::SetCallsign(const QString& callsign)
{
    const std::lock_guard guard(m_lock);
    m_callsign = callsign;
    m_callChanged = true;
}

bool TKeyer::CallChanged() const
{
    const std::lock_guard guard(m_lock);
    return m_callChanged;
}

void TKeyer::ClearCallChanged()
{
    const std::lock_guard guard(m_lock);
    m_callChanged = false;
}

QString TKeyer::SendBuffer() const
{
    const std::lock_guard guard(m_lock);
    return m_sendBuffer;
}

QString TKeyer::ElementQueue() const
{
    const std::lock_guard guard(m_lock);
    return m_elements.mid(m_elementPos);
}
