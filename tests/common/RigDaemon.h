#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cstdint>

// Hamlib's rigctld with the dummy rig (model 1, PTT through CAT) on a free local port, started and
// stopped by the test, plus a second client that turns the dial or reads the radio the
// way the operator or a second program would.
class RigDaemon
{
public:
    ~RigDaemon() { Kill(); }

    static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("rigctld")).isEmpty(); }

    bool Start()
    {
        if (m_port == 0) {
            QTcpServer probe;
            if (!probe.listen(QHostAddress::LocalHost, 0))
                return false;
            m_port = probe.serverPort();
        }
        m_process.start(QStringLiteral("rigctld"),
                        {QStringLiteral("-m"), QStringLiteral("1"), QStringLiteral("-P"), QStringLiteral("RIG"),
                         QStringLiteral("-T"), QStringLiteral("127.0.0.1"),
                         QStringLiteral("-t"), QString::number(m_port)});
        if (!m_process.waitForStarted(5000))
            return false;
        for (int i = 0; i < 100; ++i) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (socket.waitForConnected(100))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // As a crash: no goodbye to the clients.
    void Kill()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(m_port); }
    quint16 Port() const { return m_port; }
    qint64 Pid() const { return m_process.processId(); }

    // One rigctld command from a separate client; its answer of that many lines, "" on
    // no answer. rigctld 4.5 now and then leaves a fresh connection unanswered (about one
    // in a hundred), so a connection that gets no whole answer is tried again.
    QString Command(const QString& command, int lines = 1)
    {
        for (int attempt = 0; attempt < 8; ++attempt) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, m_port);
            if (!socket.waitForConnected(2000))
                return {};
            socket.write(command.toLatin1() + '\n');
            QByteArray answer;
            while (answer.count('\n') < lines && socket.waitForReadyRead(500))
                answer += socket.readAll();
            if (answer.count('\n') >= lines)
                return QString::fromLatin1(answer).trimmed();
        }
        return {};
    }

    bool Tune(std::int64_t hz) { return Command(QStringLiteral("F %1").arg(hz)).endsWith(u"RPRT 0"); }
    bool SetMode(const QString& mode) { return Command(QStringLiteral("M %1 0").arg(mode)).endsWith(u"RPRT 0"); }
    std::int64_t Frequency() { return Command(QStringLiteral("f")).section(u'\n', 0, 0).toLongLong(); }
    QString Mode() { return Command(QStringLiteral("m"), 2).section(u'\n', 0, 0); }
    QString Ptt() { return Command(QStringLiteral("t")).section(u'\n', 0, 0); }

private:
    QProcess m_process;
    quint16 m_port = 0;
};
