#pragma once
// Reading the bank service's replies: short XML texts picked apart by
// search, never built into a tree. A reply is decoded once (decodeReply) and
// then read as text. Every field is read only inside its own element: a
// field an item lacks is empty, never taken from a later item. Lists are
// walked by itemsOf, which stops at the first item without its closing tag,
// so no reply can make a reader loop, and each reader is linear in the
// reply's length.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace vortel {

// The reply's bytes as text: UTF-8 when the reply declares encoding="UTF-8",
// else UTF-7 when it declares encoding="UTF-7" (either case, as the service
// writes them), otherwise code page 1250, the service's own.
QString decodeReply(const QByteArray& bytes);

// True when an element of exactly that name occurs ("<name>", "<name/>" or
// "<name" followed by an attribute); "<names>" is not "<name>".
bool ReplyHasElement(const QString& name, QStringView reply);
// True when the reply holds "<ok/>".
bool ReplyIsOk(QStringView reply);

// The content of the first element of that name (between its opening and
// its closing tag); empty when it is missing, empty ("<name/>") or not
// closed.
QStringView elementContent(QStringView text, const QString& name);
// The text of child inside the first parent element; when the child is no
// element there, the value of the parent's first attribute of that name.
QString ElementText(const QString& parent, const QString& child, QStringView reply);
// As ElementText, inside the first outer element.
QString NestedElementText(const QString& outer, const QString& parent, const QString& child,
                          QStringView reply);
// The contents of the complete item elements inside the first outer
// element, in document order. An item without its closing tag ends the list;
// `whole` (when given) then becomes false, as it does when the outer element
// is not closed.
QList<QStringView> itemsOf(QStringView reply, const QString& outer, const QString& item,
                           bool* whole = nullptr);
// The text of a child element of one item's content (empty when missing).
QString childText(QStringView itemContent, const QString& child);

// The user's message of an error reply, or empty when the reply holds no
// "<error>": a checker's or a process's id and text, else "Neznáma chyba".
QString ReplyErrorText(QStringView reply);
// "[Platba ID: " + payment-result + "] " + text, both read inside parent.
QString PaymentResultText(const QString& parent, QStringView reply);

// A query value for a URL: UTF-8, every byte but the unreserved ones
// percent-encoded, so "&", "=", "?", "#" and blanks can never add, end or
// override a parameter.
QByteArray EncodeForUrl(const QString& value);

// Deletes the characters 1 to 12 (tab and line feed among them); carriage
// returns and everything else stay.
QString StripControlChars(const QString& text);

} // namespace vortel
