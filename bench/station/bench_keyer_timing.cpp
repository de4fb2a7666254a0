// Keys "PARIS PARIS ..." through `tarvox-cli cw` on /dev/ttyS0 while a sampling thread
// reads DTR back with TIOCMGET and timestamps every edge, and reports each edge's error
// against the ideal schedule: idle and with both cores busy, at 20 and 60 wpm. The same
// text keyed by cwdaemon (when installed) is measured the same way, for comparison.
//   bench_keyer_timing [SECONDS]   (default 60 per run)
#include "station/KeyLine.h"
#include "station/Keyer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace {

const char* Port = "/dev/ttyS0";

double NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Edge
{
    double ms;
    bool down;
};

// Line state per tick of our keyer for the text, from the keyer itself.
std::vector<int> IdealEdgeTicks(const QString& text)
{
    class Recorder final : public TKeyLine
    {
    public:
        int state = 0;
        void SetKey(bool down) noexcept override { state = down ? 1 : 0; }
    } line;
    TKeyer keyer;
    bool ended = false;
    QObject::connect(&keyer, &TKeyer::TransmissionEnded, [&ended] { ended = true; });
    keyer.SetLine(&line);
    keyer.Append(text);
    std::vector<int> edges;
    int previous = 0;
    for (int tick = 1; !ended; ++tick) {
        keyer.KeyerTick();
        if (line.state != previous)
            edges.push_back(tick);
        previous = line.state;
    }
    return edges;
}

class Sampler
{
public:
    explicit Sampler(int fd) : m_fd(fd) {}
    void Start()
    {
        m_thread = std::thread([this] {
            sched_param param{};
            param.sched_priority = sched_get_priority_max(SCHED_FIFO);
            pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
            // Sleeps between reads: a real-time thread that spins is throttled by the
            // kernel for tens of milliseconds a second and would miss whole elements.
            const timespec pause{0, 20000};
            bool last = false;
            while (!m_stop.load(std::memory_order_relaxed)) {
                clock_nanosleep(CLOCK_MONOTONIC, 0, &pause, nullptr);
                int bits = 0;
                ::ioctl(m_fd, TIOCMGET, &bits);
                const bool down = bits & TIOCM_DTR;
                if (down != last) {
                    m_edges.push_back({NowMs(), down});
                    last = down;
                }
            }
        });
    }
    std::vector<Edge> Stop()
    {
        m_stop = true;
        m_thread.join();
        return m_edges;
    }

private:
    int m_fd;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<Edge> m_edges;
};

struct Load
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    void Start(int count)
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([this] {
                volatile unsigned long spin = 0;
                while (!stop.load(std::memory_order_relaxed))
                    spin = spin + 1;
            });
    }
    void Stop()
    {
        stop = true;
        for (auto& thread : threads)
            thread.join();
        threads.clear();
        stop = false;
    }
};

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// errors in ms; expectedTicks empty: nearest point of the unit grid from the first edge.
void Report(const char* who, int wpm, const char* load, double unitMs, std::vector<Edge> edges,
            const std::vector<int>& expectedTicks)
{
    // Opening a serial port raises DTR for a moment before the program can clear it:
    // that pulse is not keying.
    int glitches = 0;
    while (edges.size() >= 2 && edges[0].down && edges[1].ms - edges[0].ms < 1.0) {
        edges.erase(edges.begin(), edges.begin() + 2);
        ++glitches;
    }
    if (glitches)
        std::printf("%-9s %2d wpm %-5s: open raised DTR for %d short pulse(s), left out\n", who, wpm, load, glitches);
    if (edges.size() < 2) {
        std::printf("%-9s %2d wpm %-5s: %zu edges, nothing to measure\n", who, wpm, load, edges.size());
        return;
    }
    // Each interval against the nearest whole number of units: needs no schedule, so it
    // also measures a keyer whose spacing we do not model.
    std::vector<double> intervals;
    for (size_t i = 1; i < edges.size(); ++i) {
        const double length = edges[i].ms - edges[i - 1].ms;
        intervals.push_back(std::fabs(length - std::round(length / unitMs) * unitMs));
    }
    std::vector<double> errors;
    double last = 0;
    const bool exact = !expectedTicks.empty() && expectedTicks.size() >= edges.size();
    for (size_t i = 0; i < edges.size(); ++i) {
        double error;
        if (exact) {
            const double ideal = edges[0].ms + double(expectedTicks[i] - expectedTicks[0]) * unitMs;
            error = edges[i].ms - ideal;
        } else {
            const double since = edges[i].ms - edges[0].ms;
            error = since - std::round(since / unitMs) * unitMs;
        }
        errors.push_back(std::fabs(error));
        last = error;
    }
    std::printf("%-9s %2d wpm %-5s: %6zu edges%s  median %.3f ms  p99 %.3f ms  max %.3f ms  last-edge drift %+.3f ms "
                "over %.1f s%s\n",
                who, wpm, load, edges.size(), exact ? "" : " (grid)", Percentile(errors, 0.5),
                Percentile(errors, 0.99), *std::max_element(errors.begin(), errors.end()), last,
                (edges.back().ms - edges.front().ms) / 1e3,
                exact && expectedTicks.size() != edges.size() ? "  [edge count differs]" : "");
    std::printf("%-9s %2d wpm %-5s:   element lengths vs whole units: median %.3f ms  p99 %.3f ms  max %.3f ms\n",
                who, wpm, load, Percentile(intervals, 0.5), Percentile(intervals, 0.99),
                *std::max_element(intervals.begin(), intervals.end()));
}

