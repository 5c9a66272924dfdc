/*
 * Hands a composed message to the desktop's mail program and tells only whether that program
 * started. send() checks the attachment first, then uses the replaceable launcher or, when that is
 * empty, launchDesktopMail().
 */
#include "grumo/reportmail.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace reportmail {

namespace {
Launcher& launcher()
{
    static Launcher l;
    return l;
}
} // namespace

void setLauncher(Launcher l)
{
    launcher() = std::move(l);
}

QString mailtoAddress(const Message& message)
{
    // The "@" of the address stays readable; in the subject and body a "&" becomes %26, so it
    // cannot begin another field.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(message.to, "@"))
           + QStringLiteral("?subject=") + QString::fromLatin1(QUrl::toPercentEncoding(message.subject))
           + QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(message.body));
}

bool launchDesktopMail(const Message& message)
{
    const QString xdgEmail = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (!xdgEmail.isEmpty()) {
        // Every part is an argument of its own: nothing passes through a shell.
        QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), message.subject,
                         QStringLiteral("--body"), message.body};
        if (!message.attachment.isEmpty())
            args << QStringLiteral("--attach") << message.attachment;
        if (!message.to.isEmpty())
            args << message.to;
        // True means the detached process started; its exit status is not waited for.
        return QProcess::startDetached(xdgEmail, args);
    }
    return QDesktopServices::openUrl(QUrl(mailtoAddress(message), QUrl::StrictMode));
}

int send(const Message& message)
{
    if (!message.attachment.isEmpty() && !QFileInfo(message.attachment).isFile())
        return 3;
    const bool started = launcher() ? launcher()(message) : launchDesktopMail(message);
    return started ? 0 : 1;
}

} // namespace reportmail
