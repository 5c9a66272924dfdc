// The billing statement's cost table: every item of the billing in four
// sections with its advances, actual cost and difference, the breakdown of
// items billed by meters or heat components, and the billing's totals. The
// table runs on over as many pages as it needs, its head repeated on each.
#include "printout/amounttext.h"
#include "printout/billingstatement.h"
#include "printout/canvas.h"
#include "printout/statementwriter.h"
#include "printout/unitlabel.h"
#include "printout/waterbilling.h"

#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"

#include <cmath>

namespace statement {

namespace {

QString number(const QString& pattern, double value)
{
    return numfmt::formatFloat(pattern, value);
}

// The value -1 stands for a missing day and is replaced by the text the caller gives.
QString dayOrUnknown(double day, const QString& unknown)
{
    return day == -1.0 ? unknown : tdate::format(day);
}

// The prefix is nine characters long, and heatBreakdown() cuts exactly nine off to keep the days
// alone. Changing the word here means changing the number there.
QString periodText(const TMeracVyuct& row)
{
    return QStringLiteral("Obdobie: ") + dayOrUnknown(row.od, QStringLiteral("???")) + QStringLiteral(" - ")
           + dayOrUnknown(row.do_, QStringLiteral("???"));
}

// A water kind also takes in its two derived row kinds: 1 matches 1, 10 and 11, and 2 matches 2,
// 20 and 21. Kind 3 is answered first, so that 30 and 31 do not count as heat.
bool ofKind(int kind, int rowKind)
{
    if (kind == 3)
        return rowKind == 3;
    return rowKind == kind || rowKind == 10 * kind || rowKind == 10 * kind + 1;
}

// The unit price and the cost a heat row shows (heat components, and heat
// billed by meters): the cost over the consumption, except that a negative
// cost carries the unit price and the row costs nothing. No price period
// holds a price of heat, so none is looked up.
TWaterRowFigures heatRowFigures(const TMeracVyuct& row)
{
    // A cost of -25.5 gives a price of 25.5 and a cost of 0, while a cost of 100 over a
    // consumption of 4 gives a price of 25. With no consumption the price is 0, which the tables
    // print as a dash, and the cost is kept.
    if (row.naklady < 0.0)
        return {-row.naklady, 0.0};
    return {row.spotreba == 0.0 ? 0.0 : row.naklady / row.spotreba, row.naklady};
}

// A water item billed by meters whose billing holds no meter row of its
// kind and no cost: the flat's water could not be billed for the period (its
// rows do not begin and end on the period's days, or their sum is negative),
// and the billing keeps no rows that would count for nothing.
bool waterNotBilled(const Predpis& billing, const PolozkaPredpisu& item, int kind)
{
    // The marker -1 is not zero either, so an item whose cost could not be computed is not
    // reported as unbilled water here.
    if (item.cost() != 0.0)
        return false;
    for (const TMeracVyuct& row : billing.meracVyuct)
        if (ofKind(kind, row.druh))
            return false;
    return true;
}

QString notBilledWaterText()
{
    return QStringLiteral("Spotrebu nebolo možné vyúčtovať: nesprávne obdobie alebo záporná spotreba");
}

} // namespace

QString Writer::amount(double value) const
{
    return amountText(value, ypx_);
}

QString notComputedText()
{
    return QStringLiteral("nevypočítané");
}

// Draws the column heads with their top at l and returns the line of the first row, two and a half
// band rows lower: for l = 100 and a band row of 40 that is 200. It leaves the small plain font
// and a clear brush set, as the rows need them.
int Writer::tableHead(int l)
{
    const Geometry& g = g_;
    const int L = g.left;
    c_.setFont(TFontSpec{kArial, g.fontNormal, true});
    // The pen takes the brush's colour so that the rectangle shows no outline of its own; the
    // light rectangle below does the same.
    c_.setPen(TPenSpec{kGrey});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, l, L + g.textWidth, l + 2 * g.bandRow + 4);
    c_.setPen(TPenSpec{kLightGrey});
    c_.setBrushColor(kLightGrey);
    // The light area ends at the cost column's right edge and keeps 4 pixels clear above and
    // below, so the difference column stays dark and a border shows around the rest.
    c_.rectangle(L, l + 4, L + g.colCostRight, l + 2 * g.bandRow);
    c_.fillRect(L, l + 2 * g.bandRow + 4, L + g.textWidth, l + 2 * g.bandRow + 5, Qt::black);
    c_.setPen(TPenSpec{});
    const int y1 = l + g.bandRow - g.fontNormal / 2;
    c_.textOut(L + g.cellPad, y1, QStringLiteral("P.č."));
    c_.textOut(L + g.colName, y1, QStringLiteral("Názov položky"));
    c_.textOut(L + g.colUnit, y1, QStringLiteral("MJ"));
    c_.textOutRight(L + g.colPriceRight - g.cellPad, y1 + g.barThick, ypx_.getMenaText() + QStringLiteral("/MJ"));
    c_.textOutRight(L + g.colQtyRight - g.cellPad, l + g.barThick, QStringLiteral("Počet"));
    c_.textOutRight(L + g.colQtyRight - g.cellPad, l + g.bandRow + g.barThick, QStringLiteral("MJ/byt"));
    const QString costs = QStringLiteral("Náklady");
    // Centres the caption over the advance and actual cost columns together: the middle of both,
    // less half the text's width.
    c_.textOut(L + g.colQtyRight + (g.colCostRight - g.colQtyRight) / 2 - c_.textWidth(costs) / 2, l + g.barThick,
               costs);
    c_.textOutRight(L + g.colAdvRight - g.cellPad, l + g.bandRow + g.barThick, QStringLiteral("Zálohové"));
    c_.textOutRight(L + g.colCostRight - g.cellPad, l + g.bandRow + g.barThick, QStringLiteral("Skutočné"));
    c_.fillRect(L + g.colQtyRight, l + g.bandRow, L + g.colCostRight, l + g.bandRow + 4, kGrey);
    c_.textOutRight(L + g.colDiffRight, y1, QStringLiteral("Rozdiel"));

