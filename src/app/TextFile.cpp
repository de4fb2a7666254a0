#include "app/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <vector>

namespace TextFile {
namespace {

std::function<void()>& BeforeRenameHook()
{
    static std::function<void()> hook;
    return hook;
}

// Read once: umask() can only be read by setting it, which races with other threads.
mode_t ProcessUmask()
{
    static const mode_t mask = [] {
        const mode_t value = ::umask(022);
        ::umask(value);
        return value;
    }();
    return mask;
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString WriteFailure(const QString& path, int errorNumber)
{
    return QStringLiteral("No se ha podido escribir el fichero %1:\r%2")
        .arg(QDir::toNativeSeparators(path), SystemErrorText(errorNumber));
}

QString ReadFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("No se ha podido leer el fichero %1:\r%2").arg(QDir::toNativeSeparators(path), reason);
}

// What a path that is not a regular file really is.
QString NotRegularFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("es una carpeta, no un fichero");
    if (S_ISFIFO(mode))
        return QStringLiteral("no es un fichero normal (es una tubería)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("no es un fichero normal (es un dispositivo)");
    if (S_ISSOCK(mode))
        return QStringLiteral("no es un fichero normal (es un socket)");
    return QStringLiteral("no es un fichero normal");
}

// Why a path could not be opened, told as the operator sees it: a name that the
// system's encoding cannot hold (shown with "�" by Qt) is not a missing file, and
// neither is a link to nowhere.
QString OpenFailure(const QString& path, const QByteArray& name, int errorNumber)
{
    struct stat status;
    if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return NotRegularFile(status.st_mode);
    if (errorNumber != ENOENT)
        return SystemErrorText(errorNumber);
    if (path.contains(QChar::ReplacementCharacter) || QFile::decodeName(name) != path)
        return QStringLiteral("su nombre tiene caracteres que no son válidos en la codificación del sistema "
                              "(UTF-8); cámbiele el nombre");
    if (::lstat(name.constData(), &status) == 0 && S_ISLNK(status.st_mode))
        return QStringLiteral("es un enlace simbólico a un fichero que no existe");
    return QStringLiteral("el fichero no existe");
}

QString TooBig()
{
    return QStringLiteral("es demasiado grande (más de %1 MB); no es un fichero de Tarvox").arg(MaxReadBytes >> 20);
}

bool ReadResource(const QString& path, QByteArray& bytes, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, ReadFailure(path, QStringLiteral("el fichero no existe")));
        return false;
    }
    bytes = file.readAll();
    return true;
}

// Writes every part in order, resuming after short writes.
bool WriteAll(int fd, const QList<QByteArray>& parts)
{
    std::vector<iovec> pending;
    pending.reserve(static_cast<size_t>(parts.size()));
    for (const QByteArray& part : parts)
        if (!part.isEmpty())
            pending.push_back({const_cast<char*>(part.constData()), static_cast<size_t>(part.size())});
    size_t first = 0;
    while (first < pending.size()) {
        const int count = static_cast<int>(std::min<size_t>(pending.size() - first, IOV_MAX));
        ssize_t written = ::writev(fd, pending.data() + first, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        while (written > 0) {
            iovec& part = pending[first];
            const size_t taken = std::min(static_cast<size_t>(written), part.iov_len);
            part.iov_base = static_cast<char*>(part.iov_base) + taken;
            part.iov_len -= taken;
            written -= static_cast<ssize_t>(taken);
            if (part.iov_len == 0)
                ++first;
        }
    }
    return true;
}

// The file that holds the data: symbolic links are followed, relative targets taken
// from their link's folder, so the rename replaces the file and leaves the links
// alone. A dangling link gives the path it names.
bool FollowLinks(QByteArray& path, int& errorNumber)
{
    // The kernel's own limit on links followed in one lookup.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status;
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.constData(), target, sizeof target);
        if (length < 0) {
            errorNumber = errno;
            return false;
        }
        if (static_cast<size_t>(length) == sizeof target) {
            errorNumber = ENAMETOOLONG;
            return false;
        }
        QByteArray next(target, length);
        if (!next.startsWith('/'))
            next.prepend(path.left(path.lastIndexOf('/') + 1));
        path = next;
    }
    errorNumber = ELOOP;
    return false;
}

