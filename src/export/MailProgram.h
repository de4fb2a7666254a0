#pragma once

#include <QString>
#include <QStringList>

// A message for the system's mail program: the operator reviews and sends it from the
// mail program's own compose window.
struct MailMessage
{
    QString subject;
    QString address;          // the one recipient
    QStringList attachments;  // full paths
};

// Hands a message to the system's mail program. Failures are not reported: a message that
// cannot be handed over is simply not shown, as when the system has no mail program.
class IMailProgram
{
public:
    virtual ~IMailProgram() = default;

    // Returns once the mail program has taken the message (or gave up), so the
    // attachments may be removed afterwards.
    virtual void Send(const MailMessage& message) = 0;
};