    c_.setBold(false);
    c_.setBrushClear();
    // Shades the difference column between the head and the first row. The rows shade their own
    // stretch from t_ down, so without this a white gap would show under the head.
    c_.fillRect(L + g.colCostRight, l + 2 * g.bandRow + 5, L + g.textWidth, l + 3 * g.bandRow, kGrey);
    c_.fillRect(L + g.colCostRight + 4, l + 2 * g.bandRow + 5, L + g.textWidth - 4, l + 3 * g.bandRow, kLightGrey);
    c_.setFontHeight(g.fontSmall);
    return l + g.bandRow / 2 + 2 * g.bandRow;
}

// Paints the difference column's background between two lines, with a 4 pixel darker edge on both
// sides. It has to come before the text of that stretch, which it would otherwise cover.
void Writer::shadeDifference(int t, int bottom)
{
    const int L = g_.left;
    c_.fillRect(L + g_.colCostRight, t, L + g_.textWidth, bottom, kGrey);
    c_.fillRect(L + g_.colCostRight + 4, t, L + g_.textWidth - 4, bottom, kLightGrey);
}

// Draws a section's caption band and leaves t_ on the line for the section's first item, with the
// small plain font set again for it.
void Writer::sectionHead(const QString& caption)
{
    const Geometry& g = g_;
    const int L = g.left;
    // The caption keeps one line of its section below it.
    tableRoom(int(2.2 * g.bandRow) + int(1.2 * g.rowStep) + 5);
    // Read after the request for room, because a page break there moves t_.
    const int t = t_;
    c_.fillRect(L, t, L + g.textWidth, int(t + 1.2 * g.bandRow + 4), kGrey);
    c_.fillRect(L, t + 4, L + g.textWidth, int(t + 1.2 * g.bandRow), kLightGrey);
    c_.fillRect(L, int(t + 1.2 * g.bandRow + 4), L + g.textWidth, int(t + 1.2 * g.bandRow + 5), Qt::black);
    // Carries the difference column's shading on below the band, so that it joins the first item's
    // row.
    shadeDifference(int(t + 1.2 * g.bandRow + 5), int(t + 2.2 * g.bandRow));
    const int u = int(t + 0.2 * g.fontNormal);
    c_.setFont(TFontSpec{kArial, g.fontNormal, true});
    c_.textOut(L, u, caption);
    c_.setFont(TFontSpec{kArial, g.fontSmall, false});
    t_ = int(u + 1.2 * g.bandRow + 5);
}

