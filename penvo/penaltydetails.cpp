/*
 * Turns one owner's penalty cases and discount periods into rows of text, and takes edited
 * discount rows back into the settings. Nothing is kept between calls: the row texts, the settings
 * and the shared case list carry all state. A discount row starts in discountRows or
 * emptyDiscountRow, has its typed cells read by readTypedCell, is normalised by checkDiscountRow
 * and ends in storeDiscountRows. Storing periods changes no case by itself; recomputeCases
 * afterwards rebuilds the owner's cases with them, and caseGrid lays those out.
 */
#include "penvo/penaltydetails.h"

#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/typx.h"
#include "common/text/numberinput.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"

#include <algorithm>
#include <cmath>

namespace penaltydetails {

namespace {

// Both halves of the key must match. The stored halves are signed, so a stored -1 equals the owner
// key 4294967295.
bool isOwners(int idCislo, int idPor, unsigned ownerId, unsigned ownerPor)
{
    return unsigned(idCislo) == ownerId && unsigned(idPor) == ownerPor;
}

QString gridDate(double value) { return tdate::format(value, QStringLiteral("dd.MM.yyyy")); }

// Column 0 holds the mark where a case row holds its running number; isHeadingRow tells the two
// apart by that cell alone.
CaseRow heading(const QString& title)
{
    CaseRow row;
    row[0] = kHeadingMark;
    row[1] = title;
    return row;
}

CaseRow caseRow(int number, const TEvPoplOmesk& c)
{
    CaseRow row;
    row[0] = QString::number(number);
    row[1] = gridDate(c.Splatnost);
    row[2] = numfmt::floatToStr(c.SumaPredpis);
    row[3] = numfmt::floatToStr(c.SumaZaplatene);
    // Paid less prescribed, so a shortfall is negative: 100 prescribed and 60 paid shows -40.
    row[4] = numfmt::floatToStr(c.SumaZaplatene - c.SumaPredpis);
    // The sign of Vyrovnane carries the state: a negative value is a case still open, and its
    // magnitude is the day up to which the delay is counted.
    row[5] = c.Vyrovnane < 0.0 ? QStringLiteral("-") : gridDate(c.Vyrovnane);
    // Counted from DatumOd and not from the due date in column 1, because the tenure and period
    // limits can move the start of a case to a later day.
    row[6] = numfmt::floatToStr(std::fabs(c.Vyrovnane) - c.DatumOd);
    row[7] = numfmt::floatToStr(c.Sadzba);
    // Each of the three is shown to the cent, and the row must add up as it
    // is shown: "Spolu" is what the owner pays (the figure the total and the
    // owner's card add up), so it and the fee are rounded, and the discount
    // shown is what lies between the two (5,568 - 2,784 = 2,784 shows as
    // 5,57 - 2,79 = 2,78). It is never a cent further from the exact
    // discount than a rounded one would be.
    const qint64 poplatok = std::llround(c.Poplatok * 100.0);
    const qint64 spolu = std::llround(c.toPay() * 100.0);
    row[8] = numfmt::formatFloat(QStringLiteral("0.00"), double(poplatok) / 100.0);
    row[9] = numfmt::formatFloat(QStringLiteral("0.00"), double(poplatok - spolu) / 100.0);
    row[10] = numfmt::formatFloat(QStringLiteral("0.00"), double(spolu) / 100.0);
    return row;
}

} // namespace

bool isHeadingRow(const CaseRow& row) { return row[0] == kHeadingMark; }

CaseGrid caseGrid(unsigned idCislo, unsigned idPor, const TOmeskList& cases, const TYpx& ypx)
{
    CaseGrid grid;
    // Headings: the prescription title before the first advances case, the
    // billing title before the first billing case that follows one.
    int headings = 0;
    // The list holds the cases of many owners; rows follow its order, and `headings` is both the
    // stage reached and the number of heading rows already in the grid.
    for (const TEvPoplOmesk& c : cases) {
        if (!isOwners(c.IDcislo, c.IDpor, idCislo, idPor))
            continue;
        if (headings == 0 && c.Typ == 1) {
            grid.rows.push_back(heading(ypx.nadpisy[0]));
            headings = 1;
        }
        if (headings == 1 && c.Typ == 2) {
            grid.rows.push_back(heading(ypx.nadpisy[1] + QStringLiteral(" - ") + ypx.nadpisy[2]));
            headings = 2;
        }
        // Heading rows take no number: with one heading and two cases in the grid, 3 - 1 + 1
        // numbers the next case 3. Once the second heading is in, 4 - 2 + 1 still gives 3.
        grid.rows.push_back(caseRow(int(grid.rows.size()) - headings + 1, c));
        grid.total += c.toPay();
    }
    if (grid.rows.empty())
        grid.rows.emplace_back();
    return grid;
}

std::optional<QString> rateHeading(const TPoplatkyOmesk& settings, const TYpx& ypx)
{
    if (settings.DefCount() == 0)
        return std::nullopt;
    return settings.DefNastavenie(0).TypVypoctu == 1 ? ypx.getMenaText() : QStringLiteral("%");
}

std::vector<DiscountRow> discountRows(unsigned idCislo, unsigned idPor, const TPoplatkyOmesk& settings)
{
    std::vector<DiscountRow> rows;
    for (int i = 0; i < settings.NajCount(); ++i) {
        const TNajOmesk& n = settings.NajNastav(i);
        if (!isOwners(n.IDcislo, n.IDpor, idCislo, idPor))
            continue;
        DiscountRow row;
        row[1] = gridDate(n.DatumOd);
        row[2] = gridDate(n.DatumDo);
        row[3] = numfmt::floatToStr(n.ZlavaPercento);
        // The difference of the two days, so the first day is not counted in: 1 January to 31
        // January gives 30. checkDiscountRow counts the same way.
        row[4] = QString::number(tdate::wholeDay(n.DatumDo) - tdate::wholeDay(n.DatumOd));
        row[5] = QString::number(n.PlatiPre);
        rows.push_back(row);
    }
    if (rows.empty())
        rows.push_back(emptyDiscountRow());
    return rows;
}

DiscountRow emptyDiscountRow()
{
    DiscountRow row;
    row[4] = QStringLiteral("0");
    return row;
}

// The days and "applies to" are not asked for: the days are computed, and storeDiscountRows falls
// back to 1 for the other.
bool isComplete(const DiscountRow& row) { return !row[1].isEmpty() && !row[2].isEmpty() && !row[3].isEmpty(); }

// The mark stands behind the text that was typed, so it is searched for within the cell.
bool hasBadDate(const DiscountRow& row) { return row[1].contains(kBadDateMark) || row[2].contains(kBadDateMark); }

std::optional<double> readDiscountDate(const QString& text, int dataYear)
{
    // Day and month count; a year, when typed, gives way to the data year.
    const auto dayMonth = tdate::parseDayMonth(text);
    return dayMonth ? tdate::inYear(*dayMonth, dataYear) : std::nullopt;
}

// Works on the texts in place and can run repeatedly on one row: a date already marked does not
// get a second mark.
void checkDiscountRow(DiscountRow& row, int dataYear)
{
    // Indexed by grid column, so slot 0 stays unused.
    std::array<std::optional<double>, 3> dates;
    for (int c : {1, 2}) {
        QString& text = row[std::size_t(c)];
        if (text.isEmpty())
            continue;
        dates[std::size_t(c)] = readDiscountDate(text, dataYear);
        if (dates[std::size_t(c)])
            text = gridDate(*dates[std::size_t(c)]);
        else if (!text.contains(kBadDateMark))
            text += QStringLiteral(" ") + kBadDateMark;
    }
    // The days and the order need two dates; a marked one waits for its fix.
    if (dates[1] && dates[2]) {
        // Both dates already lie in the data year here, so the order is judged within that one
        // year. From 20.03. to 10.03. gives -10: the texts change places and 10 is written.
        int days = tdate::wholeDay(*dates[2]) - tdate::wholeDay(*dates[1]);
        if (days < 0) {
            std::swap(row[1], row[2]);
            days = -days;
        }
        row[4] = QString::number(days);
    }
    if (!row[3].isEmpty()) {
        const double typed = numinput::readWritten(row[3], numinput::anyAmount()).value.value_or(0.0);
        // Limits the value where readTypedCell would refuse it: 150 becomes 100, -5 becomes 0, and
        // a text that yields no value counts as 0.
        const double percent = std::clamp(typed, 0.0, 100.0);
        row[3] = numfmt::floatToStr(percent);
    }
}

namespace {

// Indexed by grid column, so the order must stay that of DiscountRow; the refusals and the list of
// missing columns take their names from here.
const QString kColumnNames[kDiscountColumns] = {
    QStringLiteral("P.č."),      QStringLiteral("Dátum Od"), QStringLiteral("Dátum Do"),
    QStringLiteral("Zľava [%]"), QStringLiteral("Dní"),      QStringLiteral("Platí pre"),
};

// Up to five decimals, as the grid shows a discount.
constexpr numinput::Limits kDiscountLimits = [] {
    numinput::Limits limits;
    limits.decimals = 5;
    // Three digits before the decimal point are needed for the maximum of 100.
    limits.integerDigits = 3;
    limits.minimum = 0.0;
    limits.maximum = 100.0;
    return limits;
}();

} // namespace

numinput::Limits discountLimits()
{
    return kDiscountLimits;
}

// Judges one cell without touching the row. A refused text comes back exactly as typed, together
// with the message; an accepted one comes back in the form the grid holds.
TypedCell readTypedCell(int column, const QString& typed, int dataYear)
{
    if (typed.trimmed().isEmpty())
        return {QString(), QString()};
    if (column == 3) {
        const numinput::Reading reading = numinput::read(typed, kDiscountLimits);
        if (!reading.ok())
            return {typed, numinput::refusal(kColumnNames[3], typed, kDiscountLimits, reading.problem)};
        return {numfmt::floatToStr(*reading.value), QString()};
    }
    // The remaining columns have no typed form to check and pass through unchanged.
    if (column != 1 && column != 2)
        return {typed, QString()};
    const std::optional<double> date = tdate::readTyped(typed, dataYear);
    if (!date)
        return {typed, tdate::typedDateRefused(typed)};
    // Stricter than readDiscountDate, which moves any year into the data year: for data of 2024, a
    // typed 5.3.2023 is refused here and not turned into 5.3.2024.
    if (tdate::toQDate(*date).year() != dataYear)
        return {typed, QStringLiteral("„%1“ v poli „%2“ nie je deň roku %3. Osobné nastavenie poplatkov platí len "
                                      "pre rok, za ktorý sú údaje.")
                           .arg(typed.trimmed(), kColumnNames[column])
                           .arg(dataYear)};
    return {gridDate(*date), QString()};
}

QStringList missingOfIncompleteRow(const DiscountRow& row)
{
    QStringList missing;
    bool any = false;
    for (int c : {1, 2, 3}) {
        if (row[std::size_t(c)].trimmed().isEmpty())
            missing << kColumnNames[c];
        else
            any = true;
    }
    // A wholly empty row gives the same empty list as a complete one, so it is dropped on storing
    // without being reported.
    return any ? missing : QStringList();
}

void storeDiscountRows(unsigned idCislo, unsigned idPor, const std::vector<DiscountRow>& rows,
                       TPoplatkyOmesk& settings)
{
    // Runs backwards because a deletion moves the later entries down; going forwards would skip
    // the entry after each deleted one.
    for (int i = settings.NajCount() - 1; i >= 0; --i)
        if (isOwners(settings.NajNastav(i).IDcislo, settings.NajNastav(i).IDpor, idCislo, idPor))
            settings.DeleteNajNastav(i);
    for (const DiscountRow& row : rows) {
        if (!isComplete(row))
            continue;
        TNajOmesk n;
        n.IDcislo = int(idCislo);
        n.IDpor = int(idPor);
        const auto from = tdate::parse(row[1]);
        const auto to = tdate::parse(row[2]);
        // A text that cannot be read as a date is stored as day 0, which is why rows with a marked
        // date have to be stopped before this point.
        n.DatumOd = from ? double(tdate::wholeDay(*from)) : 0.0;
        n.DatumDo = to ? double(tdate::wholeDay(*to)) : 0.0;
        // The discount as its cell took it through the reader.
        n.ZlavaPercento = numinput::readWritten(row[3], kDiscountLimits).value.value_or(0.0);
        const auto appliesTo = numfmt::parse(row[5]); // outside the reader: the program's own code chosen from a list
        // Zlava compares PlatiPre with the type of a case, so a row without a readable code
        // discounts only cases of type 1.
        n.PlatiPre = appliesTo ? int(std::trunc(*appliesTo)) : 1;
        // Appended at the end, so the owner's periods move behind those of the other owners while
        // keeping the grid's order among themselves.
        settings.AddNajNastav(n);
    }
}

// Besides the case list this also changes `accounts`: the computation leaves the owner's payment
// rows sorted by day.
void recomputeCases(int ownerIndex, NajomnikList* owners, PlatbaList* accounts, const PredpisList* prescriptions,
                    const PredpisList* billings, const TYpx& ypx, TOmeskList& cases,
                    const TPoplatkyOmesk& settings, const TPlText& paymentTexts, const TPlText& penaltyTexts)
{
    if (!owners || ownerIndex < 0 || ownerIndex >= owners->Count())
        return;
    const Najomnik& owner = *owners->Items(ownerIndex);
    // CalculatePenale only appends, so without this each run would double the owner's cases. It
    // comes before the check of `poplatky` so that old cases also go when no penalties are
    // charged.
    cases.DeleteOwner(owner.id, owner.idPor);
    // An association that charges no penalties keeps no cases at all.
    if (!ypx.poplatky)
        return;
    CalculatePenale(ownerIndex, TObdobieDat{}, owners, ypx, accounts, prescriptions, billings, cases, &settings,
                    paymentTexts, penaltyTexts);
}

} // namespace penaltydetails
