#pragma once
// The error report by e-mail through the desktop's mail program: xdg-email
// with the report attached, or a mailto: link where xdg-email is missing.
// The program composes the message; the user sends it from the mail
// program. Tests replace the launcher, so no mail program opens.
#include <QString>
#include <functional>

namespace reportmail {

struct Message {
    QString to;          // may be empty: the user fills it in
    QString subject;
    QString body;
    QString attachment;  // full path, empty for none
};

// Starts the mail program with the message: 0 when it started, non-zero
// otherwise (3: the attachment has vanished).
int send(const Message& message);

// What starts the mail program; returns whether it started.
using Launcher = std::function<bool(const Message& message)>;
// Replaces the launcher (an empty one restores the desktop's).
void setLauncher(Launcher launcher);

// The desktop's launcher: xdg-email, or the mailto: address.
bool launchDesktopMail(const Message& message);
// The mailto: address of a message (without its attachment).
QString mailtoAddress(const Message& message);

} // namespace reportmail
