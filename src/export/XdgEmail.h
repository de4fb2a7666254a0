#pragma once

#include "export/MailProgram.h"

// The desktop's mail program through xdg-email (xdg-utils), in its documented
// mailto-URI form:
//   xdg-email --attach /ABSOLUTE/FILE ... mailto:ADDRESS?subject=SUBJECT
// started with an argument list, never through a shell. No argument taken from the
// contest can read as an option: attachments are absolute paths ("/..."), and the
// address and subject travel percent-encoded inside the one "mailto:" argument (xdg-email
// would pass a "--subject" value through echo, where "-n" or "-e" are options).
// Without xdg-email on the PATH nothing happens.
class XdgEmail final : public IMailProgram
{
public:
    // waitMs: how long Send waits for xdg-email to end. xdg-email checks the attachments
    // itself and the mail program reads them when it opens the message; some mail
    // programs keep xdg-email running for their whole life, so the wait is bounded and
    // xdg-email is never killed.
    explicit XdgEmail(int waitMs = 10000);

    // The argument list above; "?subject=" is left out for an empty subject, and control
    // characters in the subject become blanks.
    static QStringList Arguments(const MailMessage& message);

    void Send(const MailMessage& message) override;

private:
    int m_waitMs;
};
