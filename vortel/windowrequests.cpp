/*
 * Turns the window's login and filter into ordered queries for the bank, and the bank's replies
 * into texts the window can show. The turnover query comes from the shared turnoverQuery and is
 * then altered in one value. Row texts pack several lines into one string with "#", which
 * SplitCellText takes apart again. No function here keeps state between calls.
 */
#include "vortel/windowrequests.h"

#include "vortel/codelists.h"
#include "vortel/replyreader.h"
#include "vortel/turnoverexport.h"
#include "common/text/bankamount.h"

#include "common/model/tgetobratysetup.h"
#include "common/time/tdatetime.h"

namespace vortel {

TQuery loginQuery(const QString& clientId, const QString& secret, TLoginMethod method)
{
    if (method == TLoginMethod::None)
        return {};
    const bool eok = method == TLoginMethod::Eok;
    // The secret fills just one of two fields, and the other still goes out empty: Eok sends tap 1
    // with the secret in autc, Password sends tap 2 with it in pwd.
    return {{QStringLiteral("user_id"), clientId},
            {QStringLiteral("tap"), eok ? QStringLiteral("1") : QStringLiteral("2")},
            {QStringLiteral("autc"), eok ? secret : QString()},
            {QStringLiteral("ac"), QString()},
            {QStringLiteral("pwd"), eok ? QString() : secret},
            {QStringLiteral("lng2"), QStringLiteral("sk")}};
}

TLoginReply readLoginReply(QStringView reply)
{
    TLoginReply out;
    // Tested before the result, so a reply that carries both elements counts as refused.
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TLoginReply::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    if (!ReplyHasElement(QStringLiteral("result"), reply))
        return out;
    out.kind = TLoginReply::Accepted;
    const QString login = QStringLiteral("reply-login");
    const QString title = ElementText(login, QStringLiteral("title"), reply);
    // Title, name and surname are joined by single spaces, and without a title no leading space
    // remains.
    out.clientName = (title.isEmpty() ? QString() : title + QLatin1Char(' '))
                   + ElementText(login, QStringLiteral("name"), reply) + QLatin1Char(' ')
                   + ElementText(login, QStringLiteral("surname"), reply);
    return out;
}

TQuery windowTurnoverQuery(const TTurnoverFilter& f)
{
    using T = TGetObratySetup;
    TGetObratySetup setup;
    setup.datumOd = tdate::fromQDate(f.from);
    setup.datumDo = tdate::fromQDate(f.to);
    setup.texty[T::CounterPrefix] = f.counterPrefix;
    setup.texty[T::CounterNumber] = f.counterNumber;
    setup.texty[T::CounterBank] = f.counterBank;
    setup.texty[T::Vs] = f.vs;
    setup.texty[T::Ks] = f.ks;
    setup.texty[T::Ss] = f.ss;
    // Filled by position, so this order has to match the one turnoverQuery reads volby in.
    setup.volby = {f.fees, f.cards, f.ebOrders, f.others, f.credits, f.debits, f.foreign, f.domestic, f.priority};
    setup.mena = f.currency;
    // The window asks by the amounts' sign where the exports ask for none:
    // otherwise the two requests are the same.
    TQuery query = turnoverQuery(setup);
    // Changing the value in place keeps the query's order.
    for (auto& [key, value] : query)
        if (key == QLatin1String("no_s_amounts"))
            value = QStringLiteral("amntgt");
    return query;
}

TTurnoverCells turnoverCells(QStringView turnover)
{
    auto field = [turnover](const char* name) { return childText(turnover, QLatin1String(name)); };
    TTurnoverCells cells;
    cells[0] = field("maturity-date") + QLatin1Char('#') + field("trans-date") + QLatin1Char('#') + field("statement");
    cells[1] = bankamount::shown(field("amount")) + QLatin1Char(' ') + field("currency");
    cells[2] = field("counter-prefix") + QLatin1Char('-') + field("counter-account") + QLatin1Char('/')
             + field("counter-bank") + QLatin1Char('#') + field("counter-name") + QLatin1Char('#')
             + TurnoverKindText(field("type"));
    QString description = field("storno") == QLatin1String("1") ? QStringLiteral("STORNO - ") : QString();
    description += field("description");
    const QString note = field("note");
    if (!note.isEmpty())
        description += QStringLiteral(" / ") + note;
    const QString symbols = QStringLiteral("VS: ") + field("variable-symb") + QStringLiteral("  SS: ")
                          + field("spec-symb") + QStringLiteral("  KS: ") + field("constant-symb");
    // The cut comes before the stripping, so a shown message can be shorter than 255 characters
    // even when the original was longer.
    const QString first = StripControlChars(field("message1").left(255));
    const QString second = StripControlChars(field("message2").left(255));
    // With one message empty, plain joining yields the other without a stray slash.
    const QString messages = !first.isEmpty() && !second.isEmpty() ? first + QStringLiteral(" / ") + second
                                                                   : first + second;
    cells[3] = description + QLatin1Char('#') + symbols + QLatin1Char('#') + messages;
    return cells;
}

std::pair<QString, QString> SplitCellText(const QString& text, const QString& separator)
{
    // Only the first separator cuts: "a#b#c" gives "a" and "b#c", so splitting the rest again
    // yields the third line.
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return {text, QString()};
    return {text.left(at), text.mid(at + separator.size())};
}

} // namespace vortel
