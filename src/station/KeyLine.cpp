#include "station/KeyLine.h"

#include <QFile>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

enum class LineKind : int { None = 0, Serial, Parallel, Recording };

// Open lines as the signal handlers see them: plain atomics, no allocation, so a
// handler may read them at any moment.
struct EmergencyEntry
{
    std::atomic<int> fd{-1};
    std::atomic<int> kind{0};
};
std::array<EmergencyEntry, 8> g_openLines;

// Set for good by the emergency release: no line keys down afterwards, whichever
// thread asks (the keyer's tick runs on until the process is gone).
std::atomic<bool> g_releasedForGood{false};
// Key-down writes under way: the emergency release lets them finish before it
// releases, so none lands after it.
std::atomic<int> g_keyingDown{0};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free,
              "read and written from signal handlers");

constexpr unsigned char ParallelKeyDown = 0x01;
constexpr unsigned char ParallelKeyUp = 0x09;

// Async-signal-safe: one system call, no state touched but the line.
void ReleaseRaw(int fd, LineKind kind) noexcept
{
    switch (kind) {
    case LineKind::Serial: {
        static const int bits = TIOCM_DTR | TIOCM_RTS;
        ::ioctl(fd, TIOCMBIC, &bits);
        break;
    }
    case LineKind::Parallel: {
        unsigned char up = ParallelKeyUp;
        ::ioctl(fd, PPWCONTROL, &up);
        break;
    }
    case LineKind::Recording: {
        [[maybe_unused]] const ssize_t written = ::write(fd, "0", 1);
        break;
    }
    case LineKind::None: break;
    }
}

void Register(int fd, LineKind kind)
{
    for (EmergencyEntry& entry : g_openLines) {
        int expected = -1;
        if (entry.fd.compare_exchange_strong(expected, fd)) {
            entry.kind.store(static_cast<int>(kind));
            return;
        }
    }
}

void Unregister(int fd)
{
    for (EmergencyEntry& entry : g_openLines) {
        if (entry.fd.load() == fd) {
            entry.kind.store(0);
            entry.fd.store(-1);
        }
    }
}

void ReleaseAllFromSignal(int signal)
{
    ReleaseKeyLinesForGood();
    if (signal == SIGINT)
        ::_exit(130);
    // SA_RESETHAND put the default action back: end as the signal would have.
    ::raise(signal);
}

// One open file descriptor keyed by one system call per change.
class FdKeyLine final : public TKeyLine
{
public:
    FdKeyLine(int fd, LineKind kind) : m_fd(fd), m_kind(kind)
    {
        Register(m_fd, m_kind);
        SetKey(false);
    }
    ~FdKeyLine() override
    {
        ReleaseRaw(m_fd, m_kind);
        Unregister(m_fd);
        if (m_kind == LineKind::Parallel)
            ::ioctl(m_fd, PPRELEASE);
        ::close(m_fd);
    }
    void SetKey(bool down) noexcept override
    {
        if (!down) {
            Write(false);
            return;
        }
        // Counted before the flag is read: a release that sets the flag afterwards
        // waits for this write, one that set it before is seen here.
        g_keyingDown.fetch_add(1);
        if (!g_releasedForGood.load())
            Write(true);
        g_keyingDown.fetch_sub(1);
    }

private:
    void Write(bool down) noexcept
    {
        switch (m_kind) {
        case LineKind::Serial: {
            static const int dtr = TIOCM_DTR;
            ::ioctl(m_fd, down ? TIOCMBIS : TIOCMBIC, &dtr);
            break;
        }
        case LineKind::Parallel: {
            unsigned char value = down ? ParallelKeyDown : ParallelKeyUp;
            ::ioctl(m_fd, PPWCONTROL, &value);
            break;
        }
        case LineKind::Recording: {
            [[maybe_unused]] const ssize_t written = ::write(m_fd, down ? "1" : "0", 1);
            break;
        }
        case LineKind::None: break;
        }
    }

    int m_fd;
    LineKind m_kind;
};

std::unique_ptr<TKeyLine> OpenSerial(const QString& device, const QString& shownName, QString* error)
{
    // No tcsetattr: the line settings stay as they are. Not shared: TIOCEXCL.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    int bits = 0;
    if (fd < 0 || ::ioctl(fd, TIOCMGET, &bits) != 0) {
        if (fd >= 0)
            ::close(fd);
        if (error)
            *error = QStringLiteral("No se puede abrir el puerto serie ") + shownName;
        return nullptr;
    }
    ::ioctl(fd, TIOCEXCL);
    // Linux raised DTR and RTS on open: both go down together, before anything else.
    static const int both = TIOCM_DTR | TIOCM_RTS;
    ::ioctl(fd, TIOCMBIC, &both);
    return std::make_unique<FdKeyLine>(fd, LineKind::Serial);
}

std::unique_ptr<TKeyLine> OpenParallel(const QString& device, int number, QString* error)
{
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::ioctl(fd, PPCLAIM) != 0) {
        if (fd >= 0)
            ::close(fd);
        if (error)
            *error = QStringLiteral("No se puede abrir el puerto paralelo LPT") + QString::number(number);
        return nullptr;
    }
    return std::make_unique<FdKeyLine>(fd, LineKind::Parallel);
}

// "COM 3" -> ("COM", 3); anything else -> ("", 0).
std::pair<QString, int> ParsePort(const QString& port)
{
    static const QRegularExpression pattern(QStringLiteral("^(COM|LPT) ?([0-9]+)$"));
    const QRegularExpressionMatch match = pattern.match(port.trimmed().toUpper());
    if (!match.hasMatch())
        return {QString(), 0};
    return {match.captured(1), match.captured(2).toInt()};
}

} // namespace

QString KeyLineDevice(const QString& port)
{
    const auto [kind, number] = ParsePort(port);
    if (kind == u"COM" && number >= 1) {
        const QByteArray variable = "TARVOX_COM" + QByteArray::number(number);
        const QString chosen = qEnvironmentVariable(variable.constData());
        return chosen.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(number - 1) : chosen;
    }
    if (kind == u"LPT" && number >= 1)
        return QStringLiteral("/dev/parport%1").arg(number - 1);
    return port;
}

std::unique_ptr<TKeyLine> OpenKeyLine(const QString& port, QString* error)
{
    const auto [kind, number] = ParsePort(port);
    if (kind == u"COM")
        return OpenSerial(KeyLineDevice(port), QStringLiteral("COM%1:").arg(number), error);
    if (kind == u"LPT")
        return OpenParallel(KeyLineDevice(port), number, error);
    return OpenSerial(port, port, error);
}

std::unique_ptr<TKeyLine> OpenRecordingKeyLine(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error)
            *error = QStringLiteral("No se puede abrir el fichero ") + path;
        return nullptr;
    }
    return std::make_unique<FdKeyLine>(fd, LineKind::Recording);
}

void ReleaseKeyLinesForGood() noexcept
{
    g_releasedForGood.store(true);
    // Bounded: the signal may have interrupted a key-down on this very thread, which
    // then never finishes; the lines are released after it all the same.
    timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    while (g_keyingDown.load() != 0) {
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        if ((now.tv_sec - start.tv_sec) * 1000000000L + (now.tv_nsec - start.tv_nsec) > 50000000L)
            break;
    }
    for (EmergencyEntry& entry : g_openLines) {
        const int fd = entry.fd.load();
        if (fd >= 0)
            ReleaseRaw(fd, static_cast<LineKind>(entry.kind.load()));
    }
}

void InstallKeyLineEmergencyRelease()
{
    struct sigaction action {};
    action.sa_handler = ReleaseAllFromSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (const int signal : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}
