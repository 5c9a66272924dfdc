/*
 * Turns the raw bytes of a reply into text and reads fields from it by substring search.
 * decodeReply comes first, since the readers work on decoded text. They build on two helpers:
 * findOpeningTag settles where a tag of exactly that name stands, and findElement extends this to
 * an ElementSpan of positions, from which contents, items and messages are cut. Nothing is kept
 * between calls. The views given by elementContent and itemsOf point into the reply's own
 * characters, so the decoded text must outlive them.
 */
#include "vortel/replyreader.h"

#include "common/text/cp1250.h"
#include "vortel/utf7.h"

#include <QUrl>

namespace vortel {

namespace {

bool endsTagName(QChar c)
{
    return c == QLatin1Char('>') || c == QLatin1Char('/') || c.isSpace();
}

// The position of the first opening tag of that element at or after `from`
// ("<name>", "<name/>", "<name attr...>"), or -1.
qsizetype findOpeningTag(QStringView text, const QString& name, qsizetype from = 0)
{
    // The search text has no ">", so attributes may follow, and the character after it decides. In
    // "<names><name>" the hit at 0 is followed by "s" and passed over; the hit at 7 is followed by
    // ">" and returned.
    const QString open = QLatin1Char('<') + name;
    for (qsizetype at = text.indexOf(open, from); at >= 0; at = text.indexOf(open, at + 1)) {
        const qsizetype after = at + open.size();
        // A name that ends the text is no match: a reply cut there could have gone on to a longer
        // name.
        if (after < text.size() && endsTagName(text[after]))
            return at;
    }
    return -1;
}

// Positions that findElement fills from left to right, so what is still -1 tells how far the
// element got: no tagStart means it is missing, no contentStart that its opening tag never ended,
// no end that its closing tag is missing. For "<a>x</a>" they are 0, 3, 4 and 8.
struct ElementSpan {
    qsizetype tagStart = -1;    // the "<" of the opening tag
    qsizetype contentStart = -1;
    qsizetype contentEnd = -1;  // the "<" of the closing tag
    qsizetype end = -1;         // after the closing tag
    bool complete() const { return end >= 0; }
};

// The first element of that name at or after `from`. An empty element
// ("<name/>") is complete with no content; an element whose opening tag is
// not ended or that has no closing tag is not complete.
ElementSpan findElement(QStringView text, const QString& name, qsizetype from = 0)
{
    ElementSpan span;
    span.tagStart = findOpeningTag(text, name, from);
    if (span.tagStart < 0)
        return span;
    const qsizetype tagEnd = text.indexOf(QLatin1Char('>'), span.tagStart);
    if (tagEnd < 0)
        return span;
    span.contentStart = tagEnd + 1;
    // The slash before ">" marks an empty element. Without this case the search below would run on
    // and could take the closing tag of a later element of the same name.
    if (text[tagEnd - 1] == QLatin1Char('/')) {
        span.contentEnd = span.contentStart;
        span.end = span.contentStart;
        return span;
    }
    // The first closing tag ends the element and nesting is not counted, so the name must be one
    // that does not occur inside itself.
    const QString close = QStringLiteral("</") + name + QLatin1Char('>');
    const qsizetype closeAt = text.indexOf(close, span.contentStart);
    if (closeAt < 0)
        return span;
    span.contentEnd = closeAt;
    span.end = closeAt + close.size();
    return span;
}

// The value of an attribute standing first in the element's opening tag.
QString firstAttribute(QStringView text, const QString& element, const QString& attribute)
{
    // One blank and then the attribute, as in `<item id="`, is the only form matched. For `<item
    // id="7">` the value starts at 10, the quote stands at 11, and "7" is returned.
    const QString lead = QLatin1Char('<') + element + QLatin1Char(' ') + attribute + QStringLiteral("=\"");
    const qsizetype at = text.indexOf(lead);
    if (at < 0)
        return {};
    const qsizetype valueStart = at + lead.size();
    const qsizetype tagEnd = text.indexOf(QLatin1Char('>'), at);
    const qsizetype quote = text.indexOf(QLatin1Char('"'), valueStart);
    // The closing quote must come before the tag's ">", or the value would run on into the
    // content.
    if (quote < 0 || (tagEnd >= 0 && quote > tagEnd))
        return {};
    return text.mid(valueStart, quote - valueStart).toString();
}

} // namespace

QString decodeReply(const QByteArray& bytes)
{
    // The declaration is looked for in the raw bytes, because the encoding has to be known before
    // they can become text. Other spellings, such as "Utf-8", fall through to code page 1250.
    if (bytes.contains("encoding=\"UTF-8\"") || bytes.contains("encoding=\"utf-8\""))
        return QString::fromUtf8(bytes);
    if (bytes.contains("encoding=\"UTF-7\"") || bytes.contains("encoding=\"utf-7\""))
        return fromUtf7(bytes);
    return cp1250::toUnicode(bytes);
}

bool ReplyHasElement(const QString& name, QStringView reply)
{
    return findOpeningTag(reply, name) >= 0;
}

bool ReplyIsOk(QStringView reply)
{
    // Just this spelling counts, at any depth of the reply; "<ok></ok>" or "<ok />" does not.
    return reply.contains(QLatin1String("<ok/>"));
}

QStringView elementContent(QStringView text, const QString& name)
{
    const ElementSpan span = findElement(text, name);
    if (!span.complete())
        return {};
    return text.mid(span.contentStart, span.contentEnd - span.contentStart);
}

QString childText(QStringView itemContent, const QString& child)
{
    return elementContent(itemContent, child).toString();
}

QString ElementText(const QString& parent, const QString& child, QStringView reply)
{
    const ElementSpan span = findElement(reply, parent);
    if (span.tagStart < 0)
        return {};
    if (span.complete()) {
        const QStringView content = reply.mid(span.contentStart, span.contentEnd - span.contentStart);
        // The test is for a complete child, not for text in it: an empty "<child/>" gives an empty
        // text and keeps the attribute from being asked.
        if (findElement(content, child).complete())
            return childText(content, child);
    }
    // Reached also when the parent has no closing tag, as its opening tag may still carry the
    // value.
    return firstAttribute(reply.mid(span.tagStart), parent, child);
}

QString NestedElementText(const QString& outer, const QString& parent, const QString& child,
                          QStringView reply)
{
    // A missing or unclosed outer element gives an empty view, in which no parent is found, so the
    // result is empty.
    return ElementText(parent, child, elementContent(reply, outer));
}

QList<QStringView> itemsOf(QStringView reply, const QString& outer, const QString& item, bool* whole)
{
    QList<QStringView> items;
    const ElementSpan outerSpan = findElement(reply, outer);
    // A reply without the outer element counts as whole: an empty list is then the true answer and
    // not a loss.
    if (whole)
        *whole = outerSpan.complete() || outerSpan.tagStart < 0;
    // An outer element cut short still gives the items that came whole.
    QStringView list;
    if (outerSpan.complete())
        list = reply.mid(outerSpan.contentStart, outerSpan.contentEnd - outerSpan.contentStart);
    else if (outerSpan.contentStart >= 0)
        list = reply.mid(outerSpan.contentStart);
    qsizetype from = 0;
    for (;;) {
        const ElementSpan span = findElement(list, item, from);
        if (!span.complete()) {
            // An opening tag found without its end means an item was cut short; no tag at all is
            // the normal end of the list.
            if (whole && span.tagStart >= 0)
                *whole = false;
            break;
        }
        items.append(list.mid(span.contentStart, span.contentEnd - span.contentStart));
        // Going on from behind the closing tag makes the position grow with each item, so the loop
        // ends.
        from = span.end;
    }
    return items;
}

QString ReplyErrorText(QStringView reply)
{
    if (!reply.contains(QLatin1String("<error>")))
        return {};
    const QStringView error = elementContent(reply, QStringLiteral("error"));
    // The order here is the precedence: a checker is reported even when a process stands before it
    // in the reply.
    for (const char* kind : {"checker", "process"}) {
        const QString name = QLatin1String(kind);
        const ElementSpan span = findElement(error, name);
        if (span.tagStart < 0)
            continue;
        // A length of -1 takes the rest, so an entry without its closing tag still yields the id
        // and text that arrived whole.
        const QStringView body = error.mid(span.contentStart < 0 ? 0 : span.contentStart,
                                           span.complete() ? span.contentEnd - span.contentStart : -1);
        const QString id = childText(body, QStringLiteral("id"));
        const QString text = childText(body, QStringLiteral("text"));
        if (name == QLatin1String("checker"))
            return QStringLiteral("[ID: ") + id + QStringLiteral("] Chybne zadaná položka: ") + text;
        return QStringLiteral("[ID: ") + id + QStringLiteral("] ") + text;
    }
    // Also the answer when the error element has no closing tag, since its content is then empty.
    return QStringLiteral("Neznáma chyba");
}

QString PaymentResultText(const QString& parent, QStringView reply)
{
    return QStringLiteral("[Platba ID: ") + ElementText(parent, QStringLiteral("payment-result"), reply)
         + QStringLiteral("] ") + ElementText(parent, QStringLiteral("text"), reply);
}

QByteArray EncodeForUrl(const QString& value)
{
    return QUrl::toPercentEncoding(value);
}

QString StripControlChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Character 0 is kept as well as 13 and above: "A", tab, "B", carriage return, line feed
    // becomes "A", "B", carriage return.
    for (const QChar c : text)
        if (c.unicode() < 1 || c.unicode() > 12)
            out.append(c);
    return out;
}

} // namespace vortel
