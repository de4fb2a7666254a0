#pragma once

#include <QDateTime>

// Every place that reads the time asks a clock, so tests can set it.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual QDateTime NowUtc() const = 0;
};

class SystemClock final : public IClock
{
public:
    QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that stands still until told to move.
class ManualClock final : public IClock
{
public:
    explicit ManualClock(QDateTime nowUtc) : m_now(std::move(nowUtc)) {}
    QDateTime NowUtc() const override { return m_now; }
    void Set(const QDateTime& nowUtc) { m_now = nowUtc; }
    void AdvanceSeconds(qint64 seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
