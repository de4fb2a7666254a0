#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

// A periodic tick on a thread of its own, at absolute deadlines on the monotonic
// clock: the n-th tick is due at start + n x interval, so lateness never accumulates.
// Deadlines missed while a tick ran (or the thread was not scheduled) merge into one
// tick. The thread asks for SCHED_FIFO and carries on at normal priority when that is
// not allowed. Start and Stop are called from one controlling thread.
class THiResTimer
{
public:
    using Handler = std::function<void()>;

    THiResTimer() = default;
    ~THiResTimer();
    THiResTimer(const THiResTimer&) = delete;
    THiResTimer& operator=(const THiResTimer&) = delete;

    // Period, read when the timer starts: a new one needs Stop and Start.
    void SetInterval(std::chrono::microseconds interval) { m_interval = interval; }
    std::chrono::microseconds Interval() const { return m_interval; }
    // Called on the timer's thread once per tick; set while stopped.
    void SetOnTimer(Handler handler) { m_handler = std::move(handler); }

    // The first tick is due one interval after Start.
    void Start();
    // Returns once the thread has ended: a running tick is finished first, never cut off.
    void Stop();
    bool Enabled() const { return m_thread.joinable(); }
    // Whether the thread got real-time scheduling (valid after the first tick).
    bool RealTime() const { return m_realTime.load(); }
    // Ticks run and deadlines merged away since Start.
    std::uint64_t Ticks() const { return m_ticks.load(); }
    std::uint64_t Merged() const { return m_merged.load(); }

private:
    void Run();

    std::chrono::microseconds m_interval{100000};
    Handler m_handler;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_realTime{false};
    std::atomic<std::uint64_t> m_ticks{0};
    std::atomic<std::uint64_t> m_merged{0};
};
