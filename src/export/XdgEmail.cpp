#include "export/XdgEmail.h"

#include "app/TextFile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// True while the process exists and has not ended. A detached process is not our child,
// so its end shows as a missing /proc entry or, until its parent reaps it, a zombie.
bool IsRunning(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    // "pid (comm) S ...": the state follows the last ")", as comm may hold blanks.
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) != 'Z' && text.at(close + 2) != 'X';
}

} // namespace

XdgEmail::XdgEmail(int waitMs) : m_waitMs(waitMs)
{
}

QStringList XdgEmail::Arguments(const MailMessage& message)
{
    QStringList arguments;
    for (const QString& file : message.attachments)
        arguments << u"--attach"_s << QFileInfo(file).absoluteFilePath();
    // Everything but "@" and the unreserved characters is escaped, so the address cannot
    // add recipients or fields ("?", "&", ",") to the URI.
    QString uri = u"mailto:"_s + QString::fromLatin1(QUrl::toPercentEncoding(message.address, "@+"));
    // A subject is one line: a line break would reach the mail program as a header end.
    const QString subject = TextFile::OneLine(message.subject);
    if (!subject.isEmpty())
        uri += u"?subject="_s + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    arguments << uri;
    return arguments;
}

void XdgEmail::Send(const MailMessage& message)
{
    const QString program = QStandardPaths::findExecutable(u"xdg-email"_s);
    if (program.isEmpty())
        return;
    qint64 pid = 0;
    if (!QProcess::startDetached(program, Arguments(message), QString(), &pid) || pid <= 0)
        return;
    const QDeadlineTimer deadline(m_waitMs);
    while (IsRunning(pid) && !deadline.hasExpired())
        QThread::msleep(20);
}
