#pragma once
// The texts of an error report: what the dialog shows, the report the user
// passes on (sent, e-mailed or saved) and the forms it takes on the way.
// No report ever holds a password or an address with a query: every text
// goes through `scrub` before it is shown or passed on.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>

namespace errorreport {

// "Typ (ClassName):\t<class>\nSpráva:\t\t<message>\nVýnimku vyvolal:\t<sender>\n<version>"
QString exceptionText(const QString& className, const QString& message, const QString& senderName,
                      const QString& versionLine);
// An error: its C++ class (for the maker, in the report passed on), what
// kind of error that is in the user's words (shown in its place), and its
// message.
struct ErrorDescription {
    QString className;
    QString message;
    QString kind;
};
ErrorDescription describe(const std::exception_ptr& error);

// The report: heading, e-mail, the description's lines and the error's
// lines, each part under a rule of 16 hyphens, ending in an empty line.
QString reportText(const QString& email, const QStringList& descriptionLines, const QStringList& errorLines);

// The message of the HTTP send: the report and the log's lines, each line
// feed written "-br-" and each tab "-br-- ".
QString wireMessage(const QString& report, const QStringList& logLines);
// True when the e-mail field holds an address to send ("@" alone or empty
// does not).
bool hasEmail(const QString& email);
// The form body of the send: "bugStep=send", "&email=" when given and
// "&message=", each value percent-encoded on its own.
QByteArray sendBody(const QString& email, const QString& message);

// The saved text file: the report followed by " " and a line end, then every
// log line followed by " " and a line end (UTF-8).
QByteArray savedFileText(const QString& report, const QStringList& logLines);

// Removes what must not leave the program: the query of every address and
// the value of every password-like "key=value" pair, and any of the given
// secrets (the proxy password) wherever it appears.
QString scrub(const QString& text, const QStringList& secrets = {});
QStringList scrub(const QStringList& lines, const QStringList& secrets = {});

} // namespace errorreport
