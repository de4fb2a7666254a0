#pragma once

#include "station/rig/RigLink.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// Commands for the radio as the window gives them. Each returns its serial number; a
// state read after the command reached the radio reports that serial or a later one,
// so a reading taken before it can be told apart and ignored.
class IRigCommands
{
public:
    virtual ~IRigCommands() = default;
    virtual std::uint64_t RequestFrequency(std::int64_t hz) = 0;
    virtual std::uint64_t RequestMode(const QString& radioMode) = 0;
};

// Talks to the radio on a worker thread of its own, so that nothing the radio does (or
// fails to do: a dead radio or daemon blocks each call for its time-out) ever holds up
// the window. It polls the frequency and mode every pollMs, reports them and the state
// of the connection through queued signals, and opens the link again every retryMs
// while it cannot reach the radio.
//
// Commands never wait: they are left for the worker, which sends them before its next
// reading. Commands of one kind coalesce, the latest wins (a dial of band keys ends
// with one change of frequency). Commands given while the radio is unreachable are
// dropped: when it comes back the log follows the radio, not the other way round. A
// PTT release is the exception: it is kept until the radio takes it, and a PTT this
// poller keyed is released before the worker ends.
class RigPoller final : public QObject, public IRigCommands
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<IRigLink>()>;
    static constexpr int DefaultPollMs = 100;
    static constexpr int DefaultRetryMs = 3000;

    // factory runs on the worker thread; the link lives and dies there.
    explicit RigPoller(LinkFactory factory, int pollMs = DefaultPollMs, int retryMs = DefaultRetryMs,
                       QObject* parent = nullptr);
    ~RigPoller() override;

    void Start();
    // Joins the worker: waits for a call in progress to end (at most one time-out).
    void Stop();
    bool IsRunning() const { return m_thread.joinable(); }

    std::uint64_t RequestFrequency(std::int64_t hz) override;
    std::uint64_t RequestMode(const QString& radioMode) override;
    // CAT PTT, for the digital console's transmissions: sent ahead of any other command.
    std::uint64_t SetPtt(bool on);

signals:
    // One reading: frequency in Hz, Hamlib mode name, the last command serial applied.
    void StateRead(qint64 hz, const QString& mode, quint64 appliedSerial);
    // On every change of the connection and on the first failure to connect; message
    // says why in Spanish when connected is false.
    void ConnectionChanged(bool connected, const QString& message);

private:
    struct Pending
    {
        std::optional<bool> ptt;
        std::optional<std::int64_t> hz;
        std::optional<QString> mode;
        std::uint64_t serial = 0;
    };

    void Run();
    std::uint64_t Queue(const std::function<void(Pending&)>& set);
    // Sleeps ms unless stopped or, when wakeOnCommand, given a command.
    void Sleep(int ms, bool wakeOnCommand);

    LinkFactory m_factory;
    int m_pollMs;
    int m_retryMs;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Pending m_pending;
    std::uint64_t m_serial = 0;
    bool m_hasCommand = false;
    bool m_stop = false;
};
