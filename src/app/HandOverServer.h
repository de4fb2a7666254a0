#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Lets a second start of Tarvox with a contest file hand that file to the copy already
// running on the same program folder, instead of refusing to start.
//
// The socket lives in the user's runtime folder (owned by the user, mode 0700), named
// after the program folder, so it is per user and per folder; only the copy that holds
// the instance locks listens. Whatever arrives is untrusted: a connection from another
// user is dropped, and the one message taken is "OPEN <absolute path>\n" in UTF-8, at
// most MaxMessageBytes long, without control characters. The path is only handed on;
// the window opens it through the same checks as any other contest file.
class HandOverServer : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype MaxMessageBytes = 4096;
    static constexpr int ConnectionTimeoutMs = 5000; // a silent client is dropped after this

    // <runtime folder>/tarvox-<16 hex digits of the program folder's SHA-256>.socket, or
    // an empty text when there is no runtime folder private to this user (no hand-over
    // then: the second start gets the single-instance message). Qt already replaces a
    // $XDG_RUNTIME_DIR with the wrong owner or mode by a private folder of its own.
    static QString SocketPath(const QString& programFolder);

    // The message a client sends for path, and its reading; an empty text when the
    // message is not acceptable.
    static QByteArray Message(const QString& path);
    static QString PathOf(const QByteArray& message);

    // True when the process at the other end of a connected local socket runs as this
    // process's user.
    static bool PeerIsThisUser(qintptr socketDescriptor);

    explicit HandOverServer(QObject* parent = nullptr);
    ~HandOverServer() override;

    // Starts listening; a socket left by a copy that crashed is replaced, which only the
    // holder of the instance locks may do.
    bool Listen(const QString& socketPath);

signals:
    // Emitted after the client has been answered, from the event loop.
    void FileHandedOver(const QString& path);

private:
    void OnNewConnection();
    void OnReadyRead(QLocalSocket* socket);

    QLocalServer* m_server;
};