// Opens a numbered row and leaves t_ on it, so the caller can fill in further columns before
// itemAmounts() closes the row. The numbering runs on through the sections.
void Writer::itemStart(const QString& name)
{
    tableRoom(int(1.2 * g_.rowStep));
    shadeDifference(t_, int(t_ + 1.2 * g_.rowStep));
    c_.setBold(false);
    c_.textOut(g_.left + g_.cellPad, t_, QString::number(++number_) + QLatin1Char('.'));
    c_.textOut(g_.left + g_.colName, t_, name);
}

// Prints the advances, the cost and their difference on the line t_ stands on, then moves to the
// next row. After a breakdown that line is the subtotal line, not the one bearing the item's name.
void Writer::itemAmounts(double advances, double cost)
{
    const Geometry& g = g_;
    const int L = g.left;
    // An item whose cost the billing could not compute (or that has no
    // advances) holds the marker -1, which the billing's totals leave out.
    // The row leaves it out too and says so: a marker is no amount, and the
    // rows still add up to the totals line.
    const bool noAdvances = advances == -1.0;
    const bool noCost = cost == -1.0;
    // In cents, as the billing adds them up into its totals: each row's
    // difference is its two printed amounts' and the rows add up to the
    // totals line to the cent.
    advances = noAdvances ? 0.0 : numberRound(2, advances);
    // Rounding before subtracting matters: 100.004 and 80.006 print as 100.00 and 80.01, and the
    // difference as 19.99, where the unrounded values would give 20.00.
    cost = noCost ? 0.0 : numberRound(2, cost);
    c_.textOutRight(L + g.colAdvRight - g.cellPad, t_, noAdvances ? QStringLiteral("-") : amount(advances));
    c_.textOutRight(L + g.colCostRight - g.cellPad, t_, noCost ? notComputedText() : amount(cost));
    c_.setBold(true);
    // A marker counts as zero here: advances of 50 with a cost not computed leave a difference of
    // 50.
    c_.textOutRight(L + g.colDiffRight, t_, amount(advances - cost));
    c_.setBold(false);
    t_ += g.rowStep;
}

// Draws an item of the first section. A positive quantity is a real count printed on the item's
// own line, while certain negative values are codes that choose a breakdown by meter or heat
// component rows.
void Writer::costRow(const PolozkaPredpisu& item)
{
    const Geometry& g = g_;
    const int L = g.left;
    itemStart(item.nazov);
    // Items with a coded quantity get no unit or price here, because their breakdown rows carry
    // their own. A price of zero or the marker -1 prints as a dash.
    if (item.quantity() > 0.0) {
        PrintMJ(item.mj, L + g.colUnit, t_, &c_);
        const QString price = item.unitPrice() == -1.0 || item.unitPrice() == 0.0
                                  ? QStringLiteral("-")
                                  : number(QStringLiteral("##0.0000"), item.unitPrice());
        c_.textOutRight(L + g.colPriceRight - g.cellPad, t_, price);
    }
    const bool rows = !billing_->meracVyuct.empty();
    bool notBilled = false;
    // The marker for no quantity is handled before the switch, so what reaches the switch is a
    // code or a number to print.
    if (item.quantity() == -1.0) {
        c_.textOutRight(L + g.colQtyRight - g.cellPad, t_, QStringLiteral("-"));
    } else {
        // The cast drops the decimals for the comparison alone: a quantity of 0.5 becomes 0, falls
        // to the default case and still prints as 0.5.
        switch (int(item.quantity())) {
        case -30:
        case -40:
            // The code yields the meter kind: -30 gives 30 / 10 - 2 = 1 and -40 gives 2. Water
            // that could not be billed gets a dash here and its explanation under the amounts.
            if (waterNotBilled(*billing_, item, -int(item.quantity()) / 10 - 2)) {
                c_.textOutRight(L + g.colQtyRight - g.cellPad, t_, QStringLiteral("-"));
                notBilled = true;
                break;
            }
            // Reached when the item has a cost but the billing holds no meter rows of any kind.
            // The cost then stands on the item's own line, without breakdown or subtotal.
            if (!rows) {
                c_.textOutRight(L + g.colQtyRight - g.cellPad, t_, QStringLiteral("-"));
                break;
            }
            waterBreakdown(item, -int(item.quantity()) / 10 - 2);
            subtotalLine();
            break;
        case -45:
            heatBreakdown(item);
            subtotalLine();
            break;
        case -50:
            // Without meter rows the quantity column stays blank and the amounts go on the item's
            // own line.
            if (rows) {
                waterBreakdown(item, 3);
                subtotalLine();
            }
            break;
        default:
            // Zero leaves the column blank; other values show up to three decimals.
            if (item.quantity() != 0.0)
                c_.textOutRight(L + g.colQtyRight - g.cellPad, t_, number(QStringLiteral("##0.###"), item.quantity()));
            break;
        }
    }
    itemAmounts(item.advances(), item.cost());
    // The explanation comes after itemAmounts(), which has already moved t_ to the next row, so it
    // needs its own room and shading.
    if (notBilled) {
        tableRoom(int(1.2 * g.rowStep));
        shadeDifference(t_, int(t_ + 1.2 * g.rowStep));
        c_.textOut(L + g.colName, t_, notBilledWaterText());
        t_ += g.rowStep;
    }
}

