#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// The QSO rate: the times of the last ten QSOs logged since the program started, newest
// first, an invalid time standing for none.
class RateHistory
{
public:
    // At start-up the newest time is the start-up time and nothing has been logged.
    explicit RateHistory(const QDateTime& startUp);

    // Records a QSO logged now. Returns true when the figure should be refreshed at once
    // (every QSO but the first of the run, which waits for the next timer tick).
    bool Record(const QDateTime& now);

    bool AnyLogged() const { return m_anyLogged; }

    // QSOs per hour over the up to ten newest QSOs, from the oldest of them until now
    // (at least 60 s), rounded half to even; -1 before any QSO of the run.
    int Figure(const QDateTime& now) const;

    // "---" before any QSO, else the figure followed by " QSOs/h".
    QString Text(const QDateTime& now) const;

private:
    std::array<QDateTime, 10> m_times;
    bool m_anyLogged = false;
};

// "UTC: 2005-03-12 08:05:09"
QString UtcClockText(const QDateTime& utc);
// The date and time of a QSO logged at that moment: "2005-03-12" and "0805".
QString QsoDate(const QDateTime& utc);
QString QsoTime(const QDateTime& utc);
