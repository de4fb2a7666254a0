#include "app/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QByteArray EncodeText(const QString& text)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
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

namespace {

bool IsLineBreaking(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\t') || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029;
}

} // namespace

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

QStringList DecodeLines(const QByteArray& bytes)
{
    const QString text = DecodeText(bytes);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        const int errorNumber = errno;
        SetError(error, QStringLiteral("No se ha podido leer el fichero %1:\r%2")
                            .arg(QDir::toNativeSeparators(path),
                                 file.exists() ? SystemErrorText(errorNumber)
                                               : QStringLiteral("el fichero no existe")));
        return false;
    }
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        SetError(error, QStringLiteral("No se ha podido leer el fichero %1:\r%2")
                            .arg(QDir::toNativeSeparators(path), SystemErrorText(errno)));
        return false;
    }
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
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QByteArray tempName = QFile::encodeName(folder + u"/." + info.fileName() + u".tmp-XXXXXX");
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        SetError(error, WriteFailure(path, errno));
        return false;
    }
    // mkstemp creates 0600; a replaced file should look like any other file of the user.
    ::fchmod(fd, 0666 & ~ProcessUmask());

    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int errorNumber = errno;
        ::close(fd);
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    if (::close(fd) != 0) {
        const int errorNumber = errno;
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    if (BeforeRenameHook())
        BeforeRenameHook()();
    if (::rename(tempName.constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        const int errorNumber = errno;
        ::unlink(tempName.constData());
        SetError(error, WriteFailure(path, errorNumber));
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool WriteLines(const QString& path, const QStringList& lines, QString* error)
{
    return WriteBytes(path, EncodeLines(lines), error);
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
