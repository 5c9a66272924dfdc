/*
 * Turns one owner's payment account into grid rows and ready label texts, and provides the owner
 * lookup and flat stepping around it. compute first fixes the months that are due, then makes one
 * pass over twelve months that both fills the grid and adds up the payments. Prescribed amounts
 * and the earlier billing come next, and the label texts last because they are formatted from
 * those sums. The functions keep no state between calls and leave the lists they are given
 * unchanged.
 */
#include "penvo/accountoverview.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/pltext.h"
#include "common/model/typx.h"
#include "common/text/amountnoise.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <algorithm>
#include <cmath>

namespace accountoverview {

namespace {

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Column 0 is left alone because compute writes the month name there, on a row of its own. A '#'
// after the running number marks a 13th payment, for example "4#".
void writePaymentRow(Row& row, int number, const PlatbaLine& line, bool thirteenth)
{
    row[1] = QString::number(number) + (thirteenth ? QStringLiteral("#") : QString());
    row[2] = tdate::format(line.datum, QStringLiteral("dd.MM.yyyy"));
    row[3] = numfmt::formatFloat(QStringLiteral("0.00"), line.suma);
    row[4] = line.popis;
}

} // namespace

QString ownerEntry(int associationCode, const Najomnik& owner)
{
    // The widths are minimums, so longer numbers are not cut: code 1, id 12 and idPor 3 give
    // "01-000012-003 " and the surname.
    return twoDigits(associationCode) + QLatin1Char('-')
        + QStringLiteral("%1").arg(owner.id, 6, 10, QLatin1Char('0')) + QLatin1Char('-')
        + QStringLiteral("%1").arg(owner.idPor, 3, 10, QLatin1Char('0')) + QLatin1Char(' ') + owner.priezvisko;
}

std::vector<int> ownersOfFlat(int flatNumber, const NajomnikList& owners)
{
    std::vector<int> found;
    for (int i = 0; i < owners.Count(); ++i)
        if (owners.Items(i)->cisloBytu == flatNumber)
            found.push_back(i);
    return found;
}

int ownerOfEntry(const QString& entry, int associationCode, const NajomnikList& owners)
{
    // The entry is not parsed; each owner's line is built again and compared whole. The
    // association code must therefore be the one the entry was made with.
    for (int i = 0; i < owners.Count(); ++i)
        if (ownerEntry(associationCode, *owners.Items(i)) == entry)
            return i;
    return -1;
}

int nextFlatNumber(int current, const NajomnikList& owners)
{
    int highest = 0;
    int lowest = 5000;
    for (int i = 0; i < owners.Count(); ++i) {
        highest = std::max(highest, int(owners.Items(i)->cisloBytu));
        lowest = std::min(lowest, int(owners.Items(i)->cisloBytu));
    }
    // With flats 3 and 12, stepping from 12 gives 13, which is above the highest, so 3 is
    // returned; stepping from 5 gives 6 even if no flat has it. In an empty list the starting
    // value 5000 comes back for any current number from 0 up.
    return current + 1 > highest ? lowest : current + 1;
}

int previousFlatNumber(int current, const NajomnikList& owners)
{
    if (current != 1)
        return current - 1;
    int highest = 0;
    for (int i = 0; i < owners.Count(); ++i)
        highest = std::max(highest, int(owners.Items(i)->cisloBytu));
    // An empty list gives 0 here.
    return highest;
}

QString amountLabel(double amount, const QString& currency)
{
    return numfmt::formatFloat(QStringLiteral("0.00"), amount) + QLatin1Char(' ') + currency;
}

Overview compute(int ownerIndex, const NajomnikList& owners, const PlatbaList& accounts,
                 const PredpisList& billings, const TYpx& ypx, const TPlText& paymentTexts, double today)
{
    Overview v;
    // A bad index returns an overview with no rows and empty labels.
    if (ownerIndex < 0 || ownerIndex >= owners.Count())
        return v;
    const Najomnik& owner = *owners.Items(ownerIndex);
    // The accounts stand at the owners' indexes; the owner's own position
    // field may be stale or unset, so it is not trusted here.
    const Platba* account = ownerIndex < accounts.Count() ? accounts.Items(ownerIndex) : nullptr;
    const int year = ypx.rok;

    v.firstMonth = tdate::monthWithinYear(owner.prihlasenyOd, year);
    v.lastMonth = tdate::monthWithinYear(today, year);
    // Months after the move-out are not due, nor are months after today.
    if (owner.odhlasenyK != tdate::kNoDate)
        v.lastMonth = std::min(v.lastMonth, tdate::monthWithinYear(owner.odhlasenyK, year));

    // The grid starts with one empty row, which January's name fills.
    v.rows.emplace_back();
    // The running number goes on through the whole year and is shared by both kinds of payment.
    int number = 0;
    for (int m = 1; m <= 12; ++m) {
        if (m > 1)
            v.rows.emplace_back();
        v.rows.back()[0] = tdate::monthName(m);
        v.rows.emplace_back();
        bool written = false;
        // The row already added under the month name takes the first payment, and only later ones
        // add rows: two payments make three rows with the name, none makes two. The reference
        // holds only until the next row is added, so it is filled at once.
        auto next = [&]() -> Row& {
            if (written)
                v.rows.emplace_back();
            written = true;
            return v.rows.back();
        };
        if (account) {
            for (const PlatbaLine& line : account->platby) {
                if (line.mesiac != m)
                    continue;
                writePaymentRow(next(), ++number, line, false);
                if (IsVyuctText(line.popis, paymentTexts))
                    v.settled += line.suma;
                else
                    v.received += line.suma;
            }
            // 13th payments are listed but enter neither sum.
            for (const PlatbaLine& line : account->platby13)
                if (line.mesiac == m)
                    writePaymentRow(next(), ++number, line, true);
        }
        if (!written)
            v.rows.back()[4] = QStringLiteral("Žiadne platby");
    }
    // If the last month lies before the first, nothing is added and the prescribed sum stays zero.
    if (account)
        for (int m = v.firstMonth; m <= v.lastMonth; ++m)
            v.prescribed += account->mesiace[std::size_t(m - 1)].predpis;

    // The year goes in as a negative number, 2005 giving -2004. The balance's sign is then turned
    // so that an arrear is positive; no billing found counts as zero.
    const int b = RetVyuctIndex(ownerIndex, 1.0 - double(year), &owners, &billings);
    v.billing = b >= 0 ? -billings.Items(b)->zostatok : 0.0;

    const QString mena = ypx.getMenaText();
    v.period = QStringLiteral("Aktuálne obdobie: ") + twoDigits(v.firstMonth) + QStringLiteral(" - ")
        + twoDigits(v.lastMonth) + QLatin1Char('/') + QString::number(year);
    v.najPredpis = amountLabel(v.prescribed, mena);
    v.najPrijate = amountLabel(v.received, mena);
    // Even to the cent is even: what the sums of binary amounts leave over
    // would otherwise name an overpayment or an arrear of 0,00.
    const double balance = amountnoise::clean(v.received - v.prescribed);
    v.najRozdiel = amountLabel(std::fabs(balance), mena);
    // The caption carries the direction, since the amount is shown without its sign: 950 received
    // against 1000 prescribed is an arrear of 50.
    v.najRozdielCaption = balance > 0   ? QStringLiteral("Preplatok na platbách")
                          : balance < 0 ? QStringLiteral("Nedoplatok na platbách")
                                        : QStringLiteral("Rozdiel");
    if (v.billing < 0) {
        v.vyuctCaption = QStringLiteral("Preplatok");
        v.vyuctPaidCaption = QStringLiteral("Vrátený preplatok:");
    } else if (v.billing > 0) {
        v.vyuctCaption = QStringLiteral("Nedoplatok");
        v.vyuctPaidCaption = QStringLiteral("Úhrada nedoplatku");
    } else {
        v.vyuctCaption = QStringLiteral("Vyúčtovanie");
        v.vyuctPaidCaption = QStringLiteral("Vyrovanie vyúčtovania");
    }
    v.vyuctPredpis = amountLabel(std::fabs(v.billing), mena);
    v.vyuctPrij = amountLabel(std::fabs(v.settled), mena);
    // Both values keep their signs in the subtraction: an arrear of 300 with 200 paid leaves 100,
    // and an overpayment of -300 with a refund booked as -300 leaves 0.
    v.vyuctRozdiel = amountLabel(std::fabs(v.settled - v.billing), mena);
    v.vyuctYear = QStringLiteral("Rok ") + QString::number(year - 1);
    return v;
}

} // namespace accountoverview
