/*
 * Turns the figures of the wizard's working billings into columns of text and back. Cell i belongs
 * to entry i of session.wizardBillings(), and a null entry is an owner without such a billing,
 * whose row is passed over. The show functions fill a column, the page edits it, and the store
 * functions parse it back: view A into zaloha, the extraordinary items into naklady. Items are
 * found by name, so duplicates of a name share one cell. setLink, fillAreas and copyPersonMonths
 * change only the column and need a store afterwards, while fillHeatingAreas and the functions
 * that add, delete or rename extraordinary items write to the billings at once.
 */
#include "ypx/billing/consumptionstep.h"
#include "common/text/numberinput.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/trace/dbglog.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/personmonths.h"
#include "ypx/calc/billingadjust.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/calc/predpisfilter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace spotreba {

namespace {

const QString kOwner = QStringLiteral("FormSprievodca");

// The last extraordinary group of the billing; nullptr none.
Group* extraGroup(Predpis& billing)
{
    Group* found = nullptr;
    // The scan runs to the end, so of two groups with this name the later one is taken. The
    // pointer leads into billing.skupiny and is valid only until a group is added to or erased
    // from that vector.
    for (Group& group : billing.skupiny)
        if (group.nazov == mimoriadnePolozky())
            found = &group;
    return found;
}

int lastItemNamed(const Group& group, const QString& name)
{
    // Searching from the back yields the last duplicate. An empty group starts at k = -1 and so
    // falls straight through to -1.
    for (int k = int(group.polozky.size()) - 1; k >= 0; --k)
        if (group.polozky[std::size_t(k)].nazov == name)
            return k;
    return -1;
}

// Keeps the order of first meeting, and whatever the caller's list already held stays in front.
void appendOnce(QStringList& list, const QString& name)
{
    if (!list.contains(name))
        list.append(name);
}

} // namespace

bool isViewAItem(const PolozkaPredpisu& item)
{
    // Types 3, 4 and 5 belong here whatever their unit; type 2 only when its unit code mj is 10.
    return item.typ == 3 || item.typ == 4 || item.typ == 5 || (item.typ == 2 && item.mj == 10);
}

bool isLinkCell(const QString& text)
{
    // The comparison is by exact text, so these three must stay equal to what setLink writes from
    // Marker. A link is stored in the billing as the plain number -30, -40 or -50, and cellText
    // has to give the same text back for it to be recognised at the next show.
    return text == QLatin1String("-50") || text == QLatin1String("-40") || text == QLatin1String("-30");
}

double cellValue(const QString& text)
{
    // As the cell's column took it; an empty cell is 0.
    return numinput::readWritten(text, numinput::anyAmount()).value.value_or(0.0);
}

QString cellText(double value)
{
    return numfmt::floatToStr(value);
}

int wholeCellValue(const QString& text)
{
    // A whole person or month only: "2,5" is no count, and cutting it to 2
    // would store a figure nobody typed.
    const numinput::Limits whole = numinput::wholeNumber(9, true);
    const std::optional<double> value = numinput::readWritten(text, whole).value;
    if (!value)
        return 0;
    // The limits have already refused fractions, so the cast cuts nothing off.
    return int(*value);
}