// Lists the billing's meter rows of the given kind below the item's line, each with period, unit,
// price, quantity and cost. t_ ends on the last line drawn, not below it, because subtotalLine()
// steps down before it draws.
void Writer::waterBreakdown(const PolozkaPredpisu& item, int kind)
{
    const Geometry& g = g_;
    const int L = g.left;
    const VodaItems none;
    bool any = false;
    // Steps down first and asks for room afterwards, then shades the line before any text goes on
    // it.
    const auto nextLine = [&] {
        t_ += g.rowStep;
        tableRoom(int(1.2 * g.rowStep));
        shadeDifference(t_, int(t_ + 1.2 * g.rowStep));
    };
    for (const TMeracVyuct& row : billing_->meracVyuct) {
        if (!ofKind(kind, row.druh))
            continue;
        any = true;
        nextLine();
        // A correction has neither a first nor a last day and one of the derived kinds. A row of
        // kind 20 with both days -1 is named a correction, while one of kind 2 prints its period
        // with question marks.
        const bool correction =
            row.od < 0 && row.do_ < 0 && (row.druh == 10 || row.druh == 11 || row.druh == 20 || row.druh == 21);
        c_.textOut(L + g.colName, t_, correction && kind != 3 ? QStringLiteral("Korekcia spotreby") : periodText(row));
        PrintMJ(item.mj, L + g.colUnit, t_, &c_);
        // Heat rows hold their price or cost themselves, while water rows are worked out with the
        // model's price list.
        const TWaterRowFigures figures = kind == 3 ? heatRowFigures(row) : waterRowFigures(row, none, model_.CenyList);
        c_.textOutRight(L + g.colPriceRight - g.cellPad, t_,
                        figures.price == 0.0 ? QStringLiteral("-") : number(QStringLiteral("##0.00"), figures.price));
        // Heat shows two decimals, water at least three and a fourth where there is one.
        c_.textOutRight(L + g.colQtyRight - g.cellPad, t_,
                        number(kind == 3 ? QStringLiteral("##0.00") : QStringLiteral("##0.000#"), row.spotreba));
        c_.textOutRight(L + g.colCostRight - g.cellPad, t_, amount(figures.cost));
    }
    // Water with a cost but no row of its own kind still gets one line, showing the item's cost,
    // so that the subtotal does not follow on nothing. Heat gets no such line.
    if (!any && kind != 3) {
        nextLine();
        c_.textOut(L + g.colName, t_, QStringLiteral("Celková suma nákladov"));
        PrintMJ(item.mj, L + g.colUnit, t_, &c_);
        c_.textOutRight(L + g.colCostRight - g.cellPad, t_, amount(item.cost()));
    }
}

