// The billing statement's opening block: titles, period, addressee box,
// the flat's data beside the house's, and the price band.
#include "printout/billingaddress.h"
#include "printout/billingstatement.h"
#include "printout/canvas.h"
#include "printout/statementwriter.h"
#include "printout/unitlabel.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace statement {

namespace {

// Takes the model's float and widens it for the formatter; the pattern's last section is a bare 0,
// meant for a flat or house with no area entered.
QString areaText(float area)
{
    return numfmt::formatFloat(QStringLiteral("###.00;;0"), double(area));
}

// Price is cost over consumption, so 120.0 over 40.0 gives 3.0. A row without consumption yields
// 0.0 instead of a division by zero, and such a row still counts in bandValue when it carries a
// cost.
double unitPrice(const TMeracVyuct& row)
{
    return row.spotreba == 0.0 ? 0.0 : row.naklady / row.spotreba;
}

// Kind 1 accepts rows of kind 1, 10 and 11, and kind 2 accepts 2, 20 and 21. Kind 3 matches only
// itself, so rows 30 and 31 are not taken for it.
bool meterKindOf(int marker, int kind, int rowKind)
{
    if (marker == 3)
        return rowKind == 3;
    return rowKind == kind || rowKind == 10 * kind || rowKind == 10 * kind + 1;
}

} // namespace

// Draws downwards from y0 and returns the top edge of the closing black bar, not its lower edge,
// so the bar's thickness is still to be added by whoever continues below. owner_ and billing_ are
// dereferenced at once and must be set before the call.
int Writer::header(int y0)
{
    const Geometry& g = g_;
    const Najomnik& owner = *owner_;
    const Predpis& billing = *billing_;
    const int L = g.left;
    c_.setPen(TPenSpec{});
    c_.setFont(TFontSpec{kArial, g.fontTitle, true});
    // The width is measured in the font set at that moment, so the font height has to be chosen
    // before each call or the title lands off centre.
    const auto centred = [&](int y, const QString& text) {
        c_.textOut(L + g.textWidth / 2 - c_.textWidth(text) / 2, y, text);
    };
    centred(y0, ypx_.nadpisy[1]);
    const int y1 = y0 + g.lineStep + 10;
    c_.setFontHeight(g.fontSub);
    centred(y1, ypx_.nadpisy[2]);
    // The period and the addressee box share d as their top line; both blocks below it start 1.5
    // line steps further down.
    const int d = y1 + 2 * g.lineStep;
    c_.textOut(L, d, QStringLiteral("Obdobie:"));
    c_.textOut(L + g.valueCol1, d,
               tdate::format(billing.obdobieOd) + QStringLiteral(" - ") + tdate::format(billing.obdobieDo));

    // The addressee box is white whatever the last statement filled with.
    const int x3 = (g.textWidth / 5) * 3;
    c_.setBrush(TBrushSpec{Qt::white, false});
    c_.setPen(TPenSpec{});
    // The three address lines start 1.5, 2.5 and 3.5 line steps below d, so the lower edge at 5.5
    // steps leaves space under the last one.
    c_.rectangle(L + x3 - 80, d - 40, L + g.textWidth - 40, int(d + 5.5 * g.lineStep + 40));
    c_.setBrushClear();
    c_.textOut(L + x3, d, QStringLiteral("Adresát:"));
    // A null result is allowed: the street and the town line are then left empty, while the
    // entrance and flat number still print.
    const TAdresa* address = billingAddress(owner.adresaId, ypx_);
    QStringList lines;
    lines << (owner.titul.isEmpty() ? QString() : owner.titul + QLatin1Char(' ')) + owner.meno + QLatin1Char(' ')
                 + owner.priezvisko;
    // With vchod 3 and cisloBytu 12 the street is followed by "3/12".
    lines << (address ? address->ulica : QString()) + QLatin1Char(' ') + QString::number(owner.vchod)
                 + QLatin1Char('/') + QString::number(owner.cisloBytu);
    lines << (address ? PscToText(address->psc) + QLatin1Char(' ') + address->mesto : QString());
    c_.setBold(false);
    int ay = int(d + 1.5 * g.lineStep);
    for (const QString& line : lines) {
        c_.textOut(L + x3, ay, line);
        ay += g.lineStep;
    }

    // The flat beside the house.
    int e = int(d + 1.5 * g.lineStep);
    c_.setFontHeight(g.fontNormal);
    // Leaves bold switched on, so the value printed right after a label is bold without setting it
    // itself.
    const auto label = [&](const QString& text) {
        c_.setBold(false);
        c_.textOut(L, e, text);
        c_.setBold(true);
    };
    // Bold is set again after the call so that the next value does not depend on the weight
    // squareMetres leaves behind.
    const auto areaValue = [&](int x, int y, float area) {
        c_.setBold(true);
        housesheet::squareMetres(c_, x, y, areaText(area), g.fontNormal);
        c_.setBold(true);
    };
    label(QStringLiteral("Byt číslo:"));
    c_.textOut(L + g.valueCol1, e, QString::number(owner.cisloBytu));
    c_.textOut(L + g.valueCol2, e, flatRange());
    e += g.rowStep;
    label(QStringLiteral("Celková plocha (CP):"));
    areaValue(L + g.valueCol1, e, owner.plochaCP);
    areaValue(L + g.valueCol2, e, ypx_.plochaCP);
    e += g.rowStep;
    label(QStringLiteral("Úžitková plocha (UP):"));
    areaValue(L + g.valueCol1, e, owner.plochaUP);
    areaValue(L + g.valueCol2, e, ypx_.plochaUP);
    e += g.rowStep;
    label(QStringLiteral("Osobomesiace bytu:"));
    c_.textOut(L + g.valueCol1, e, QString::number(billing.pocetMes));
    // The first owner's statement makes HouseFigures add up the house; later calls on the same
    // object reuse those sums.
    c_.textOut(L + g.valueCol2, e, QString::number(houseMonths()));
    e += g.rowStep;
    e += g.rowStep / 2;
    priceBand(e);
    // priceBand gets its own copy of e, so e is still the band's top here. This repeats the value
    // line computed there: with a bandRow of 100 both give e + 130. Change the two together, or
    // the bar no longer keeps its distance from the prices.
    const int valueY = int(e + g.bandRow + 0.3 * g.bandRow);
    const int bar = valueY + g.lineStep / 3 + g.fontTitle;
    c_.fillRect(L, bar, L + g.textWidth, bar + g.barThick, Qt::black);
    return bar;
}

