#pragma once

#include "export/MailProgram.h"

// The desktop's mail program through xdg-email (xdg-utils):
//   xdg-email --subject SUBJECT --attach FILE ... ADDRESS
// started with an argument list, never through a shell. Without xdg-email on the PATH
// nothing happens.
class XdgEmail final : public IMailProgram
{
public:
    // waitMs: how long Send waits for xdg-email to end. xdg-email checks the attachments
    // itself and the mail program reads them when it opens the message; some mail
    // programs keep xdg-email running for their whole life, so the wait is bounded and
    // xdg-email is never killed.
    explicit XdgEmail(int waitMs = 10000);

    static QStringList Arguments(const MailMessage& message);

    void Send(const MailMessage& message) override;

private:
    int m_waitMs;
};
