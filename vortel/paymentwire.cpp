/*
 * Turns typed amounts and dates into the text a payment order sends, sorts the bank's reply, words
 * the messages for refused or unanswered payments, and guards against sending an order twice.
 * Amounts go from typed text through the number reader to whole cents, and from cents to wire
 * text, so no floating-point value is ever formatted. Most of the functions are stateless;
 * TSentOrderGuard alone remembers something between calls. Its queries are split into the order
 * proper and the certification method, so that the two can be compared separately.
 */
#include "vortel/paymentwire.h"

#include "vortel/replyreader.h"

#include <algorithm>
#include <cmath>

namespace vortel {

namespace {

const QString kPa = QStringLiteral("pa");

// The query without the certification method, and that method.
std::pair<TQuery, QString> splitMethod(const TQuery& query)
{
    TQuery order;
    QString method;
    for (const auto& pair : query) {
        if (pair.first == kPa)
            method = pair.second;
        else
            order.append(pair);
    }
    return {order, method};
}

} // namespace

numinput::Limits orderAmountLimits()
{
    numinput::Limits limits;
    limits.decimals = 2;
    limits.integerDigits = 9;
    limits.aboveZero = true;
    limits.empty = 0.0;
    return limits;
}

// Three digits without decimals put the largest value at 999; zero is not ruled out here, unlike
// in an order's amount.
numinput::Limits repeatDaysLimits()
{
    numinput::Limits limits;
    limits.decimals = 0;
    limits.integerDigits = 3;
    limits.empty = 0.0;
    return limits;
}

// Rounds instead of truncating, because binary fractions fall short: 1.15 * 100.0 gives
// 114.99999999999999, which a plain cast would make 114 and llround makes 115. The largest order
// amount is 99 999 999 999 cents, too many for 32 bits.
int64_t amountToCents(double amount)
{
    return int64_t(std::llround(amount * 100.0));
}

std::optional<int64_t> typedAmountCents(const QString& text)
{
    // Tested before reading, since the limits give an empty field the value 0.0 and it should
    // count as nothing typed.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const numinput::Reading reading = numinput::read(text, orderAmountLimits());
    if (!reading.ok())
        return std::nullopt;
    const int64_t cents = amountToCents(*reading.value);
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

// Meant for a text already refused. Emptiness is decided here, not by the reader, for the same
// reason as in typedAmountCents().
QString amountRefusedText(const QString& typed)
{
    const numinput::Limits limits = orderAmountLimits();
    const numinput::Problem problem =
        typed.trimmed().isEmpty() ? numinput::Problem::Empty : numinput::read(typed, limits).problem;
    // A text the reader accepts has no problem to name, so the refusal is put down to the amount
    // not being above zero.
    const numinput::Problem told = problem == numinput::Problem::None ? numinput::Problem::NotAboveZero : problem;
    return numinput::refusal(QStringLiteral("Suma"), typed, limits, told) + amountRefusalNote(told);
}

QString amountRefusalNote(numinput::Problem problem)
{
    // "-2.500" is refused for its sign before its point is looked at: the
    // example says how it is written all the same.
    if (problem != numinput::Problem::Negative && problem != numinput::Problem::NotAboveZero)
        return {};
    // Starts with a space because it is appended directly to the refusal's sentence.
    return QStringLiteral(" Zadajte sumu na úhradu bez znamienka, bez bodky medzi tisícmi a s desatinnými miestami za "
                          "čiarkou, napríklad 2500, 1 000,50 alebo 2,50.");
}

// Works on integers alone, so the point doesn't depend on the locale. The remainder is padded to
// two digits: 5 cents give "0.05", and 123450 give "1234.50".
QString wireAmount(int64_t cents)
{
    return QString::number(cents / 100) + QLatin1Char('.')
         + QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

QString wireDate(const QDate& date)
{
    return QString::number(date.day()) + QLatin1Char('.') + QString::number(date.month()) + QLatin1Char('.')
         + QString::number(date.year());
}

QString itemCode(const QString& item, int count)
{
    // A text shorter than count comes back whole.
    return item.left(count);
}

// The first match wins, so a reply holding both an error and a confirmation counts as an error.
// When nothing matches, kind keeps its default Unrecognised and text stays empty, leaving the
// wording to the caller.
TOrderReply readOrderReply(QStringView reply, const QString& confirmation, const QString& toCertify)
{
    TOrderReply out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TOrderReply::Error;
        out.text = ReplyErrorText(reply);
    } else if (ReplyHasElement(confirmation, reply)) {
        out.kind = TOrderReply::Confirmed;
        out.text = PaymentResultText(confirmation, reply);
    } else if (ReplyHasElement(toCertify, reply)) {
        out.kind = TOrderReply::ToCertify;
        out.certif = readCertificationFields(reply);
    }
    return out;
}

QString unrecognisedOrderReplyText()
{
    return QStringLiteral("Banka na zadanie platby neodpovedala očakávaným spôsobom, platba však mohla byť "
                          "vykonaná. Pred opakovaním ju overte na stránke \u201EPríkazy EB\u201C alebo v obratoch "
                          "účtu.");
}

QString unknownOutcomeText(const QString& error)
{
    const QString advice = QStringLiteral(", platba však mohla byť vykonaná. Pred opakovaním ju overte na stránke "
                                          "\u201EPríkazy EB\u201C alebo v obratoch účtu.");
    if (error.isEmpty())
        return QStringLiteral("Odpoveď banky na požiadavku sa nedá prečítať") + advice;
    // The transport's error goes last because its length is not known here.
    return QStringLiteral("Banka na požiadavku neodpovedala") + advice + QStringLiteral(" Komunikačná chyba: ") + error;
}

QString refusedAfterLostReplyText(const QString& refusal, TUnanswered how)
{
    // Anything but Unreadable gets the wording for a missing reply. Both begin with a space, as
    // reasonWithAdvice() adds none between the two parts.
    const QString what = how == TUnanswered::Unreadable
                             ? QStringLiteral(" Odpoveď banky na predchádzajúcu certifikáciu sa nedala prečítať")
                             : QStringLiteral(" Na predchádzajúcu certifikáciu banka neodpovedala");
    const QString advice = what + QStringLiteral(": platba mohla byť vykonaná už vtedy. Overte ju na stránke "
                                                 "\u201EPríkazy EB\u201C alebo v obratoch účtu.");
    return reasonWithAdvice(refusal, advice);
}

QString closeWithUnansweredPaymentQuestion(TUnanswered how)
{
    // In place of "Platba čaká na certifikačný kód. Bez certifikácie ju
    // banka nevykoná.": after a certification left unanswered the bank may
    // have carried the payment out, and the person is told where to see it.
    const QString what = how == TUnanswered::Unreadable
                             ? QStringLiteral("POZOR !!! Odpoveď banky na certifikáciu platby sa nedala prečítať")
                             : QStringLiteral("POZOR !!! Na certifikáciu platby banka neodpovedala");
    return what + QStringLiteral(": platba mohla byť vykonaná. Overte ju na stránke \u201EPríkazy EB\u201C alebo v "
                                 "obratoch účtu. Naozaj chcete okno databankingu zatvoriť?");
}

QString reasonWithAdvice(const QString& reason, const QString& advice)
{
    // The bank's text often ends without a full stop; the advice is a
    // sentence of its own.
    QString told = reason.trimmed();
    static const QString kEnds = QStringLiteral(".!?\u2026");
    // The emptiness test must come first, as back() needs at least one character. "Zamietnuté"
    // gains a full stop, while "Zamietnuté!" stays as it is.
    if (!told.isEmpty() && !kEnds.contains(told.back()))
        told += QLatin1Char('.');
    return told + advice;
}

// An order that differs in anything but its method may go. For the same order, confirmation blocks
// it whatever the method; while unconfirmed, it is blocked with the method already used and
// allowed with another.
bool TSentOrderGuard::mayBeSent(const TQuery& query) const
{
    if (!set_)
        return true;
    const auto [order, method] = splitMethod(query);
    if (order != order_)
        return true;
    return !confirmed_ && method != method_;
}

// Ignores the method, so a confirmed order counts as done even if the query now names another one.
bool TSentOrderGuard::isDone(const TQuery& query) const
{
    return set_ && confirmed_ && splitMethod(query).first == order_;
}

// Overwrites what was remembered, so just the latest order is guarded: after A and then B are
// taken, A may be sent again. Call it once the bank has taken the order, with confirmed false
// while certification is pending.
void TSentOrderGuard::taken(const TQuery& query, bool confirmed)
{
    std::tie(order_, method_) = splitMethod(query);
    confirmed_ = confirmed;
    set_ = true;
}

// A fresh guard has set_ false, which makes mayBeSent() accept any query and isDone() answer
// false.
void TSentOrderGuard::clear()
{
    *this = TSentOrderGuard();
}

QString alreadySentText()
{
    return QStringLiteral("Tento príkaz už bol banke odoslaný. Skontrolujte ho v zozname príkazov; ďalší príkaz "
                          "zadajte po zmene jeho údajov alebo po stlačení \u201EVymazať\u201C.");
}

} // namespace vortel
