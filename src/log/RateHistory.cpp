#include "log/RateHistory.h"

#include <cmath>

RateHistory::RateHistory(const QDateTime& startUp)
{
    m_times[0] = startUp;
}

bool RateHistory::Record(const QDateTime& now)
{
    if (!m_anyLogged) {
        m_anyLogged = true;
        m_times.fill(QDateTime());
        m_times[0] = now;
        return false;
    }
    for (size_t i = m_times.size() - 1; i > 0; --i)
        m_times[i] = m_times[i - 1];
    m_times[0] = now;
    return true;
}

int RateHistory::Figure(const QDateTime& now) const
{
    if (!m_anyLogged)
        return -1;
    size_t k = m_times.size() - 1;
    while (k > 0 && !m_times[k].isValid())
        --k;
    qint64 seconds = m_times[k].secsTo(now);
    if (seconds < 60)
        seconds = 60;
    return static_cast<int>(std::nearbyint(3600.0 * static_cast<double>(k + 1) / static_cast<double>(seconds)));
}

QString RateHistory::Text(const QDateTime& now) const
{
    const int figure = Figure(now);
    return figure < 0 ? QStringLiteral("---") : QString::number(figure) + QStringLiteral(" QSOs/h");
}

QString UtcClockText(const QDateTime& utc)
{
    return QStringLiteral("UTC: ") + utc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString QsoDate(const QDateTime& utc)
{
    return utc.toUTC().toString(QStringLiteral("yyyy-MM-dd"));
}

QString QsoTime(const QDateTime& utc)
{
    return utc.toUTC().toString(QStringLiteral("HHmm"));
}