// Lists the billing's rows of kind 4 below the item's line, the basic component and the
// consumption by period. Like waterBreakdown(), it leaves t_ on the last line drawn for
// subtotalLine() to step down from.
void Writer::heatBreakdown(const PolozkaPredpisu& item)
{
    const Geometry& g = g_;
    const int L = g.left;
    for (const TMeracVyuct& row : billing_->meracVyuct) {
        if (row.druh != 4)
            continue;
        t_ += g.rowStep;
        tableRoom(int(1.2 * g.rowStep));
        shadeDifference(t_, int(t_ + 1.2 * g.rowStep));
        // The row's cislo tells the component: a text containing "Basic" marks the basic one, and
        // the same text may name its unit.
        const bool basic = row.cislo.contains(QStringLiteral("Basic"));
        c_.textOut(L + g.colName, t_,
                   basic ? QStringLiteral("Základná zložka")
                         : QStringLiteral("Spotrebná zložka: ") + periodText(row).mid(9));
        // The item's unit holds unless cislo matches one of the three texts exactly. A consumption
        // row therefore keeps the item's unit.
        int unit = item.mj;
        if (row.cislo == QStringLiteral("BasickWh"))
            unit = 2;
        else if (row.cislo == QStringLiteral("BasicGJ"))
            unit = 1;
        else if (row.cislo == QStringLiteral("BasicMWh"))
            unit = 11;
        PrintMJ(unit, L + g.colUnit, t_, &c_);
        const TWaterRowFigures figures = heatRowFigures(row);
        c_.textOutRight(L + g.colPriceRight - g.cellPad, t_,
                        figures.price == 0.0 ? QStringLiteral("-") : number(QStringLiteral("##0.00"), figures.price));
        c_.textOutRight(L + g.colQtyRight - g.cellPad, t_, number(QStringLiteral("##0.00"), row.spotreba));
        c_.textOutRight(L + g.colCostRight - g.cellPad, t_, amount(figures.cost));
    }
}

// Opens the sum line below a breakdown with rules above it, and prints no amounts. t_ stays on the
// line, where itemAmounts() puts the item's advances, cost and difference.
void Writer::subtotalLine()
{
    const Geometry& g = g_;
    const int L = g.left;
    t_ += g.rowStep;
    tableRoom(int(1.2 * g.rowStep));
    c_.fillRect(L + g.colCostRight, t_, L + g.textWidth, int(t_ + 1.2 * g.rowStep), kGrey);
    c_.setPen(TPenSpec{});
    c_.line(L + g.colName, t_ - g.barThick, L + (g.colUnit - g.colName) / 2, t_ - g.barThick);
    c_.line(L + g.colPriceRight, t_ - g.barThick, L + g.colCostRight, t_ - g.barThick);
    c_.fillRect(L + g.colCostRight + 4, t_, L + g.textWidth - 4, int(t_ + 1.2 * g.rowStep), kLightGrey);
    c_.textOut(L + g.colName, t_, QStringLiteral("Spolu:"));
}

// Draws the head below barY, then the four sections in fixed order and the totals. inTable_ is set
// from before the head until after the totals, so it covers any page break on the way.
void Writer::costTable(int barY)
{
    const Geometry& g = g_;
    inTable_ = true;
    t_ = tableHead(int(barY + 0.7 * g.lineStep));
    // Visits the matching items group by group in the billing's order. The sections differ just in
    // which items they take and how they draw them.
    const auto items = [&](auto&& takes, auto&& draw) {
        for (const Group& group : billing_->skupiny)
            for (const PolozkaPredpisu& item : group.polozky)
                if (takes(item))
                    draw(item);
    };
    // The caption is drawn when the first matching item turns up, so a section without items
    // leaves no empty caption.
    const auto section = [&](const QString& caption, auto&& takes, auto&& draw) {
        bool head = false;
        items(takes, [&](const PolozkaPredpisu& item) {
            if (!head)
                sectionHead(caption);
            head = true;
            draw(item);
        });
    };
    // A row with name and amounts but no unit, price or quantity, for the sections where these are
    // not shown.
    const auto plainRow = [&](const PolozkaPredpisu& item) {
        itemStart(item.nazov);
        itemAmounts(item.advances(), item.cost());
    };

    section(ypx_.nadpisy[3], [](const PolozkaPredpisu& p) { return isZalForPrint(p.typ); },
            [&](const PolozkaPredpisu& item) { costRow(item); });
    section(ypx_.nadpisy[4], [](const PolozkaPredpisu& p) { return p.typ == 6; }, plainRow);
    // With the setting at 1 the items of types 7 and 1 are listed one by one; otherwise each type
    // is summed into a single line.
    if (ypx_.ostatnePolozky == 1) {
        bool head = false;
        // The type is the outer loop, so the items of type 7 come before those of type 1 whatever
        // group they are in. The flag stands outside it, which keeps the caption to one for both
        // types.
        for (int type : {7, 1})
            items([type](const PolozkaPredpisu& p) { return p.typ == type; },
                  [&](const PolozkaPredpisu& item) {
                      if (!head)
                          sectionHead(ypx_.nadpisy[5]);
                      head = true;
                      plainRow(item);
                  });
    } else {
        // Both calls share this flag, so whichever type is found first draws the caption and the
        // other goes below it.
        bool head = false;
        summaryPass(7, ypx_.nadpisy[7], head, ypx_.nadpisy[5]);
        summaryPass(1, ypx_.nadpisy[8], head, ypx_.nadpisy[5]);
    }
    // Items of type 100 with neither advances nor cost are left out. The marker -1 is not zero, so
    // an item with advances 0 and cost -1 still gets its row.
    section(ypx_.nadpisy[6],
            [](const PolozkaPredpisu& p) { return p.typ == 100 && !(p.advances() == 0.0 && p.cost() == 0.0); },
            plainRow);
    totals();
    inTable_ = false;
}