// Returns the text of one price cell, either a price ending in currency and a slash or "Rozpis"
// when no single price can stand for the item. priceBand relies on that exact word to leave out
// the unit.
QString Writer::bandValue(const PolozkaPredpisu& item) const
{
    const int marker = int(item.quantity());
    const QString unit = QLatin1Char(' ') + ypx_.getMenaText() + QLatin1Char('/');
    if (marker == -30 || marker == -40 || marker == -50) {
        // One price when every meter row of the item's kind bills at the same
        // price, "Rozpis" when they differ; the item's own price without rows.
        const int kind = -marker / 10 - 2;
        // The markers -30, -40 and -50 turn into kinds 1, 2 and 3, for instance 40 / 10 - 2 = 2.
        bool any = false;
        bool differ = false;
        QString price;
        for (const TMeracVyuct& row : billing_->meracVyuct) {
            if (!meterKindOf(kind, kind, row.druh) || (row.spotreba == 0.0 && row.naklady == 0.0))
                continue;
            // Prices are compared as printed, to two decimals: 1.231 and 1.234 both read 1.23 and
            // count as one price.
            const QString text = numfmt::formatFloat(QStringLiteral("##0.00"), unitPrice(row));
            differ = differ || (any && text != price);
            price = text;
            any = true;
        }
        if (differ)
            return QStringLiteral("Rozpis");
        if (any)
            return price + unit;
    } else if (item.typ == 8) {
        // Two or more rows of kind 4 mean the price is split; with one or none the item's own
        // price below is used.
        int components = 0;
        for (const TMeracVyuct& row : billing_->meracVyuct)
            components += row.druh == 4;
        if (components >= 2)
            return QStringLiteral("Rozpis");
    }
    // A unit price of -1.0 marks one that is not set and prints as 0.00.
    return numfmt::formatFloat(QStringLiteral("##0.00"), item.unitPrice() == -1.0 ? 0.0 : item.unitPrice()) + unit;
}

void Writer::priceBand(int e)
{
    const Geometry& g = g_;
    const int L = g.left;
    c_.setFontHeight(g.fontSmall);
    c_.setBold(true);
    c_.setPen(TPenSpec{kGrey});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, e, L + g.bandWidth, e + g.bandRow);
    c_.setPen(TPenSpec{});
    const int headY = int(e + 0.1 * g.bandRow);
    c_.textOut(L + g.bandColHeat, headY, QStringLiteral("Teplo na ÚK"));
    c_.textOut(L + g.bandColHeatTuv, headY, QStringLiteral("Teplo na TÚV"));
    c_.textOut(L + g.bandColTuv, headY, QStringLiteral("Voda - TÚV"));
    c_.textOut(L + g.bandColSv, headY, QStringLiteral("Voda - SV"));
    e += g.bandRow;
    c_.setPen(TPenSpec{kGrey});
    c_.setBrushColor(kLightGrey);
    c_.rectangle(L, e, L + g.bandWidth, int(e + 1.2 * g.bandRow));
    c_.setBrushClear();
    // The outline goes one pixel outside both rows. The brush must be clear by now, or it would
    // paint over the two fills; e already points at the second row, hence the step back by
    // bandRow.
    c_.rectangle(L - 1, e - g.bandRow - 1, L + g.bandWidth + 1, int(e + 1.2 * g.bandRow + 1));
    c_.setPen(TPenSpec{});
    c_.setBold(false);

    struct Column {
        int x;
        int type;
        std::vector<int> units;
    };
    // Each entry ties a position to an item type and the units accepted there. The order need not
    // follow the headings, because x is taken from the entry itself.
    const Column columns[] = {
        {g.bandColHeat, 5, {1, 2, 3, 7, 8, 9, 11}},
        {g.bandColTuv, 4, {4, 6}},
        {g.bandColSv, 3, {4, 6}},
        {g.bandColHeatTuv, 8, {4}},
    };
    // The last matching item of a column is the one that shows.
    QString values[4];
    int units[4] = {-1, -1, -1, -1};
    for (const Group& group : billing_->skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            for (int k = 0; k < 4; ++k) {
                const Column& col = columns[k];
                if (item.typ != col.type || std::find(col.units.begin(), col.units.end(), item.mj) == col.units.end())
                    continue;
                values[k] = bandValue(item);
                units[k] = values[k] == QStringLiteral("Rozpis") ? -1 : item.mj;
            }
    const int y = int(e + 0.3 * g.bandRow);
    for (int k = 0; k < 4; ++k) {
        // bandValue's text is never empty, so an empty string means that no item matched and the
        // cell stays blank.
        if (values[k].isEmpty())
            continue;
        const int x = L + columns[k].x;
        c_.textOut(x, y, values[k]);
        if (units[k] != -1)
            PrintMJ(units[k], x + c_.textWidth(values[k]), y, &c_);
    }
}

} // namespace statement