// The replaced file's permissions and, where allowed, owner and group; a new file gets
// what open() would have given it.
void TakeOverAttributes(int fd, const struct stat* old)
{
    if (!old) {
        ::fchmod(fd, 0666 & ~ProcessUmask());
        return;
    }
    struct stat temporary;
    if (::fstat(fd, &temporary) == 0 && (temporary.st_uid != old->st_uid || temporary.st_gid != old->st_gid)) {
        // Only root may give a file away; a member of the old group may still keep it.
        if (::fchown(fd, old->st_uid, old->st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    // After fchown, which clears the set-id bits.
    ::fchmod(fd, old->st_mode & 07777);
}

void SyncFolder(const QByteArray& folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QByteArray EncodeText(const QString& text)
{
    // Opening a converter costs more than encoding one QSO; a stateless one is reusable.
    thread_local QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return text.toLatin1();
    return encoder.encode(text);
}

QString UnencodableCharacters(const QString& text)
{
    QString bad;
    for (const QChar c : text) {
        // Latin-1 below 0x80 and 0xA0-0xFF map to themselves; only the rest needs a look.
        if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) || bad.contains(c))
            continue;
        const QString one(c);
        if (DecodeText(EncodeText(one)) != one)
            bad += c;
    }
    return bad;
}

QString DecodeText(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

bool IsControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029;
}

namespace {

bool IsLineBreaking(QChar c)
{
    return c != u'\t' && IsControlCharacter(c);
}

} // namespace

bool IsOneLine(const QString& value)
{
    return std::none_of(value.cbegin(), value.cend(), IsLineBreaking);
}

QString OneLine(const QString& value)
{
    QString line = value;
    for (QChar& c : line)
        if (IsLineBreaking(c))
            c = u' ';
    return line;
}

QByteArray EncodeLines(const QStringList& lines)
{
    QString joined;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    joined.reserve(size);
    for (const QString& line : lines) {
        const qsizetype start = joined.size();
        joined += line;
        for (qsizetype i = start; i < joined.size(); ++i)
            if (IsLineBreaking(joined.at(i)))
                joined[i] = u' ';
        joined += QLatin1String("\r\n");
    }
    return EncodeText(joined);
}

QString DecodeFileText(const QByteArray& bytes)
{
    static constexpr char Bom[] = "\xEF\xBB\xBF";
    if (bytes.startsWith(Bom))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? DecodeText(bytes) : text;
}

QString Excerpt(const QString& value, int maxCharacters)
{
    if (value.size() <= maxCharacters)
        return value;
    return value.left(maxCharacters) + u'…';
}

QStringList DecodeLines(const QByteArray& bytes)
{
    const QString text = DecodeFileText(bytes);
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool ReadBytes(const QString& path, QByteArray& bytes, QString* error)
{
    if (path.startsWith(u':'))
        return ReadResource(path, bytes, error);
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO with no writer, or a serial line, must not wait.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        SetError(error, ReadFailure(path, OpenFailure(path, name, errno)));
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int errorNumber = errno;
        ::close(fd);
        SetError(error, ReadFailure(path, SystemErrorText(errorNumber)));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        SetError(error, ReadFailure(path, NotRegularFile(status.st_mode)));
        return false;
    }
    // The largest operator files are contest logs: 200,000 QSOs come to about 20 MB.
    // MaxReadBytes is over ten times that and, with the decoded copy (twice the size in
    // UTF-16) and the lines, still fits a desktop's memory; anything bigger is not one of
    // our files (a disk image, a video) and reading it would only stall the program.
    if (status.st_size > MaxReadBytes) {
        ::close(fd);
        SetError(error, ReadFailure(path, TooBig()));
        return false;
    }
    QByteArray data;
    // One byte more than the size shows the end of file in the first read; the file may
    // still grow while it is read, up to the limit.
    data.resize(static_cast<qsizetype>(std::min<qint64>(status.st_size, MaxReadBytes) + 1));
    qsizetype length = 0;
    for (;;) {
        if (length == data.size()) {
            if (length > MaxReadBytes) {
                ::close(fd);
                SetError(error, ReadFailure(path, TooBig()));
                return false;
            }
            data.resize(static_cast<qsizetype>(std::min<qint64>(qint64(length) * 2, MaxReadBytes + 1)));
        }
        const ssize_t got = ::read(fd, data.data() + length, static_cast<size_t>(data.size() - length));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const int errorNumber = errno;
            ::close(fd);
            SetError(error, ReadFailure(path, SystemErrorText(errorNumber)));
            return false;
        }
        if (got == 0)
            break;
        length += got;
    }
    ::close(fd);
    data.truncate(length);
    bytes = std::move(data);
    return true;
}

bool ReadLines(const QString& path, QStringList& lines, QString* error)
{
    QByteArray bytes;
    if (!ReadBytes(path, bytes, error))
        return false;
    lines = DecodeLines(bytes);
    return true;
}

bool WriteBytes(const QString& path, const QByteArray& bytes, QString* error)
{
    return WriteParts(path, {bytes}, error);
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteBytes(path, EncodeLines(lines), error);
}

bool WriteParts(const QString& path, const QList<QByteArray>& parts, QString* error)
{
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    int errorNumber = 0;
    if (!FollowLinks(target, errorNumber)) {
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    struct stat old;
    const bool exists = ::stat(target.constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        SetError(error, QStringLiteral("No se ha podido escribir el fichero %1:\r%2")
                            .arg(QDir::toNativeSeparators(path), NotRegularFile(old.st_mode)));
        return false;
    }
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.left(std::max<qsizetype>(slash, 1));
    QByteArray tempName = folder + "/." + target.mid(slash + 1) + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        SetError(error, WriteFailure(path, errno));
        return false;
    }
    TakeOverAttributes(fd, exists ? &old : nullptr);

    if (!WriteAll(fd, parts) || ::fsync(fd) != 0) {
        errorNumber = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    if (::close(fd) != 0) {
        errorNumber = errno;
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    if (BeforeRenameHook())
        BeforeRenameHook()();
    if (::rename(tempName.constData(), target.constData()) != 0) {
        errorNumber = errno;
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    SyncFolder(folder);
    return true;
}

int RemoveStaleTemporaries(const QString& folder, const QDateTime& startedBefore)
{
    // Exactly what WriteParts creates: "." + a name + ".tmp-" + mkstemp's six characters.
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.tmp-[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    const qint64 before = startedBefore.toMSecsSinceEpoch();
    int removed = 0;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!ours.match(name).hasMatch())
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status;
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        if (modified < before && ::unlink(path.constData()) == 0)
            ++removed;
    }
    return removed;
}

QString SystemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permiso denegado");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("no queda espacio en el disco");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    case ENOENT:
        return QStringLiteral("la carpeta o el fichero no existe");
    case ENOTDIR:
        return QStringLiteral("la ruta no es una carpeta");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case EIO:
        return QStringLiteral("error de entrada/salida del disco");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("demasiados ficheros abiertos");
    default:
        return QStringLiteral("error del sistema %1 (%2)")
            .arg(errorNumber)
            .arg(QString::fromLocal8Bit(std::strerror(errorNumber)));
    }
}

void SetBeforeRenameHookForTests(std::function<void()> hook)
{
    BeforeRenameHook() = std::move(hook);
}

} // namespace TextFile