// Sums the items of one type into a single row and, if the options ask for it, prints below it
// which prescription items went in. headDrawn is shared with the caller and set once the caption
// is out.
void Writer::summaryPass(int type, const QString& name, bool& headDrawn, const QString& caption)
{
    double advances = 0.0;
    double cost = 0.0;
    bool found = false;
    // The prescription reference: which items of which groups the line sums.
    QString reference = QStringLiteral("(");
    // With group names switched on the text grows like this: items 1 and 3 of group A and item 2
    // of group B give "(:: Predpis - A, položky: 1,3 :: Predpis - B, položky: 2)". The numbers are
    // places within the group, counting items of other types too.
    for (size_t gi = 0; gi < billing_->skupiny.size(); ++gi) {
        const Group& group = billing_->skupiny[gi];
        QString head;
        if (ypx_.tlacSkupinu)
            head = ypx_.textList == 1
                       ? QStringLiteral("Predpis - ") + group.nazov + QStringLiteral(", položky: ")
                       : QStringLiteral("Predpis - Skup. č. ") + QString::number(gi + 1) + QStringLiteral(", položky: ");
        bool inGroup = false;
        for (size_t ii = 0; ii < group.polozky.size(); ++ii) {
            const PolozkaPredpisu& item = group.polozky[ii];
            if (item.typ != type)
                continue;
            found = true;
            // Summed as the billing sums its totals: in cents, "none" left out.
            if (item.advances() != -1.0)
                advances += numberRound(2, item.advances());
            if (item.cost() != -1.0)
                cost += numberRound(2, item.cost());
            // The group's heading is written with its first matching item; later items of the
            // group add just their number.
            if (!head.isEmpty() && reference.contains(head))
                reference += QString::number(ii + 1) + QLatin1Char(',');
            else
                reference += QStringLiteral(":: ") + head + QString::number(ii + 1) + QLatin1Char(',');
            inGroup = true;
        }
        // Swaps the group's last comma for a space. That space together with the next group's
        // colons forms the separator referenceLines() splits on.
        if (inGroup) {
            reference.chop(1);
            reference += QLatin1Char(' ');
        }
    }
    // Without a matching item nothing is drawn and headDrawn stays as it was, leaving the caption
    // to the other type.
    if (!found)
        return;
    reference.chop(1);
    reference += QLatin1Char(')');
    if (!headDrawn)
        sectionHead(caption);
    headDrawn = true;
    itemStart(name);
    itemAmounts(advances, cost);
    if (ypx_.tlacCisla)
        referenceLines(reference);
}

