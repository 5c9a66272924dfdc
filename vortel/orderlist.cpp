/*
 * Translates between the orders page and the bank's codes and markup. Filter texts chosen from the
 * item lists are turned back into codes for the query; in the other direction, a reply is first
 * classed as refused, unrecognised or a list, and each order element of a list then becomes a grid
 * row. The functions keep no state between calls, and missing fields or codes end up as dashes,
 * empty texts or -1 instead of stopping the reading.
 */
#include "vortel/orderlist.h"

#include "vortel/codelists.h"
#include "vortel/replyreader.h"
#include "vortel/turnoverexport.h"
#include "common/text/bankamount.h"

namespace vortel {

namespace {

const QString kAll = QStringLiteral("Všetko");

// A code as the bank writes it; -1 when it is no whole number.
int codeOf(const QString& text)
{
    // Empty text fails the conversion as well, so a missing element gives -1, which matches no
    // state tested in orderRow.
    bool ok = false;
    const int value = text.toInt(&ok); // outside the reader: a code in the bank's reply
    return ok ? value : -1;
}

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString codeText(int code)
{
    // Turns a negative code into an empty query value, which leaves that filter unset.
    return code < 0 ? QString() : QString::number(code);
}

} // namespace

QStringList orderTypeItems()
{
    QStringList items{kAll};
    // Codes without a text are skipped, so an item's position does not give its code;
    // orderListQuery looks the code up by text instead.
    for (int code = 101; code <= 141; ++code)
        if (const QString text = TransactionTypeText(code); !text.isEmpty())
            items.append(text);
    return items;
}

QStringList orderStateItems()
{
    QStringList items{kAll};
    for (int code = 101; code <= 115; ++code)
        if (const QString text = OrderStateText(code); !text.isEmpty())
            items.append(text);
    return items;
}

TQuery orderListQuery(const TOrderFilter& f)
{
    // The filter has no amount fields, so both limits go out empty together with the fixed
    // "amntnone".
    return {
        {QStringLiteral("tbp_f_od"), regionalQueryDate(f.from)},
        {QStringLiteral("tbp_f_do"), regionalQueryDate(f.to)},
        {QStringLiteral("tbp_s_how_much"), QStringLiteral("showall")},
        {QStringLiteral("tbp_f_predcislo"), f.counterPrefix},
        {QStringLiteral("tbp_f_cislo"), f.counterNumber},
        {QStringLiteral("tbp_f_banka"), f.counterBank},
        {QStringLiteral("tbp_f_vs"), f.vs},
        {QStringLiteral("tbp_f_ks"), f.ks},
        {QStringLiteral("tbp_f_ss"), f.ss},
        {QStringLiteral("tbp_f_amount1"), QString()},
        {QStringLiteral("tbp_f_amount2"), QString()},
        {QStringLiteral("tbp_s_amounts"), QStringLiteral("amntnone")},
        {QStringLiteral("tbp_s_type"), codeText(TransactionTypeCode(f.typeText))},
        {QStringLiteral("dir"), QString()},
        {QStringLiteral("currency"), f.currency},
        {QStringLiteral("tbp_s_status"), codeText(OrderStateCode(f.stateText))},
        {QStringLiteral("view_type"), QStringLiteral("1")},
        {QStringLiteral("sum_sign_id"), f.batchId},
    };
}

TOrderRow orderRow(QStringView order)
{
    auto field = [order](const char* name) { return childText(order, QLatin1String(name)); };
    // The "#" parts the lines within a cell: an order with ID 5 and no sum-id ends its first cell
    // in " #5 / -".
    const QString lineBreak = QStringLiteral(" #");
    const int type = codeOf(field("type"));
    const int state = codeOf(field("status"));
    TOrderRow row;
    row.signable = state == 101 || state == 115;
    row.cells[0] = field("maturity-date") + lineBreak + field("trans-date") + lineBreak + orDash(field("id"))
                 + QStringLiteral(" / ") + orDash(field("sum-id"));
    row.cells[1] = bankamount::shown(field("amount")) + QLatin1Char(' ') + field("currency");
    row.cells[2] = TransactionTypeText(type) + lineBreak + OrderStateText(state) + lineBreak
                 + ProcessTypeText(codeOf(field("process-type")));
    // The separators stay even when a part is empty: no prefix, account 123 and bank 0900 give
    // "-123/0900".
    row.cells[3] = field("counter-prefix") + QLatin1Char('-') + field("counter-account") + QLatin1Char('/')
                 + field("counter-bank") + lineBreak + field("counter-name") + lineBreak
                 + orDash(field("repeat-day")) + QStringLiteral(" / ")
                 + (field("sign") == QLatin1String("1") ? QStringLiteral("Áno") : QStringLiteral("Nie"));
    row.cells[4] = field("note") + QStringLiteral("#VS: ") + field("variable-symb") + QStringLiteral("  SS: ")
                 + field("spec-symb") + QStringLiteral("  KS: ") + field("constant-symb");
    // The record takes the item and ID as read, without the dash shown in the cells, because these
    // values go back to the bank.
    row.record.item = field("item");
    row.record.type = QString::number(type);
    row.record.id = field("id");
    return row;
}

TOrderListReply readOrderList(QStringView reply)
{
    TOrderListReply out;
    // Tested before the orders, so a reply holding both elements counts as refused and yields no
    // rows.
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TOrderListReply::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    // The kind is still Unrecognised here, which keeps a reply of another shape apart from an
    // empty list of orders.
    if (!ReplyHasElement(QStringLiteral("orders"), reply))
        return out;
    out.kind = TOrderListReply::Orders;
    for (QStringView order : itemsOf(reply, QStringLiteral("orders"), QStringLiteral("order"), &out.whole))
        out.rows.append(orderRow(order));
    return out;
}

QString markedOrderId(const TPodpisInfo& record)
{
    return orDash(record.id);
}

} // namespace vortel
