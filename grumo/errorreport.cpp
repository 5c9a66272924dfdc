/*
 * Turns a caught exception into text and shapes that text for its different ways out. describe()
 * supplies the class, message and kind, exceptionText() and reportText() lay them out, and the
 * result then takes one of two forms: wireMessage() followed by sendBody() for the HTTP form, or
 * savedFileText() for a file. The functions share no changing state. scrub() is a separate step
 * that none of the others call, so the caller has to apply it.
 */
#include "grumo/errorreport.h"

#include <QRegularExpression>
#include <QUrl>
#include <cxxabi.h>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace errorreport {

namespace {
const QString kRule = QStringLiteral("\n----------------");

QString demangled(const char* name)
{
    int status = 0;
    // The returned buffer comes from malloc, hence free() below. On failure it is null, the raw
    // name is used instead, and freeing null does nothing.
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && readable ? readable : name);
    std::free(readable);
    return text;
}
// What kind of error the user met, from the most particular kind the error
// is of.
QString kindOf(const std::exception& e)
{
    // The order of the tests matters, as dynamic_cast also matches base classes. out_of_range,
    // invalid_argument and length_error derive from logic_error, and system_error and the three
    // arithmetic kinds derive from runtime_error, so each base has to come after them.
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Nedostatok pamäte");
    if (dynamic_cast<const std::out_of_range*>(&e))
        return QStringLiteral("Údaj mimo povoleného rozsahu");
    if (dynamic_cast<const std::invalid_argument*>(&e))
        return QStringLiteral("Neplatný údaj");
    if (dynamic_cast<const std::length_error*>(&e))
        return QStringLiteral("Príliš dlhý údaj");
    if (dynamic_cast<const std::logic_error*>(&e))
        return QStringLiteral("Vnútorná chyba programu");
    if (dynamic_cast<const std::system_error*>(&e))
        return QStringLiteral("Chyba operačného systému");
    if (dynamic_cast<const std::range_error*>(&e) || dynamic_cast<const std::overflow_error*>(&e)
        || dynamic_cast<const std::underflow_error*>(&e))
        return QStringLiteral("Výsledok výpočtu mimo rozsahu");
    if (dynamic_cast<const std::runtime_error*>(&e))
        return QStringLiteral("Chyba počas behu programu");
    // Reached by classes that derive from std::exception directly, such as std::bad_cast.
    return QStringLiteral("Vnútorná chyba programu");
}

} // namespace

QString exceptionText(const QString& className, const QString& message, const QString& senderName,
                      const QString& versionLine)
{
    return QStringLiteral("Typ (ClassName):\t") + className + QStringLiteral("\nSpráva:\t\t") + message
           + QStringLiteral("\nVýnimku vyvolal:\t") + senderName + QStringLiteral("\n") + versionLine;
}

ErrorDescription describe(const std::exception_ptr& error)
{
    ErrorDescription d{QStringLiteral("Unknown"), QStringLiteral("Neznáma chyba."), QStringLiteral("Neznáma chyba")};
    if (!error)
        return d;
    // An exception_ptr can't be inspected directly, so the error is thrown again here to learn its
    // dynamic type.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        d.className = demangled(typeid(e).name());
        d.message = QString::fromUtf8(e.what());
        d.kind = kindOf(e);
    } catch (...) {
        // Anything not derived from std::exception, such as a thrown int, has no what(). Only the
        // class name is replaced; message and kind keep their defaults.
        if (const std::type_info* t = abi::__cxa_current_exception_type())
            d.className = demangled(t->name());
    }
    return d;
}

QString reportText(const QString& email, const QStringList& descriptionLines, const QStringList& errorLines)
{
    QString r = QStringLiteral("Hlásenie o chybe") + kRule;
    r += QStringLiteral("\ne-mail: ") + email;
    r += QStringLiteral("\n\nPopis chyby:") + kRule;
    for (const QString& line : descriptionLines)
        r += QLatin1Char('\n') + line;
    r += QStringLiteral("\n\nChybové hlásenie:") + kRule;
    for (const QString& line : errorLines)
        r += QLatin1Char('\n') + line;
    r += QStringLiteral("\n\n");
    return r;
}

QString wireMessage(const QString& report, const QStringList& logLines)
{
    QString joined = report;
    for (const QString& line : logLines)
        joined += QLatin1Char('\n') + line;
    QString out;
    out.reserve(joined.size() + joined.size() / 8);
    // "a", line feed, tab, "b" becomes "a-br--br-- b".
    for (const QChar c : joined) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("-br-");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("-br-- ");
        else
            out += c;
    }
    return out;
}

bool hasEmail(const QString& email)
{
    return !email.isEmpty() && email != QLatin1String("@");
}

QByteArray sendBody(const QString& email, const QString& message)
{
    // Encoding each value separately keeps an "&" or "=" typed by the user from being read as a
    // field separator.
    QByteArray body = "bugStep=send";
    if (hasEmail(email))
        body += "&email=" + QUrl::toPercentEncoding(email);
    body += "&message=" + QUrl::toPercentEncoding(message);
    return body;
}

QByteArray savedFileText(const QString& report, const QStringList& logLines)
{
    QByteArray out = report.toUtf8() + " \n";
    for (const QString& line : logLines)
        out += line.toUtf8() + " \n";
    return out;
}

QString scrub(const QString& text, const QStringList& secrets)
{
    QString out = text;
    // An empty secret is skipped because replacing an empty string would put asterisks between all
    // the characters.
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            out.replace(secret, QStringLiteral("***"));
    // An address keeps its scheme, host and path; its query and fragment go.
    static const QRegularExpression query(QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.\-]*://[^\s?#"'<>]*)[?#][^\s"'<>]*)"));
    out.replace(query, QStringLiteral("\\1"));
    static const QRegularExpression secretPair(
        QStringLiteral(R"((\b(?:heslo|password|passwd|pwd|pass|token|pin|secret)\s*[=:]\s*)[^\s&;,]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // "pin: 1234, ok" becomes "pin: ***, ok": the key and separator are kept, and the value ends
    // at white space, "&", ";" or a comma.
    out.replace(secretPair, QStringLiteral("\\1***"));
    return out;
}

QStringList scrub(const QStringList& lines, const QStringList& secrets)
{
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines)
        out << scrub(line, secrets);
    return out;
}

} // namespace errorreport
