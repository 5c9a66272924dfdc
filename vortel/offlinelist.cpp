/*
 * Keeps payment orders in a vector whose entries pair an order with an optional hand-over mark,
 * and converts amounts, dates and day counts between typed text and stored form. Changes made by
 * index test the range first and report false without touching the list. Sums are built in whole
 * cents through amountCents, and amountFromText uses the same conversion to prove that a float
 * gives back what was typed.
 */
#include "vortel/offlinelist.h"

#include "common/text/numfmt.h"
#include "vortel/paymentwire.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

namespace vortel {

int64_t amountCents(float suma)
{
    // The amount as it was typed, not the float's binary neighbour of it.
    const double cents = numfmt::shortestDecimal(suma) * 100.0;
    // Infinity, NaN and huge values count as 0. The bound lies just under 2^53, so the cents are
    // still exact in a double and fit int64_t.
    if (!std::isfinite(cents) || std::fabs(cents) > 9.0e15)
        return 0;
    // 0.29 * 100 comes out as 28.999999999999996 in a double; rounding gives 29 where a plain cast
    // would give 28.
    return int64_t(std::llround(cents));
}

void TOfflineList::add(const TPlatbaData& order) { entries_.push_back({order, std::nullopt}); }

void TOfflineList::add(TPlatbaData&& order) { entries_.push_back({std::move(order), std::nullopt}); }

bool TOfflineList::replace(int index, const TPlatbaData& order)
{
    if (!isIndex(index))
        return false;
    Entry& entry = entries_[std::size_t(index)];
    // The two kept texts are taken from the old order before the assignment at the end overwrites
    // it.
    TPlatbaData updated = order;
    updated.Klient = entry.order.Klient;
    updated.Doklad = entry.order.Doklad;
    entry.order = updated;
    return true;
}

bool TOfflineList::remove(int index)
{
    if (!isIndex(index))
        return false;
    // Later entries move down by one together with their marks, so an index past this one that a
    // caller still holds is stale.
    entries_.erase(entries_.begin() + index);
    return true;
}

bool TOfflineList::mark(int index, const THandOverMark& mark)
{
    if (!isIndex(index))
        return false;
    entries_[std::size_t(index)].handedOver = mark;
    return true;
}

bool TOfflineList::unmark(int index)
{
    if (!isIndex(index))
        return false;
    entries_[std::size_t(index)].handedOver.reset();
    return true;
}

int TOfflineList::markedCount() const
{
    int n = 0;
    for (const Entry& entry : entries_)
        n += entry.handedOver ? 1 : 0;
    return n;
}

TOfflineList TOfflineList::marked() const
{
    // Lost marks stay behind with this list; the result starts without them.
    TOfflineList out;
    for (const Entry& entry : entries_)
        if (entry.handedOver)
            out.add(entry.order);
    return out;
}

TOfflineList TOfflineList::unmarked() const
{
    TOfflineList out;
    for (const Entry& entry : entries_)
        if (!entry.handedOver)
            out.add(entry.order);
    return out;
}

bool TOfflineList::sameOrders(const TOfflineList& other) const
{
    // Giving both ends makes lists of different length unequal instead of reading past the shorter
    // one.
    return std::equal(entries_.begin(), entries_.end(), other.entries_.begin(), other.entries_.end(),
                      [](const Entry& a, const Entry& b) { return a.order == b.order; });
}

std::vector<TCurrencyTotal> TOfflineList::totals() const
{
    std::vector<TCurrencyTotal> out;
    for (const Entry& entry : entries_) {
        auto it = std::find_if(out.begin(), out.end(),
                               [&](const TCurrencyTotal& t) { return t.currency == entry.order.Mena; });
        // The iterator returned by insert has to be used from here on, because growing the vector
        // invalidates the old one.
        if (it == out.end())
            it = out.insert(out.end(), {entry.order.Mena, 0});
        it->cents += amountCents(entry.order.Suma);
    }
    return out;
}

QString TOfflineList::totalsText() const
{
    const std::vector<TCurrencyTotal> sums = totals();
    if (sums.empty())
        return numfmt::formatFloat(QStringLiteral("0.00"), 0.0) + QStringLiteral(" EUR");
    QStringList parts;
    for (const TCurrencyTotal& total : sums) {
        QString part = numfmt::formatFloat(QStringLiteral("0.00"), double(total.cents) / 100.0);
        // Orders without a currency form a total of their own, shown as a bare number.
        if (!total.currency.isEmpty())
            part += QLatin1Char(' ') + total.currency;
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

QString valueDateText(const QDate& date) { return date.toString(QStringLiteral("d.M.yyyy")); }

QDate valueDateFromText(const QString& text)
{
    // The \2 demands the same separator twice: "15/1/2026" matches, "15.1/2026" does not. Only
    // digit counts are tested here, so "31.2.2026" matches too and becomes an invalid QDate at the
    // end.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})\\s*([./-])\\s*(\\d{1,2})\\s*\\2\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return QDate();
    // outside the reader: the date in an order file's name
    return QDate(match.captured(4).toInt(), match.captured(3).toInt(), match.captured(1).toInt());
}

std::optional<float> amountFromText(const QString& text)
{
    const std::optional<int64_t> cents = typedAmountCents(text);
    if (!cents)
        return std::nullopt;
    // For 30000001 cents the nearest float is 300000.0, as floats there lie 1/32 apart;
    // amountCents gives back 30000000 and the amount is refused.
    const float stored = float(double(*cents) / 100.0);
    // The file keeps a float: an amount it cannot give back to the cent
    // would go to the bank changed.
    if (amountCents(stored) != *cents)
        return std::nullopt;
    return stored;
}

std::optional<int32_t> repeatDaysFromText(const QString& text)
{
    // Blank text is refused here even though a single order may leave the field blank;
    // offlineOrderFromTyped settles that case before calling.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const numinput::Reading reading = numinput::read(text, repeatDaysLimits());
    if (!reading.ok())
        return std::nullopt;
    return int32_t(*reading.value);
}

QString badAmountMessage(const QString& typed)
{
    const QString limit = QStringLiteral("131 071,99");
    // An amount good for the bank that the list's float cannot hold to the
    // cent is over the list's limit; it is not zero or less.
    if (typedAmountCents(typed))
        return QStringLiteral("„%1“ v poli „Suma“ je viac, ako môže mať príkaz v zozname: najviac %2. Väčšiu sumu "
                              "zadajte priamo tlačidlom „Zadať platbu“.")
            .arg(typed.trimmed(), limit);
    return amountRefusedText(typed) + QStringLiteral(" Suma príkazu v zozname môže byť najviac ") + limit
         + QLatin1Char('.');
}

QString badRepeatDaysMessage()
{
    return QStringLiteral("Počet dní opakovania musí byť celé číslo (napríklad 30).");
}

} // namespace vortel
