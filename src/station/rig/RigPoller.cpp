/*
 * Runs the radio link on a worker thread and passes commands to it through one mutex-protected
 * slot. Run() opens the link, takes the waiting commands, sends them, reads the state and sleeps,
 * until Stop() sets its flag. Serial numbers tie each reading to the commands taken before it. The
 * link and the connection flags are local to Run(), so they need no lock.
 */
#include "station/rig/RigPoller.h"

#include <chrono>

RigPoller::RigPoller(LinkFactory factory, int pollMs, int retryMs, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)), m_pollMs(pollMs), m_retryMs(retryMs)
{
}

RigPoller::~RigPoller()
{
    Stop();
}

void RigPoller::Start()
{
    if (m_thread.joinable())
        return;
    {
        // The stop flag must be cleared before the thread starts, or Run() would leave at once.
        // m_serial isn't reset, so numbers keep growing across restarts.
        const std::lock_guard lock(m_mutex);
        m_stop = false;
        m_pending = {};
        m_hasCommand = false;
    }
    m_thread = std::thread([this] { Run(); });
}

void RigPoller::Stop()
{
    if (!m_thread.joinable())
        return;
    {
        // Setting the flag under the mutex keeps the worker from missing the wake-up between
        // testing its condition and waiting. The lock is released before join() because the worker
        // needs it to finish.
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

std::uint64_t RigPoller::Queue(const std::function<void(Pending&)>& set)
{
    std::uint64_t serial = 0;
    {
        const std::lock_guard lock(m_mutex);
        set(m_pending);
        // Numbered under the same lock as the change, so the worker takes both together. If a
        // frequency gets 5 and a mode 6 before it wakes, the next reading reports 6.
        serial = m_pending.serial = ++m_serial;
        m_hasCommand = true;
    }
    m_wake.notify_all();
    return serial;
}

std::uint64_t RigPoller::RequestFrequency(std::int64_t hz)
{
    return Queue([hz](Pending& p) { p.hz = hz; });
}

std::uint64_t RigPoller::RequestMode(const QString& radioMode)
{
    return Queue([radioMode](Pending& p) { p.mode = radioMode; });
}

std::uint64_t RigPoller::SetPtt(bool on)
{
    return Queue([on](Pending& p) { p.ptt = on; });
}

void RigPoller::Sleep(int ms, bool wakeOnCommand)
{
    std::unique_lock lock(m_mutex);
    // The condition is tested before waiting, so a command queued during the reading isn't slept
    // through.
    m_wake.wait_for(lock, std::chrono::milliseconds(ms),
                    [&] { return m_stop || (wakeOnCommand && m_hasCommand); });
}

void RigPoller::Run()
{
    std::unique_ptr<IRigLink> link = m_factory();
    bool connected = false;
    bool reported = false;
    bool keyed = false;   // our CAT PTT is on: released before the link closes
    auto lost = [&](const QString& message) {
        // Reports a loss or the first failure, not every failed retry.
        if (connected || !reported)
            emit ConnectionChanged(false, message);
        connected = false;
        reported = true;
    };
    for (;;) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_stop)
                break;
        }
        QString error;
        if (!connected) {
            if (!link->Open(&error)) {
                lost(error);
                Sleep(m_retryMs, false);
                continue;
            }
            {
                // What was asked while the radio was away is out of date, except a PTT
                // release: a transmitter must never be left keyed.
                const std::lock_guard lock(m_mutex);
                // An empty optional doesn't equal false, so this is true just for a requested
                // release.
                const bool release = m_pending.ptt == false;
                m_pending = {};
                // Dropped commands still count as applied; otherwise RigSync would ignore every
                // reading while it waited for their serial.
                m_pending.serial = m_serial;
                if (release)
                    m_pending.ptt = false;
                m_hasCommand = release;
            }
            connected = true;
            reported = true;
            emit ConnectionChanged(true, QString());
        }
        Pending commands;
        {
            const std::lock_guard lock(m_mutex);
            // Copying and clearing under the lock lets the slow radio calls run without it, so
            // Queue() isn't held up.
            commands = m_pending;
            m_pending = {};
            m_pending.serial = commands.serial = m_serial;
            m_hasCommand = false;
        }
        // A refused command leaves the link open: the reading that follows shows the
        // operator what the radio did instead.
        if (commands.ptt && link->SetPtt(*commands.ptt, &error))
            keyed = *commands.ptt;
        // Checked again before each call because a time-out closes the link inside the previous
        // one. ReadState() is then skipped and error keeps that command's reason.
        if (link->IsOpen() && commands.hz)
            link->SetFrequency(*commands.hz, &error);
        if (link->IsOpen() && commands.mode)
            link->SetMode(*commands.mode, &error);
        RigState state;
        const bool ok = link->IsOpen() && link->ReadState(state, &error);
        if (!ok) {
            link->Close();
            lost(error);
            Sleep(m_retryMs, false);
            continue;
        }
        emit StateRead(state.frequencyHz, state.mode, commands.serial);
        Sleep(m_pollMs, true);
    }
    // No one is left to show an error to, hence the nullptr.
    if (keyed && link->IsOpen())
        link->SetPtt(false, nullptr);
    link->Close();
}