// "PARIS " takes 50 of our units (4-unit letter gaps, 8-unit word gap).
int Words(int wpm, int seconds)
{
    return std::max(2, int(seconds * 1000.0 / (50.0 * (1000 / wpm))));
}

QString Text(int words)
{
    QString text;
    for (int i = 0; i < words; ++i)
        text += QStringLiteral("PARIS ");
    return text;
}

std::vector<Edge> RunOurs(int fd, int wpm, const QString& text)
{
    Sampler sampler(fd);
    sampler.Start();
    QProcess cli;
    cli.start(QStringLiteral(TARVOX_BINARY_DIR "/src/tarvox-cli"),
              {QStringLiteral("cw"), QStringLiteral("--port"), QString::fromLatin1(Port), QStringLiteral("--wpm"),
               QString::number(wpm), text});
    cli.waitForFinished(-1);
    if (cli.exitCode() != 0)
        std::printf("tarvox-cli: %s\n", cli.readAllStandardError().constData());
    return sampler.Stop();
}

// cwdaemon takes at most 256 bytes a message: the text goes in chunks of four words,
// each sent one chunk ahead of the keying so its queue never runs dry.
std::vector<Edge> RunCwdaemon(int fd, int wpm, int words)
{
    QProcess daemon;
    daemon.start(QStringLiteral("cwdaemon"), {QStringLiteral("-n"), QStringLiteral("-d"), QStringLiteral("ttyS0"),
                                              QStringLiteral("-x"), QStringLiteral("n"), QStringLiteral("-s"),
                                              QString::number(wpm)});
    if (!daemon.waitForStarted())
        return {};
    QThread::msleep(1000);
    Sampler sampler(fd);
    sampler.Start();
    const int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(6789);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const QByteArray chunk = Text(4).toLatin1();
    const double chunkMs = 4 * 50 * 1200.0 / wpm;
    const double start = NowMs();
    for (int sent = 0; sent < words; sent += 4) {
        ::sendto(udp, chunk.constData(), size_t(chunk.size()), 0, reinterpret_cast<sockaddr*>(&address),
                 sizeof address);
        const double next = start + (sent / 4) * chunkMs;
        while (NowMs() < next)
            QThread::msleep(5);
    }
    QThread::msleep(static_cast<unsigned long>(2 * chunkMs + 1000));
    ::close(udp);
    const std::vector<Edge> edges = sampler.Stop();
    daemon.terminate();
    daemon.waitForFinished(3000);
    daemon.kill();
    return edges;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 60;
    const int fd = ::open(Port, O_RDWR | O_NOCTTY | O_NONBLOCK);
    int bits = 0;
    if (fd < 0 || ::ioctl(fd, TIOCMGET, &bits) != 0) {
        std::printf("%s absent or not a UART: keyer timing benchmark skipped\n", Port);
        return 0;
    }
    static const int both = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &both);
    const bool haveCwdaemon = QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
                                                QStringLiteral("command -v cwdaemon >/dev/null")}) == 0;
    std::printf("Keyer timing on %s, %d s per run; errors are |edge - ideal|, ideal from the first edge.\n", Port,
                seconds);
    Load load;
    for (const int wpm : {20, 60}) {
        const int words = Words(wpm, seconds);
        const QString text = Text(words);
        const std::vector<int> ideal = IdealEdgeTicks(text);
        for (const bool busy : {false, true}) {
            if (busy)
                load.Start(2);
            const char* loadName = busy ? "busy" : "idle";
            Report("tarvox", wpm, loadName, 1000 / wpm, RunOurs(fd, wpm, text), ideal);
            if (haveCwdaemon)
                Report("cwdaemon", wpm, loadName, 1200.0 / wpm, RunCwdaemon(fd, wpm, words), {});
            if (busy)
                load.Stop();
        }
    }
    if (!haveCwdaemon)
        std::printf("cwdaemon not installed: no comparison\n");
    ::close(fd);
    return 0;
}
