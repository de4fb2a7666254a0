#include "station/HiResTimer.h"

#include <cerrno>
#include <ctime>

#include <pthread.h>
#include <sched.h>

namespace {

constexpr std::int64_t NanosPerSecond = 1'000'000'000;

std::int64_t Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * NanosPerSecond + now.tv_nsec;
}

timespec ToTimespec(std::int64_t nanos)
{
    return timespec{static_cast<time_t>(nanos / NanosPerSecond), static_cast<long>(nanos % NanosPerSecond)};
}

} // namespace

THiResTimer::~THiResTimer()
{
    Stop();
}

void THiResTimer::Start()
{
    if (m_thread.joinable())
        return;
    m_stop.store(false);
    m_ticks.store(0);
    m_merged.store(0);
    m_thread = std::thread([this] { Run(); });
}

void THiResTimer::Stop()
{
    if (!m_thread.joinable())
        return;
    m_stop.store(true);
    // The thread notices at its next deadline: at most one interval.
    m_thread.join();
}

void THiResTimer::Run()
{
    // A middle real-time priority: above every normal thread, below the kernel's own.
    sched_param param{};
    param.sched_priority = (sched_get_priority_min(SCHED_FIFO) + sched_get_priority_max(SCHED_FIFO)) / 2;
    m_realTime.store(pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0);

    const std::int64_t interval = std::chrono::nanoseconds(m_interval).count();
    const std::int64_t start = Now();
    std::int64_t n = 1;
    while (!m_stop.load(std::memory_order_relaxed)) {
        const timespec deadline = ToTimespec(start + n * interval);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
        if (m_stop.load(std::memory_order_relaxed))
            break;
        if (m_handler)
            m_handler();
        m_ticks.fetch_add(1, std::memory_order_relaxed);
        // Next deadline on the grid still ahead: missed ones merge into the tick just run.
        const std::int64_t due = (Now() - start) / interval + 1;
        if (due > n + 1)
            m_merged.fetch_add(std::uint64_t(due - n - 1), std::memory_order_relaxed);
        n = due > n + 1 ? due : n + 1;
    }
}
