/*
 * Works out the entry dialog's split from its arguments alone, keeping no state between calls:
 * what lasts is in the caller's rows, whose cells stay text. An owner's prescriptions are gathered
 * and sorted as list indexes, one is picked by the payment's day, and its shares then fill the
 * rows. The remainder is summed from the cell texts again, so amounts typed over the split count
 * in the same way.
 */
#include "kasor/entrysplit.h"
#include "common/text/numberinput.h"

#include "kasor/journalrecords.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/predpisorder.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <algorithm>
#include <cmath>

namespace entrysplit {

namespace {

// Ends the split when the passes no longer use the amount up: no row finds an item, or the shares
// come to 0 cents.
constexpr int kMaxPasses = 1000;

// A part's cell as its column took it (the grid's own text of a value, or
// one typed and read through its column); an empty one is no part (0).
double cellValue(const QString& cell)
{
    return numinput::readWritten(cell.trimmed(), numinput::anyAmount()).value.value_or(0.0);
}

// The first match wins; the pointer is into `predpis` and lasts no longer than its item lists stay
// unchanged.
const PolozkaPredpisu* itemNamed(const Predpis& predpis, const QString& nazov)
{
    for (const Group& g : predpis.skupiny)
        for (const PolozkaPredpisu& item : g.polozky)
            if (item.nazov == nazov)
                return &item;
    return nullptr;
}

} // namespace

QString ownerLine(int32_t kodYpx, const Najomnik& owner)
{
    return numfmt::formatFloat(QStringLiteral("00"), kodYpx) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000000"), owner.id) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000"), owner.idPor) + QLatin1Char(' ') + owner.priezvisko;
}

// Formats each owner and compares whole lines, so the text must come from ownerLine with the same
// `kodYpx`.
int ownerOfLine(const QString& line, int32_t kodYpx, const NajomnikList& owners)
{
    if (line.isEmpty())
        return -1;
    for (int i = 0; i < owners.Count(); ++i)
        if (ownerLine(kodYpx, *owners.Items(i)) == line)
            return i;
    return -1;
}

std::vector<int> ownerPrescriptions(uint32_t najID, uint32_t najIDpor, const PredpisList& predpisy)
{
    std::vector<int> found;
    for (int i = 0; i < predpisy.Count(); ++i)
        if (predpisy.Items(i)->id == najID && predpisy.Items(i)->idPor == najIDpor)
            found.push_back(i);
    // The last one listed that is valid by the payment's day is the
    // payment's prescription, as in the program's own month walks.
    predpisorder::sortByValidFrom(found.begin(), found.end(), predpisy);
    return found;
}

QString prescriptionLine(const Predpis& predpis, const QString& mena)
{
    return tdate::format(predpis.datum, QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
           + numfmt::formatFloat(QStringLiteral("0.00 "), predpis.celkom) + mena;
}

// Needs `indexes` in the order ownerPrescriptions gives: the loop runs on and keeps the last fit,
// so of two prescriptions valid from the same day the later listed wins. With days 1 January, 1
// March and 1 March, a payment of 15 March gives position 2.
int prescriptionOnDate(const std::vector<int>& indexes, const PredpisList& predpisy, double datum)
{
    int found = -1;
    for (int i = 0; i < int(indexes.size()); ++i)
        if (tdate::compareDays(predpisy.Items(indexes[std::size_t(i)])->datum, datum) <= 0)
            found = i;
    return found;
}

SplitOutcome splitByPrescription(std::vector<SplitRow>& rows, const TDefHlavickaDennik& def, const Predpis& predpis,
                                 double amount, bool keepTyped)
{
    // Counted in whole cents, so that shares such as 0.10 leave no crumb
    // that would start one more pass.
    qint64 left = std::llround(amount * 100.0);
    SplitOutcome out;
    out.zostatok = amount;
    if (int(rows.size()) != def.prijmyCount())
        return out;
    for (int pass = 1; pass <= kMaxPasses && left > 0; ++pass) {
        for (std::size_t r = 0; r < rows.size() && left > 0; ++r) {
            const PolozkaPredpisu* item = itemNamed(predpis, def.prijmy[r].nazov);
            if (!item)
                continue;
            SplitRow& row = rows[r];
            const qint64 cur = std::llround(cellValue(row.suma) * 100.0);
            const double share = (item->kluc >= 1 ? item->kluc : 1) * item->suma;
            const qint64 shareCents = std::llround(share * 100.0);
            // Shares 10 and 5 with 22 to split: pass 1 leaves 7, pass 2 puts it on the first row,
            // which ends at 17 marked "1!", while the second keeps 5 and "1x".
            if (keepTyped) {
                left -= cur;
            } else if (left >= shareCents) {
                // Added to the cell, as later passes put further shares on it; an amount already
                // there at the start therefore stays in the sum.
                row.suma = numfmt::floatToStr(double(cur + shareCents) / 100.0);
                left -= shareCents;
                row.znak = QString::number(pass) + QLatin1Char('x');
            } else {
                row.suma = numfmt::floatToStr(double(cur + left) / 100.0);
                left = 0;
                row.znak = QString::number(pass - 1) + QLatin1Char('!');
            }
            row.fs = QString::number(item->fs);
            row.predpis = numfmt::floatToStr(share);
        }
        if (keepTyped)
            break;
    }
    out.zostatok = double(left) / 100.0;
    return out;
}

Remainder remainder(std::vector<SplitRow>& rows, const QString& amountText)
{
    const std::optional<double> amount = numinput::readWritten(amountText.trimmed(), numinput::anyAmount()).value;
    // An empty text is tested apart, so that it is no valid amount whatever the reader returns for
    // it.
    return remainder(rows, amountText.trimmed().isEmpty() ? std::nullopt : amount);
}

Remainder remainder(std::vector<SplitRow>& rows, std::optional<double> amount)
{
    Remainder r;
    r.amountValid = amount.has_value();
    double sum = 0.0;
    for (SplitRow& row : rows) {
        if (row.suma.isEmpty())
            row.suma = QStringLiteral("0");
        sum += cellValue(row.suma);
    }
    r.zostatok = (r.amountValid ? *amount : 0.0) - sum;
    // Whole cents decide the balance: 0.30 less 0.10 and 0.20 leaves a tiny binary fraction, which
    // rounds to 0.
    r.centy = std::llround(r.zostatok * 100.0);
    return r;
}

QString amountCell(const QString& cell)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), cellValue(cell));
}

double partValue(const QString& cell)
{
    return cellValue(cell);
}

int32_t billingGroup(const QString& text)
{
    // The group chosen from the list; none is the main group.
    const numinput::Limits whole = numinput::wholeNumber(9);
    return int32_t(numinput::read(text, whole).value.value_or(1.0));
}

} // namespace entrysplit
