#include "vortel/paymentwire.h"

#include "vortel/replyreader.h"

#include <QRegularExpression>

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

std::optional<int64_t> typedAmountCents(const QString& text)
{
    static const QRegularExpression amount(
        QStringLiteral("^\\s*(\\d{1,3}(?:[ \\x{00A0}]\\d{3})+|\\d{1,13})(?:[.,](\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch m = amount.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(1);
    whole.remove(QLatin1Char(' ')).remove(QChar(0x00A0));
    if (whole.size() > 13)
        return std::nullopt;
    const int64_t cents =
        whole.toLongLong() * 100 + m.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

QString amountRefusedText(const QString& typed)
{
    return QStringLiteral("Suma \"") + typed
         + QStringLiteral("\" nie je platná suma. Zadajte kladné číslo s najviac dvomi desatinnými miestami, "
                          "napríklad 1250,50.");
}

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
    return item.left(count);
}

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
    return QStringLiteral("Banka na zadanie platby neodpovedala očakávaným spôsobom. Skontrolujte stav "
                          "príkazu v zozname príkazov skôr, než ho zadáte znova.");
}

bool TSentOrderGuard::mayBeSent(const TQuery& query) const
{
    if (!set_)
        return true;
    const auto [order, method] = splitMethod(query);
    if (order != order_)
        return true;
    return !confirmed_ && method != method_;
}

void TSentOrderGuard::taken(const TQuery& query, bool confirmed)
{
    std::tie(order_, method_) = splitMethod(query);
    confirmed_ = confirmed;
    set_ = true;
}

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
