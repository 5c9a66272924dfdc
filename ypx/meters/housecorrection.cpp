/*
 * Spreads a corrected house consumption over the flats as extra billing rows, and finds or removes
 * such rows. A correction row is known by its kind: 10 times the medium for a manual one, one more
 * for an automatic one. distribute first removes the old automatic rows, takes the flats' sums
 * again, adds the new rows and only then prices the flats touched, and each step relies on the one
 * before. All of it changes the model's water items directly.
 */
#include "ypx/meters/housecorrection.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "ypx/meters/waterrecompute.h"

#include <algorithm>
#include <set>

namespace housecorrection {

namespace {

QString mediumSuffix(int k)
{
    return k == 1 ? QStringLiteral(" (Studená voda)") : k == 2 ? QStringLiteral(" (Teplá voda)") : QStringLiteral(" (iné)");
}

bool applies(const KorDomuLine& line)
{
    // There is something to spread only if the house and the flats differ, a corrected figure is
    // given, and that figure is not already what the flats add up to.
    return line.spotrebaDom != line.spotrebaByty && line.spotrebaKor != 0.0 && line.spotrebaKor != line.spotrebaByty;
}

// The flats' sums of the lines of the medium taken again, as the grid shows
// them after a change.
void refreshSums(YpxModel& model, int fs, int medium, std::vector<KorDomuLine>& lines)
{
    // Without a water item for the house in this group the lines keep their old sums and
    // coefficients.
    const int houseIndex = getVodaDomIndex(model.VodaList, fs);
    if (houseIndex < 0)
        return;
    VodaItems totals = VCountSpDomu(model.VodaList);
    totals.ZoradVyuct(1);
    const std::vector<HouseCorrectionRow> rows =
        housecorrectionrows::rowsOf(*model.VodaList.Items(houseIndex), totals, fs);
    // Lines and rows are paired by position, so the lines must be in the order rowsOf gives them;
    // the shorter of the two ends the loop.
    for (std::size_t i = 0; i < lines.size() && i < rows.size(); ++i) {
        if (lines[i].typ != medium)
            continue;
        // outside the reader: the program's own sum of the flats
        lines[i].spotrebaByty = numfmt::toDouble(rows[i][housecorrectionrows::kByty], 0.0);
        // The coefficient depends on the sum just replaced, so it has to be computed again or the
        // flats would get shares of the old difference.
        lines[i].koeficient = housecorrectionrows::koeficient(lines[i].spotrebaKor, lines[i].spotrebaByty);
    }
}

} // namespace

// Looks for owners who have a water item but no billing row of a line's medium, and returns the
// question to ask before distributing. An empty string means that nothing has to be asked.
QString missingBillingQuestion(const YpxModel& model, const std::vector<KorDomuLine>& lines)
{
    QStringList entries;
    const std::vector<int> waterOf = waterItemOfEachOwner(model.NajomniciList, model.VodaList);
    for (const KorDomuLine& line : lines) {
        for (int j = 0; j < model.NajomniciList.Count(); ++j) {
            const int waterIndex = waterOf[std::size_t(j)];
            if (waterIndex < 0)
                continue;
            const VodaItems& item = *model.VodaList.Items(waterIndex);
            const bool has = std::any_of(item.vyuct.begin(), item.vyuct.end(),
                                         [&line](const TMeracVyuct& row) { return row.druh == line.typ; });
            if (!has)
                entries << model.NajomniciList.Items(j)->priezvisko + mediumSuffix(line.typ);
        }
    }
    if (entries.isEmpty())
        return QString();
    QString list;
    // At most three entries are named: with five, the text lists three and closes with "a ďalší
    // ...".
    for (int i = 0; i < entries.size() && i < 3; ++i)
        list += QStringLiteral("\r\n- ") + entries[i];
    if (entries.size() > 3)
        list += QStringLiteral("\r\n- a ďalší ...");
    return (entries.size() == 1 ? QStringLiteral("Vlastník uvedený nižšie, nemá ")
                                : QStringLiteral("Vlastníci uvedený nižšie, nemajú "))
           + QStringLiteral("vypočítané vyúčtovanie. Korekciu bude potrebné prepočítať po doplnení chýbajúceho "
                            "vyúčtovania.")
           + QStringLiteral("\r\n") + list + QStringLiteral("\r\n\r\nPokračovať vo výpočte?");
}

// Takes the lines by value, because the sums and coefficients are refreshed on the way and the
// caller's lines must not change. The step callback may be empty; otherwise it runs once per line,
// including lines with nothing to spread.
Result distribute(YpxModel& model, int fs, std::vector<KorDomuLine> lines, const std::function<void()>& step)
{
    Result result;
    // The old automatic corrections go once per medium, before any line of
    // it is spread; every line of that medium is then judged on the flats'
    // consumption without them.
    std::set<int> cleaned;
    for (const KorDomuLine& line : lines) {
        // A line that does not apply removes nothing, so if no line of a medium applies, its
        // earlier automatic corrections stay in place.
        if (!applies(line) || cleaned.count(line.typ))
            continue;
        if (hasAutoCorrections(model.VodaList, line.typ, fs)) {
            removeAutoCorrections(model.VodaList, line.typ, fs);
            cleaned.insert(line.typ);
        }
    }
    for (int medium : cleaned)
        refreshSums(model, fs, medium, lines);

    const std::vector<int> waterOfOwner = waterItemOfEachOwner(model.NajomniciList, model.VodaList);
    std::set<int> priced;
    for (const KorDomuLine& line : lines) {
        const int k = line.typ;
        // Asked again on purpose: the refreshed sums may have changed the answer since the first
        // loop.
        if (applies(line)) {
            for (int j = 0; j < model.NajomniciList.Count(); ++j) {
                if (waterOfOwner[std::size_t(j)] < 0)
                    continue;
                VodaItems& item = *model.VodaList.Items(waterOfOwner[std::size_t(j)]);
                if (item.vyuct.empty())
                    continue;
                // The last row of the medium decides the flat's billing group: rows with groups 1,
                // 1, 2 put it in group 2. Without such a row the value stays 0.
                int lastFs = 0;
                for (const TMeracVyuct& row : item.vyuct)
                    if (row.druh == k)
                        lastFs = row.fs;
                if (lastFs != fs)
                    continue;
                const Najomnik& owner = *model.NajomniciList.Items(j);
                // The owner's part of the period: from moving in, up to moving out.
                double od = line.dtFrom;
                // Whole days are compared, so a time of day cannot shift the limit. A line from 1
                // January and an owner who moved in on 15 March give 15 March.
                if (tdate::wholeDay(line.dtFrom) < tdate::wholeDay(owner.prihlasenyOd))
                    od = tdate::wholeDay(owner.prihlasenyOd);
                double do_ = line.dtTo;
                // A moving-out day of 0 means none is set, and the line's end is then kept.
                if (owner.odhlasenyK > 0.0 && tdate::wholeDay(line.dtTo) > tdate::wholeDay(owner.odhlasenyK))
                    do_ = tdate::wholeDay(owner.odhlasenyK);
                TMeracVyuct sum;
                sum.od = od;
                sum.do_ = do_;
                sum.druh = k;
                sum.fs = fs;
                item.SumaVyuct(sum, false, model.ypx);
                double correction = 0.0;
                // A sum of -2 means that no consumption or cost could be found. The flat is then
                // logged and gets no correction, but the other flats go on.
                if (sum.spotreba != -2.0 && sum.naklady != -2.0) {
                    // The share is proportional to the flat's own consumption: a coefficient of
                    // 0.05 and a consumption of 40 give a correction of 2.
                    correction = line.koeficient * sum.spotreba;
                } else {
                    result.log << QStringLiteral("Chyba :") + owner.priezvisko + QStringLiteral(" - ")
                                      + (k == 1   ? QStringLiteral("SV ")
                                         : k == 2 ? QStringLiteral("TUV ")
                                                  : QStringLiteral("err "))
                                      + QStringLiteral("- Nie je možné vypočítať spotrebu vody");
                }
                // Rounded before the test against 0, so a remainder such as 0.00000004 adds no
                // row.
                correction = numfmt::roundByFormat(correction, QStringLiteral("0.0000000"));
                if (correction != 0.0) {
                    TMeracVyuct row;
                    // The negated days mark the row as a correction and not a metered period; the
                    // house consumption page chooses its label by them.
                    row.od = -od;
                    row.do_ = -do_;
                    row.cislo = QString::number(owner.id) + QString::number(owner.idPor);
                    // 11 for cold and 21 for hot water, the same formula by which the old
                    // automatic rows are found and removed.
                    row.druh = 10 * k + 1;
                    row.spotreba = correction;
                    row.naklady = 0.0;
                    row.fs = fs;
                    item.AddVyuct(row);
                    ++result.corrections;
                }
                // Noted even when no row was added, since the flat's old corrections may have been
                // removed. A set, so a flat met by several lines is priced once.
                priced.insert(j);
            }
        }
        if (step)
            step();
    }

    // The flats of the group priced again, with the look-ups built once.
    const WaterYear year = waterYear(model.ypx.rok);
    // Created only after the last correction row is in place, so the pricing sees all of them.
    VodaSweep sweep(model, &result.problems);
    for (int j : priced) {
        const TExMerac flat = sweep.flat(j, year.od, year.do_);
        if (flat.found())
            result.shared.emplace_back(j, flat);
    }
    return result;
}

bool hasAutoCorrections(const VodaList_t& items, int medium, int fs)
{
    for (const auto& item : items)
        for (const TMeracVyuct& row : item->vyuct)
            if (row.druh == 10 * medium + 1 && row.fs == fs)
                return true;
    return false;
}

int removeAutoCorrections(VodaList_t& items, int medium, int fs)
{
    int removed = 0;
    for (const auto& item : items) {
        // Counts down, because deleting a row moves the later ones forward and an upward count
        // would skip the next row. The reference to the row must not be used after DelVyuct.
        for (int i = int(item->vyuct.size()) - 1; i >= 0; --i) {
            const TMeracVyuct& row = item->vyuct[std::size_t(i)];
            if (row.druh == 10 * medium + 1 && row.fs == fs) {
                item->DelVyuct(i);
                ++removed;
            }
        }
    }
    return removed;
}

// Deletes the manual corrections of both media in every billing group whose consumption matches
// the value, and returns how many went.
int removeManualCorrections(VodaList_t& items, float value)
{
    // Matched as text to three decimals, because a float and the stored figure need not be equal
    // to the last bit: 1.2341 and 1.2344 both become "1.234".
    const QString wanted = numfmt::formatFloat(QStringLiteral("0.000"), value);
    int removed = 0;
    for (const auto& item : items) {
        for (int i = int(item->vyuct.size()) - 1; i >= 0; --i) {
            const TMeracVyuct& row = item->vyuct[std::size_t(i)];
            if ((row.druh == 10 || row.druh == 20)
                && numfmt::formatFloat(QStringLiteral("0.000"), row.spotreba) == wanted) {
                item->DelVyuct(i);
                ++removed;
            }
        }
    }
    return removed;
}

// Collects what the correction menu can offer: the distinct manual values, and the billing groups
// that hold automatic corrections, separately for cold and hot water. Entries stand in the order
// in which they are first met.
CorrectionMenu correctionMenu(const VodaList_t& items)
{
    CorrectionMenu menu;
    auto addOnce = [](std::vector<int>& list, int fs) {
        if (std::find(list.begin(), list.end(), fs) == list.end())
            list.push_back(fs);
    };
    for (const auto& item : items) {
        for (const TMeracVyuct& row : item->vyuct) {
            if (row.druh == 10 || row.druh == 20) {
                const QString text = numfmt::formatFloat(QStringLiteral("0.00000"), row.spotreba);
                // Values are the same if their five-decimal texts are, which also evens out the
                // loss of precision from storing them as float.
                const bool known = std::any_of(menu.values.begin(), menu.values.end(), [&text](float v) {
                    return numfmt::formatFloat(QStringLiteral("0.00000"), v) == text;
                });
                if (!known)
                    menu.values.push_back(float(row.spotreba));
            } else if (row.druh == 11) {
                addOnce(menu.fsSV, row.fs);
            } else if (row.druh == 21) {
                addOnce(menu.fsTV, row.fs);
            }
        }
    }
    return menu;
}

} // namespace housecorrection