int calculatorSum(const std::vector<TCalculatorRow>& rows)
{
    // Summed in 64 bits and clamped at the end, so that large entries stop at the int limits
    // instead of overflowing. Rows of 3 persons for 12 months and 2 persons for 6 months give 36 +
    // 12 = 48; a row with "2,5" persons adds 0.
    long long sum = 0;
    for (const TCalculatorRow& row : rows)
        if (!row.persons.isEmpty() && !row.months.isEmpty())
            sum += static_cast<long long>(wholeCellValue(row.persons)) * wholeCellValue(row.months);
    return int(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

void collectItemNames(TBillingSession& session, QStringList& viewA, QStringList& viewB)
{
    for (const Predpis* billing : session.wizardBillings()) {
        if (!billing)
            continue;
        for (const Group& group : billing->skupiny) {
            // The group decides before the type: an item of type 3 inside the extraordinary group
            // is listed in view B, not in view A. Items of other groups that isViewAItem refuses
            // are listed in neither.
            const bool extra = group.nazov == mimoriadnePolozky();
            for (const PolozkaPredpisu& item : group.polozky) {
                if (extra)
                    appendOnce(viewB, item.nazov);
                else if (isViewAItem(item))
                    appendOnce(viewA, item.nazov);
            }
        }
    }
}

ItemColumn showItem(TBillingSession& session, const QString& name)
{
    ItemColumn out;
    const std::vector<Predpis*> wizard = session.wizardBillings();
    // The dash stays wherever no item is met below, and in the whole column when the function
    // returns early.
    out.cells.assign(wizard.size(), QStringLiteral("-"));
    if (!session.billingsForEveryOwner() || name.isEmpty())
        return out;
    for (std::size_t i = 0; i < wizard.size(); ++i) {
        if (!wizard[i])
            continue;
        // Reset for each billing, so the marker speaks for the last one alone; typ is not reset
        // and keeps the code from an earlier billing when the last lacks the item.
        out.marker = 0;
        for (Group& group : wizard[i]->skupiny)
            for (PolozkaPredpisu& item : group.polozky) {
                if (item.nazov != name)
                    continue;
                // Read before the move below: a fresh item with cost 12 yields marker 0 although
                // its cell then shows 12. A linked item yields its marker number, such as -30.
                out.marker = int(item.zaloha);
                // Showing thus changes the billing. Clearing the cost makes the move happen once:
                // when 0 is later stored as the quantity, the next show finds a cost of 0 to move
                // and not the old figure.
                if (isViewAItem(item) && item.zaloha == 0.0 && item.datum == -1.0) {
                    item.zaloha = item.naklady;
                    item.naklady = 0.0;
                }
                // "Not entered" is shown, and so stored, as 0.
                out.cells[i] = item.zaloha == -1.0 ? QStringLiteral("0") : cellText(item.zaloha);
                out.typ = item.typ;
            }
    }
    return out;
}

void storeItem(TBillingSession& session, const QString& name, const Column& cells)
{
    dbgLog trace(kOwner, QStringLiteral("FrOstatneA1TabNajExit"), "()");
    if (name.isEmpty())
        return;
    const std::vector<Predpis*> wizard = session.wizardBillings();
    // Stops at the shorter of the two, so billings beyond the column's end keep their quantities.
    for (std::size_t i = 0; i < wizard.size() && i < cells.size(); ++i) {
        if (!wizard[i])
            continue;
        const double value = cellValue(cells[i]);
        // Only items already present are changed; a billing without the name gets no new item.
        for (Group& group : wizard[i]->skupiny)
            for (PolozkaPredpisu& item : group.polozky)
                if (item.nazov == name)
                    item.zaloha = value;
    }
}

void setLink(Column& cells, Marker marker, bool on)
{
    // The marker's number is its cell text. Switching on overwrites typed figures too, and
    // switching off does not bring them back. Switching kStudena off turns "-30", "12", "-40" into
    // "0", "12", "-40": other links stay.
    const QString text = QString::number(int(marker));
    for (QString& cell : cells) {
        if (on)
            cell = text;
        else if (cell == text)
            cell = QStringLiteral("0");
    }
}

bool hasLink(const Column& cells, Marker marker)
{
    const QString text = QString::number(int(marker));
    for (const QString& cell : cells)
        if (cell == text)
            return true;
    return false;
}

void fillAreas(TBillingSession& session, const QString& name, int typ, Column& cells)
{
    const YpxModel& model = session.model();
    const NajomnikList& owners = model.NajomniciList;
    if (owners.isEmpty() || name.isEmpty())
        return;
    const OwnerPredpisIndex index(&model.PredpisyList);
    // Row r is taken as owner r of the list, so the column must be in the owners' order.
    for (int r = 0; r < owners.Count() && r < int(cells.size()); ++r) {
        const Najomnik& owner = *owners.Items(r);
        const PredpisIndexList list = filterPredpisRok(model.ypx.rok, index.listFor(owner), &model.PredpisyList);
        // -1 means not found yet. The list holds its count in element 0 and the prescription
        // indexes from element 1 on, hence k starts at 1. The first match ends the item loop, the
        // group loop and, through the loop condition, the search over prescriptions.
        int unit = -1;
        for (int k = 1; k <= list[0] && unit == -1; ++k)
            for (const Group& group : model.PredpisyList.Items(list[std::size_t(k)])->skupiny) {
                for (const PolozkaPredpisu& item : group.polozky)
                    if (item.typ == typ && item.nazov == name) {
                        unit = item.mj;
                        break;
                    }
                if (unit != -1)
                    break;
            }
        QString& cell = cells[std::size_t(r)];
        // Only these two texts count as not entered, so typed figures, link markers and "-"
        // survive.
        if (!cell.isEmpty() && cell != QLatin1String("0"))
            continue;
        // Stays negative for a unit that is no area, and the cell is then left alone. A real area
        // of 0 is written with two decimals, after which the cell no longer reads "0".
        double area = -1.0;
        switch (unit) {
        case 3: area = numfmt::shortestDecimal(owner.plochaUP); break;
        case 7: area = numfmt::shortestDecimal(owner.plochaCP); break;
        case 13: area = owner.SumaVykurPlochy(); break;
        case 14: area = owner.SumaNevykurPlochy(); break;
        default: break;
        }
        if (area >= 0.0)
            cell = numfmt::formatFloat(QStringLiteral("##0.00"), area);
    }
}

int fillHeatingAreas(TBillingSession& session, int onlyOwner)
{
    const YpxModel& model = session.model();
    const NajomnikList& owners = model.NajomniciList;
    if (owners.isEmpty())
        return 0;
    const OwnerPredpisIndex index(&model.PredpisyList);
    const std::vector<Predpis*> wizard = session.wizardBillings();
    int filled = 0;
    for (int r = 0; r < owners.Count() && r < int(wizard.size()); ++r) {
        // A negative onlyOwner means all owners. The figures go straight into the billings, so a
        // column already on show has to be read again with showItem.
        if (!wizard[std::size_t(r)] || (onlyOwner >= 0 && r != onlyOwner))
            continue;
        const Najomnik& owner = *owners.Items(r);
        const PredpisIndexList list = filterPredpisRok(model.ypx.rok, index.listFor(owner), &model.PredpisyList);
        if (list[0] < 1)
            continue;
        // The heating item of the first prescription: the last of the first
        // three metered items (UK, TÚV, SV) that is of type UK.
        const PolozkaPredpisu* heating = nullptr;
        // Counted across the groups, not within each. With types 4, 3, 5, 5 in order the count
        // reaches 3 at the first 5, and the second 5 is not looked at.
        int metered = 0;
        for (const Group& group : model.PredpisyList.Items(list[1])->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (item.typ != 3 && item.typ != 4 && item.typ != 5)
                    continue;
                if (item.typ == 5)
                    heating = &item;
                if (++metered == 3)
                    break;
            }
            if (metered == 3)
                break;
        }
        if (!heating || (heating->mj != 3 && heating->mj != 7))
            continue;
        const double area = numfmt::shortestDecimal(heating->mj == 3 ? owner.plochaUP : owner.plochaCP);
        // Rounded to hundredths, so 54.318 is stored as 54.32.
        const double rounded = std::round(area * 100.0) / 100.0;
        bool any = false;
        for (Group& group : wizard[std::size_t(r)]->skupiny) {
            if (group.nazov == mimoriadnePolozky())
                continue;
            // A link is a quantity of -50, -40 or -30, which is neither 0 nor -1, so this test
            // passes it over.
            for (PolozkaPredpisu& item : group.polozky)
                if (item.typ == 5 && item.nazov == heating->nazov && (item.zaloha == 0.0 || item.zaloha == -1.0)) {
                    item.zaloha = rounded;
                    any = true;
                }
        }
        // A flat counts once, however many of its items were filled.
        if (any)
            ++filled;
    }
    return filled;
}

void copyPersonMonths(const Column& personMonths, Column& cells)
{
    // Copies text only; rows beyond the shorter column keep what they had.
    for (std::size_t r = 0; r < cells.size() && r < personMonths.size(); ++r)
        cells[r] = personMonths[r];
}

void showExtra(TBillingSession& session, const QString& name, Column& cells)
{
    const std::vector<Predpis*> wizard = session.wizardBillings();
    // Resized before the early return, so the column has a row per billing in any case; rows added
    // here start empty.
    cells.resize(wizard.size());
    if (!session.billingsForEveryOwner() || name.isEmpty())
        return;
    for (std::size_t i = 0; i < wizard.size(); ++i) {
        if (!wizard[i])
            continue;
        if (Group* group = extraGroup(*wizard[i]))
            for (const PolozkaPredpisu& item : group->polozky)
                if (item.nazov == name)
                    cells[i] = cellText(item.naklady);
    }
}

void storeExtra(TBillingSession& session, const QString& name, const Column& cells)
{
    dbgLog trace(kOwner, QStringLiteral("FrOstatne1TabNewExit"), "()");
    if (name.isEmpty())
        return;
    const std::vector<Predpis*> wizard = session.wizardBillings();
    for (std::size_t i = 0; i < wizard.size() && i < cells.size(); ++i) {
        Group* group = wizard[i] ? extraGroup(*wizard[i]) : nullptr;
        if (!group)
            continue;
        // Every item of the name gets the amount, whereas deleteExtra and renameExtra touch only
        // the last one.
        for (PolozkaPredpisu& item : group->polozky)
            if (item.nazov == name)
                item.naklady = cellValue(cells[i]);
    }
}

bool addExtra(TBillingSession& session, const QString& name)
{
    bool added = false;
    for (Predpis* billing : session.wizardBillings()) {
        if (!billing)
            continue;
        if (!extraGroup(*billing)) {
            Group group;
            group.nazov = mimoriadnePolozky();
            billing->skupiny.push_back(group);
            // skupinyPocet repeats the size of skupiny and must be set after each change of the
            // vector, as deleteExtra does too.
            billing->skupinyPocet = int32_t(billing->skupiny.size());
        }
        PolozkaPredpisu item;
        item.nazov = name;
        // A type that isViewAItem does not accept. The name is not compared with those present, so
        // adding it twice makes two items.
        item.typ = 100;
        item.idKonst = 0;
        item.zaloha = 0.0;
        item.naklady = 0.0;
        item.suma = 0.0;
        // The group is looked up again because push_back may have moved the groups in memory.
        extraGroup(*billing)->AddPolozka(item);
        added = true;
    }
    return added;
}

bool deleteExtra(TBillingSession& session, const QString& name)
{
    bool removed = false;
    for (Predpis* billing : session.wizardBillings()) {
        Group* group = billing ? extraGroup(*billing) : nullptr;
        if (!group)
            continue;
        const int k = lastItemNamed(*group, name);
        if (k < 0)
            continue;
        group->DelPolozka(k);
        removed = true;
        if (group->polozky.empty()) {
            // The pointer's distance from the vector's start is the group's index. After the erase
            // the pointer must not be used, and the loop goes on to the next billing.
            billing->skupiny.erase(billing->skupiny.begin() + (group - billing->skupiny.data()));
            billing->skupinyPocet = int32_t(billing->skupiny.size());
        }
    }
    return removed;
}

bool renameExtra(TBillingSession& session, const QString& oldName, const QString& newName)
{
    bool renamed = false;
    for (Predpis* billing : session.wizardBillings()) {
        Group* group = billing ? extraGroup(*billing) : nullptr;
        if (!group)
            continue;
        // An earlier duplicate keeps the old name; a second call would rename that one.
        const int k = lastItemNamed(*group, oldName);
        if (k < 0)
            continue;
        group->polozky[std::size_t(k)].nazov = newName;
        renamed = true;
    }
    return renamed;
}

Column showPersonMonths(TBillingSession& session)
{
    const std::vector<Predpis*> wizard = session.wizardBillings();
    // The cells start empty and stay so for owners without a billing, unlike the "-" of showItem.
    Column cells(wizard.size());
    if (!session.billingsForEveryOwner())
        return cells;
    for (std::size_t i = 0; i < wizard.size(); ++i)
        if (wizard[i])
            cells[i] = QString::number(wizard[i]->pocetMes);
    return cells;
}

void storePersonMonths(TBillingSession& session, const Column& cells)
{
    dbgLog trace(kOwner, QStringLiteral("FrLastConst1TabNajExit"), "()");
    const std::vector<Predpis*> wizard = session.wizardBillings();
    // Rows past the end of either list are left as they are, so a short column does not zero the
    // remaining billings.
    for (std::size_t i = 0; i < wizard.size() && i < cells.size(); ++i) {
        if (!wizard[i])
            continue;
        // An empty cell counts as 0; what is typed is a whole number.
        setBillingPersonMonths(*wizard[i], wholeCellValue(cells[i]));
    }
}

} // namespace spotreba