// Breaks the reference into lines between the name column and the difference column, then draws
// them as rows without a number or amounts.
void Writer::referenceLines(const QString& text)
{
    const Geometry& g = g_;
    const int L = g.left;
    // Set before the first measurement, since the line breaks depend on this font's widths.
    c_.setFont(TFontSpec{kArial, g.fontSmall, false});
    const int avail = g.colCostRight - g.colName;
    QStringList lines;
    if (c_.textWidth(text) < avail) {
        lines << text;
    } else {
        // Each group's part of the reference keeps to one line where it
        // fits; a part wider than a line breaks between its words, and a
        // word wider than a line where the line ends: nothing is left out.
        const int indent = c_.textWidth(QStringLiteral("("));
        // Lines after the first are drawn shifted by the width of the opening bracket, so they
        // have that much less room. The value has to be asked for again after each flush.
        const auto room = [&] { return avail - (lines.isEmpty() ? 0 : indent); };
        QString line;
        // Closes the current line. The colons separate groups and are taken off where a line
        // begins with them, also behind the opening bracket; between two groups on one line they
        // stay.
        const auto flush = [&] {
            QString clean = line.trimmed();
            if (clean.startsWith(QStringLiteral("(:: ")))
                clean.remove(1, 3);
            else if (clean.startsWith(QStringLiteral(":: ")))
                clean.remove(0, 3);
            if (!clean.isEmpty())
                lines << clean;
            line.clear();
        };
        // Joins the part to the current line if the result still fits and tells whether it did. On
        // failure the line is unchanged, so the caller can flush it and try again.
        const auto add = [&](const QString& part) {
            const QString joined = line.isEmpty() ? part : line + QLatin1Char(' ') + part;
            if (c_.textWidth(joined) <= room()) {
                line = joined;
                return true;
            }
            return false;
        };
        const QStringList pieces = text.split(QStringLiteral(" :: "));
        for (int p = 0; p < pieces.size(); ++p) {
            // Splitting removed the separator, so its colons are put back for each piece after the
            // first.
            const QString piece = p == 0 ? pieces[p] : QStringLiteral(":: ") + pieces[p];
            if (add(piece))
                continue;
            flush();
            if (add(piece))
                continue;
            // Reached when the piece is too wide even for an empty line. Its words then fill the
            // lines one after another.
            for (QString word : piece.split(QLatin1Char(' '))) {
                if (add(word))
                    continue;
                flush();
                // Cuts off the longest beginning that fits, line by line: a word of 25 characters
                // where 10 fit becomes 10, 10 and 5. At least one character goes each time, so the
                // loop ends even in a very narrow column.
                while (c_.textWidth(word) > room() && word.size() > 1) {
                    int n = word.size() - 1;
                    while (n > 1 && c_.textWidth(word.left(n)) > room())
                        --n;
                    line = word.left(n);
                    flush();
                    word = word.mid(n);
                }
                // The rest of the word opens the next line, which the following words and groups
                // may still join.
                line = word;
            }
        }
        flush();
    }
    for (int i = 0; i < lines.size(); ++i) {
        tableRoom(int(1.2 * g.rowStep));
        shadeDifference(t_, int(t_ + 1.2 * g.rowStep));
        c_.textOut(L + g.colName + (i == 0 ? 0 : c_.textWidth(QStringLiteral("("))), t_, lines[i]);
        t_ += g.rowStep;
    }
}

// Draws the closing bar and the sum line, kept together on one page. The sums are the billing's
// stored totals, not added up here, so they match the rows as long as these are rounded the same
// way.
void Writer::totals()
{
    const Geometry& g = g_;
    const int L = g.left;
    tableRoom(5 + g.barThick + g.rowStep + g.rowStep / 2);
    c_.fillRect(L, t_ + 5, L + g.textWidth, t_ + 5 + g.barThick, Qt::black);
    c_.setFont(TFontSpec{kArial, g.fontSmall, true});
    const int y = int(t_ + 0.5 * g.rowStep);
    c_.textOutRight(L + g.colQtyRight - g.cellPad, y, QStringLiteral("Spolu:"));
    c_.textOutRight(L + g.colAdvRight - g.cellPad, y, amount(billing_->celkom));
    c_.textOutRight(L + g.colCostRight - g.cellPad, y, amount(billing_->naklady));
    c_.textOutRight(L + g.colDiffRight, y, amount(billing_->celkom - billing_->naklady));
    // t_ ends on the totals line itself, not below it.
    t_ = y;
}

} // namespace statement
