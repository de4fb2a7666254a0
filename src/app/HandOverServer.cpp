#include "app/HandOverServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Prefix[] = "OPEN ";

} // namespace

QString HandOverServer::SocketPath(const QString& programFolder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return {};
    struct stat info {};
    if (::stat(QFile::encodeName(runtime).constData(), &info) != 0 || !S_ISDIR(info.st_mode)
        || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    QString folder = QFileInfo(programFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(programFolder);
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return runtime + QStringLiteral("/tarvox-") + QString::fromLatin1(hash) + QStringLiteral(".socket");
}

QByteArray HandOverServer::Message(const QString& path)
{
    return QByteArray(Prefix) + path.toUtf8() + '\n';
}

QString HandOverServer::PathOf(const QByteArray& message)
{
    if (message.size() > MaxMessageBytes || !message.startsWith(Prefix) || !message.endsWith('\n'))
        return {};
    const QByteArray bytes = message.sliced(sizeof(Prefix) - 1).chopped(1);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString path = decoder(bytes);
    if (decoder.hasError() || !path.startsWith(u'/'))
        return {};
    for (const QChar c : path) {
        if (c.category() == QChar::Other_Control)
            return {};
    }
    return path;
}

bool HandOverServer::PeerIsThisUser(qintptr socketDescriptor)
{
    struct ucred peer {};
    socklen_t length = sizeof peer;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0)
        return false;
    return length == sizeof peer && peer.uid == ::geteuid();
}

HandOverServer::HandOverServer(QObject* parent) : QObject(parent), m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(4);
    connect(m_server, &QLocalServer::newConnection, this, &HandOverServer::OnNewConnection);
}

HandOverServer::~HandOverServer() = default;

bool HandOverServer::Listen(const QString& socketPath)
{
    if (socketPath.isEmpty())
        return false;
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

void HandOverServer::OnNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Only the one message is read; a client that says nothing is not kept.
        QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
        if (socket->bytesAvailable() > 0)
            OnReadyRead(socket);
    }
}

void HandOverServer::OnReadyRead(QLocalSocket* socket)
{
    const qsizetype lineEnd = socket->peek(MaxMessageBytes).indexOf('\n');
    if (lineEnd < 0) {
        if (socket->bytesAvailable() >= MaxMessageBytes) {
            socket->write("NO\n");
            socket->disconnectFromServer();
        }
        return;
    }
    const QString path = PathOf(socket->read(lineEnd + 1));
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(path.isEmpty() ? "NO\n" : "OK\n");
    socket->disconnectFromServer();
    // The client is answered before the window asks anything: the operator may take
    // their time over the questions.
    if (!path.isEmpty())
        QMetaObject::invokeMethod(this, [this, path] { emit FileHandedOver(path); }, Qt::QueuedConnection);
}
