// The billing statement's closing sections, in the order the association
// chose: the payments of the year, the house data with the recapitulation
// of the result, the meter readings and the note. A section that does not
// fit below the last one starts a new page.
#include "printout/amounttext.h"
#include "printout/billingstatement.h"
#include "printout/canvas.h"
#include "printout/meterreadings.h"
#include "printout/statementwriter.h"
#include "printout/unitlabel.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <algorithm>

namespace statement {

namespace {

// A note line equal to this text counts as no note: as the first line it drops the whole section,
// further down it drops just that line.
const QString kNotePlaceholder = QStringLiteral("Miesto pre vloženie poznámky");
constexpr int kPersonMonths = 6; // the unit "osm"

} // namespace

// Draws the title, two half-year tables side by side and the payment recapitulation in one piece,
// with no page break inside. It starts at y_ and leaves y_ just above the closing bar.
void Writer::payments()
{
    const Geometry& g = g_;
    const int L = g.left;
    // The lower end is worked out before anything is drawn, because the section cannot move once
    // its title is on the page. The nested int casts repeat the rounding down of the drawing steps
    // below.
    const int endY = int(int(int(y_ + 0.7 * g.lineStep) + 1.5 * g.bandRow + g.bandRow / 2) + 5 * g.rowStep
                         + 0.5 * g.cellPad + g.barThick);
    if (!fits(endY))
        newPage();
    c_.setPen(TPenSpec{});
    c_.setFont(TFontSpec{kArial, g.fontSection, true});
    c_.textOut(L, y_, QStringLiteral("Prehľad platieb"));

    const int w = int(y_ + 0.7 * g.lineStep);
    const int band = int(w + 1.5 * g.bandRow);
    // The order of the fills matters: the light band is laid over the grey one and leaves a 4
    // pixel grey strip above and below it, then a 1 pixel black line closes the head. The last
    // fill turns the recapitulation's part grey again.
    c_.fillRect(L, w, L + g.textWidth, band + 4, kGrey);
    c_.fillRect(L, w + 4, L + g.textWidth, band, kLightGrey);
    c_.fillRect(L, band + 4, L + g.textWidth, band + 5, Qt::black);
    c_.fillRect(L + g.payPaidRight2 + g.cellPad, w, L + g.textWidth, band, kGrey);
    c_.setBrushClear();
    c_.setFontHeight(g.fontNormal);
    // Centres the caption in the band: half of the band's 1.5 rows down, then half the font height
    // up.
    const int headY = int(w + 1.5 * g.bandRow * 0.5 - g.fontNormal / 2);
    // One row per half-year: where the month name starts, then the right edges of the prescribed
    // and the paid column. The month rows below pick their half with m / 6.
    const int halves[2][3] = {{g.cellPad, g.payPrescRight1, g.payPaidRight1},
                              {g.payPaidRight1 + 3 * g.cellPad, g.payPrescRight2, g.payPaidRight2}};
    for (const auto& h : halves) {
        c_.textOut(L + h[0], headY, QStringLiteral("Mesiac"));
        c_.textOutRight(L + h[1] - g.cellPad, headY, QStringLiteral("Predpis"));
        c_.textOutRight(L + h[2] - 2 * g.cellPad, headY, QStringLiteral("Zaplatené"));
    }
    c_.textOut(L + g.payPaidRight2 + 3 * g.cellPad, headY, QStringLiteral("Rekapitulácia platieb"));

    c_.setFont(TFontSpec{kArial, g.fontPay, false});
    // The first text line, shared by both halves and by the recapitulation, so that their rows
    // stay level.
    const int r0 = int(w + (1.5 * g.bandRow + g.bandRow / 2));
    double prescribed = 0.0;
    for (int m = 0; m < 12; ++m) {
        // The billing must hold twelve months here, since the index is not checked.
        const PredpisMesiac& month = billing_->mesiace[size_t(m)];
        prescribed += month.b;
        // The remainder gives the row and the quotient the half: m = 8 is September, drawn in the
        // right half on its third row.
        const int y = r0 + (m % 6) * g.payRowStep;
        const auto& h = halves[m / 6];
        c_.textOut(L + (m < 6 ? g.cellPad : g.payPaidRight1 + 4 * g.cellPad), y, tdate::monthName(m + 1));
        c_.textOutRight(L + h[1] - g.cellPad, y, amount(month.b));
        c_.textOutRight(L + h[2] - 2 * g.cellPad, y, amount(month.a));
    }

    // Advance payments are summed from the account and stay out of the difference. Without an
    // account the line shows zero.
    double advance = 0.0;
    if (account_)
        for (const PlatbaLine& row : account_->platby13)
            advance += row.suma;
    const int labelX = L + g.payPaidRight2 + 4 * g.cellPad;
    // Draws a line of the recapitulation level with the month row of the same number. It leaves
    // the font bold, so plain text after it must switch bold off first.
    const auto recap = [&](int row, const QString& label, double value) {
        c_.setBold(false);
        c_.textOut(labelX, r0 + row * g.payRowStep, label);
        c_.setBold(true);
        c_.textOutRight(L + g.colDiffRight, r0 + row * g.payRowStep, amount(value));
    };
    recap(0, QStringLiteral("Predpísané platby:"), prescribed);
    recap(1, QStringLiteral("Uhradené platby:"), billing_->zaplatene);
    c_.setPen(TPenSpec{});
    c_.line(L + g.payRuleStart + g.cellPad, r0 + 2 * g.payRowStep - 1, L + g.textWidth, r0 + 2 * g.payRowStep - 1);
    // Positive when more was paid than prescribed: 1150 paid against 1200 prescribed gives -50.
    // The paid side is the billing's own total, not a sum of the months printed on the left.
    recap(2, QStringLiteral("Rozdiel:"), billing_->zaplatene - prescribed);
    // Row 3 stays empty to set the advance apart from the difference above it, and the remark goes
    // to row 5, level with June and December.
    recap(4, QStringLiteral("Preddavková platba:"), advance);
    c_.setBold(false);
    c_.textOut(labelX, r0 + 5 * g.payRowStep, QStringLiteral("(nezapočítava sa do vyúčtovania)"));

    const int y = r0 + 5 * g.payRowStep + g.bandRow / 5 + g.payRowStep;
    const int barY = int(y + 0.5 * g.cellPad);
    c_.fillRect(L, barY, L + g.textWidth, barY + g.barThick, Qt::black);
    y_ = y;
}

// Draws two columns from the same top line: the house's items on the left, which may run over
// pages, and the owner's recapitulation on the right, which may not. Without a house record for
// date_ neither column is drawn and y_ stays where it was.
void Writer::houseData()
{
    const Geometry& g = g_;
    const int L = g.left;
    const int houseIndex = RetSpDomuIndex(date_, &model_.SpDomuList);
    if (houseIndex < 0)
        return;
    const VSpDomu& house = *model_.SpDomuList.Items(houseIndex);
    // Counts the billing's heat component rows. Any such row also switches on the two extra lines
    // under the house's heat items further down.
    int components = 0;
    for (const TMeracVyuct& row : billing_->meracVyuct)
        components += row.druh == 4;
    // An estimate of the left column's length: two rows for the head, one per item and one per
    // heat component. Groups of 5 and 3 items with 2 components make 12 rows.
    int rows = 2;
    for (const Group& group : house.skupiny)
        rows += int(group.polozky.size());
    if (components > 0)
        rows += components;
    // The recapitulation, down to its last line, and the first house rows go
    // together; longer house data runs on to the next page.
    const int B = g.bottom();
    // Repeats the steps that place y1, v, ry, E and y7 below, down to the rounding. A change to
    // the recapitulation's spacing has to be made in both places, or its last lines can fall off
    // the page.
    const auto recapBottom = [&](int y) {
        const int top = int(int(y + 1.2 * g.bandRow) + 0.2 * g.rowStep);
        const int result = int(int(top + 5 * g.rowStep + 1.2 * g.rowStep) + 0.5 * g.rowStep);
        return ypx_.dualne ? result + 2 * g.fontNormal + int(g.fontSmall * 0.9) : result + g.fontNormal;
    };
    // Asks for the taller of the recapitulation and the first eight rows. When that fits but the
    // whole list does not, the next test still moves the section if a fresh page would hold the
    // list entire; a list longer than a page starts here.
    const bool fitsHere = fits(std::max(y_ + g.rowStep * std::min(rows, 8), recapBottom(y_)));
    if (!fitsHere || (y_ + g.rowStep * rows >= B && y_ > contentTop_ && contentTop_ + g.rowStep * rows < B))
        newPage();

    c_.setPen(TPenSpec{});
    c_.setFont(TFontSpec{kArial, g.fontNormal, true});
    const int y1 = int(y_ + 1.2 * g.bandRow);
    c_.line(L, y1, L + g.payPrescRight2, y1);
    c_.line(L + g.colPriceRight, y1, L + g.textWidth, y1);
    const int headY = int(y_ + 0.2 * g.bandRow);
    c_.textOut(L + g.cellPad, headY, QStringLiteral("ÚDAJE ZA CELÝ DOM"));
    c_.textOut(L + g.colPriceRight + g.cellPad, headY, QStringLiteral("REKAPITULÁCIA"));

    c_.setFont(TFontSpec{kArial, g.fontSmall, false});
    const int v = int(y1 + 0.2 * g.rowStep);
    // The widest unit among the items, measured in the plain font the rows use and therefore
    // before bold is switched on. It decides how far left the quantities must end.
    int mj = 0;
    for (const Group& group : house.skupiny)
        for (const PolozkaPredpisu& item : group.polozky)
            mj = std::max(mj, PrintMJ(item.mj, -1, 0, &c_));
    c_.setBold(true);
    // Keeps room for a three-digit FS number, so that the item names start in one line.
    const int w999 = c_.textWidth(QStringLiteral("999"));
    // Quantities end here and units start two cell pads further right, at qtyX. With houseQtyRight
    // 1000, a widest unit of 60 and a pad of 10, numbers end at 930 and units run from 950 to at
    // most 1010.
    const int qtyRight = L + g.houseQtyRight - mj - g.cellPad;
    const int sumRight = L + g.payPrescRight2 - g.cellPad;
    c_.textOut(L + g.cellPad, v, QStringLiteral("FS"));
    c_.textOut(L + 2 * g.cellPad + w999, v, QStringLiteral("Názov položky"));
    c_.textOutRight(qtyRight, v, QStringLiteral("Spotreba"));
    c_.textOutRight(sumRight, v, QStringLiteral("Suma"));
    c_.setBold(false);
    c_.fillRect(L, v + g.rowStep + 5, L + g.payPrescRight2, v + g.rowStep + 6, kGrey);

    // The recapitulation of the owner's result, on the right.
    const int data = ypx_.rok;
    // A stored balance of the previous year wins. Zero counts as not stored and is replaced by
    // what the previous billing, if there is one, gives: 900 paid against costs of 950 makes -50.
    double line1 = billing_->zostatokMinuly;
    const int previous = previousBillingOf(ownerIndex_);
    if (previous >= 0 && billing_->zostatokMinuly == 0.0) {
        const Predpis& last = *model_.VyuctovaniaList.Items(previous);
        line1 = last.zaplatene - last.naklady;
    }
    double line2 = billing_->vyrovnanie;
    if (line2 == 0.0 && account_)
        for (const PlatbaLine& row : account_->platby)
            if (IsVyuctText(row.popis, model_.plText))
                line2 += row.suma;
    const double line5 = billing_->zostatok + billing_->odpocet;
    const QString lines[6] = {
        QStringLiteral("Vyúčtovanie roku ") + QString::number(data - 1),
        QStringLiteral("Vyrovnanie vyúčtovania z roku ") + QString::number(data - 1),
        QStringLiteral("Platby za rok ") + QString::number(data),
        QStringLiteral("Skutočné náklady za rok ") + QString::number(data),
        QStringLiteral("Vyúčtovanie (5=3-4+1-2)"),
        ypx_.textPenale,
    };
    const double values[6] = {line1, line2, billing_->zaplatene, billing_->naklady, line5, billing_->odpocet};
    const int recapX = L + g.colPriceRight + g.cellPad;
    // Declared outside the loop because the rule and the result below hang from the last line's
    // position.
    int ry = v;
    for (int i = 0; i < 6; ++i) {
        ry = v + i * g.rowStep;
        c_.textOut(recapX, ry, QString::number(i + 1) + QLatin1Char('.'));
        c_.textOut(recapX + g.recapIndent, ry, lines[i]);
        c_.textOutRight(L + g.colDiffRight, ry, amount(values[i]));
    }
    const int E = int(ry + 1.2 * g.rowStep);
    c_.line(L + g.colPriceRight, E + 5, L + g.textWidth, E + 5);
    c_.setFont(TFontSpec{kArial, g.fontNormal, true});
    double r = line5 - billing_->odpocet;
    const int y7 = int(E + 0.5 * g.rowStep);
    // Classified as it prints: a result that rounds to 0,00 is no arrear.
    r = numfmt::roundByFormat(r, QStringLiteral("0.00"));
    // This neutral caption remains when the rounded result is exactly zero: -0.004 rounds to 0 and
    // enters neither branch.
    QString result = QStringLiteral("7. Vyúčtovanie celkom");
    if (r > 0)
        result = QStringLiteral("7. PREPLATOK");
    else if (r < 0) {
        result = QStringLiteral("7. NEDOPLATOK");
        // The caption now tells the direction, so the amount is printed without its sign, here and
        // in the other currency.
        r = -r;
    }
    c_.textOut(recapX, y7, result);
    c_.textOutRight(L + g.colDiffRight, y7, amount(r));
    // Where the recapitulation column ends for the section after it: at the
    // result line, or below the result in the other currency and the rate.
    int recapEnd = y7;
    // The rate is koruna per euro, so the main currency decides between multiplying and dividing.
    // At a rate of 30, a result of 2 € prints 60 Sk and one of 60 Sk prints 2 €. A zero rate gives
    // 0 instead of a division by zero.
    if (ypx_.dualne) {
        c_.setFontHeight(g.fontSmall);
        const QString other = ypx_.hlavnaMena == 1
                                  ? numfmt::formatFloat(QStringLiteral("0.00 "), r * ypx_.kurz) + QStringLiteral("Sk")
                                  : numfmt::formatFloat(QStringLiteral("0.00 "), ypx_.kurz == 0.0 ? 0.0 : r / ypx_.kurz)
                                        + QStringLiteral("€");
        c_.textOutRight(L + g.colDiffRight, y7 + g.fontNormal, other);
        const int rateHeight = int(g.fontSmall * 0.9);
        c_.setFontHeight(rateHeight);
        c_.textOutRight(L + g.colDiffRight, y7 + 2 * g.fontNormal,
                        QStringLiteral("Konverzný kurz 1€ = ") + numfmt::formatFloat(QStringLiteral("0.0000 "), ypx_.kurz)
                            + QStringLiteral("Sk"));
        recapEnd = y7 + 2 * g.fontNormal + rateHeight;
    }

    // The house's items on the left, continued on the next page when long.
    c_.setFont(TFontSpec{kArial, g.fontSmall, false});
    int b = int(v + g.rowStep + 0.5 * g.rowStep);
    bool continued = false;
    // Runs before each row of the left column, so an item and its heat component lines may be
    // parted by a page end. The test against contentTop_ stops a row that fits no page from
    // leaving empty pages behind. The font is set again for the rows after the break.
    const auto room = [&] {
        if (b + g.rowStep > B && b > contentTop_) {
            newPage();
            continued = true;
            c_.setFont(TFontSpec{kArial, g.fontSmall, false});
            b = contentTop_;
        }
    };
    const int qtyX = L + g.houseQtyRight + g.cellPad - mj;
    for (const Group& group : house.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            room();
            c_.textOut(L + g.cellPad, b, QString::number(item.fs));
            c_.textOut(L + 2 * g.cellPad + w999, b, item.nazov);
            // A service, water or lift item billed per person-month prints
            // the person-months its unit price was divided by, so that the
            // count times the flats' unit price is the house's cost: not the
            // count typed for the house before a flat's count changed, nor
            // the whole house's for a lift only some flats use, nor after a
            // run for one owner only his. Heat per person-month is divided
            // by the house's typed quantity and prints it.
            const bool billedPerPerson = item.mj % 100 == kPersonMonths
                                         && (item.typ == 2 || item.typ == 3 || item.typ == 4 || item.typ == 9);
            // The unit is compared by its last two digits, so units 6 and 106 both take the
            // person-months the billing counted, provided the item has one of the four types.
            const double quantity = billedPerPerson ? house_.billedPersonMonths(item) : item.houseConsumption();
            // A zero quantity leaves the unit out as well, so no unit stands without its number.
            if (quantity != 0.0) {
                c_.textOutRight(qtyRight, b, numfmt::formatFloat(QStringLiteral("##0.00"), quantity));
                PrintMJ(item.mj, qtyX, b, &c_);
            }
            // A cost of zero leaves the column blank, while the marker -1 prints as a zero amount.
            if (item.houseCost() != 0.0)
                c_.textOutRight(sumRight, b, amount(item.houseCost() == -1.0 ? 0.0 : item.houseCost()));
            b += g.rowStep;
            if (item.typ != 8 || components == 0)
                continue;
            // The basic component's part of cost and consumption, given in percent. With 60
            // percent and a cost of 1000 the basic line shows 600 and the consumption line the
            // remaining 400, so the two add up to the item's cost.
            const double share = ypx_.zakladnaZlozka * 0.01;
            const double base = share * (item.houseCost() == -1.0 ? 0.0 : item.houseCost());
            room();
            c_.textOut(L + g.cellPad, b, QStringLiteral("- Základná zložka"));
            c_.textOutRight(qtyRight, b,
                            numfmt::formatFloat(QStringLiteral("##0.00"), item.houseConsumption() * share));
            PrintMJ(item.mj, qtyX, b, &c_);
            c_.textOutRight(sumRight, b, amount(base));
            b += g.rowStep;
            // Adds up consumption from the house's meter rows, not from the owner's billing, and
            // takes just those with the item's own fs number.
            double hot = 0.0;
            for (const TMeracVyuct& row : house_.meterRows().vyuct)
                if ((row.druh == 2 || row.druh == 20 || row.druh == 21) && row.fs == item.fs)
                    hot += row.spotreba;
            room();
            c_.textOut(L + g.cellPad, b, QStringLiteral("- Spotrebná zložka [podľa spotreby vody]"));
            c_.textOutRight(qtyRight, b, numfmt::formatFloat(QStringLiteral("##0.00"), hot));
            // This quantity comes from the water meters, so it carries its own unit code and not
            // that of the heat item.
            PrintMJ(4, qtyX, b, &c_);
            c_.textOutRight(sumRight, b, amount((item.houseCost() == -1.0 ? 0.0 : item.houseCost()) - base));
            b += g.rowStep;
        }
    // A house column continued on a new page ends the section there.
    y_ = continued ? b : std::max(recapEnd, b);
}

// Measures the owner's meter tables, picks the page and then lets PrintOdpisVodomerov() draw them,
// taking over the line it returns as the new y_. An owner without a water record gets no section.
void Writer::meterReadings()
{
    const Geometry& g = g_;
    const int waterIndex = waterOf(ownerIndex_);
    if (waterIndex < 0)
        return;
    const VodaItems* items = model_.VodaList.Items(waterIndex);
    const TScale& s = g.s;
    // One setup serves both the measuring and the drawing call. Different values would make the
    // height checked for the page disagree with what is printed.
    TOdpisSetup setup;
    setup.startAndEnd = data_.setup.meterReadings;
    setup.from = owner_->prihlasenyOd;
    setup.to = owner_->odhlasenyK;
    setup.scaleX = s.sx;
    setup.left = g.left;
    setup.pad = s.y(30);
    setup.secondTable = s.y(2150);
    setup.width = s.y(4270);
    setup.rowFont = s.y(75);
    setup.headingFont = s.y(90);
    setup.rowStep = s.y(85);
    setup.spareLine = s.y(100);
    setup.titleBand = s.y(105);
    setup.headingBand = s.y(120);
    const int h = VyskaOdpisVodomerov(waterIndex, items, ypx_, setup);
    if (!fits(int(y_ + h + 0.7 * g.lineStep)))
        newPage();
    c_.setPen(TPenSpec{});
    c_.setFont(TFontSpec{kArial, g.fontSection, true});
    c_.textOut(g.left, y_, QStringLiteral("Odpis vodomerov"));
    y_ = PrintOdpisVodomerov(int(y_ + 0.7 * g.lineStep), waterIndex, ypx_, items, &c_, setup,
                             [this](int y, int height) {
                                 // Keeps the line when the part fits above the page's bottom. A
                                 // part already at the top of a page stays there too, since a new
                                 // page would give it no more room.
                                 if (y + height < g_.bottom() || y <= contentTop_)
                                     return y;
                                 newPage();
                                 return contentTop_;
                             });
}

// Prints the note under its own title, each line of the list on a row of its own, and lets it run
// over page ends. y_ moves on past the last row.
void Writer::note()
{
    const Geometry& g = g_;
    const QStringList& lines = billing_->poznamky;
    // The empty list has to be tested first, because first() may not be called on it.
    if (lines.isEmpty() || lines.first().isEmpty() || lines.first() == kNotePlaceholder)
        return;
    // Counts the lines that will really be printed, skipping the placeholder just as the drawing
    // loop does.
    int count = 0;
    for (const QString& line : lines)
        count += line != kNotePlaceholder;
    // Title and gap take 1.4 band rows and each line one more, so five lines need 6.4. The test
    // below insists on 2.6 at most, and moves a longer note as a whole when it would fit on a
    // fresh page but not here.
    const double endY = y_ + g.bandRow * count + 1.2 * g.bandRow + 0.2 * g.bandRow;
    // A note longer than a page starts on this one and runs on.
    if (!fits(int(std::min<double>(endY, y_ + 2.6 * g.bandRow))) || (endY >= g.bottom() && y_ > contentTop_
                                                                       && contentTop_ + (endY - y_) < g.bottom()))
        newPage();
    const int L = g.left;
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    c_.setFont(TFontSpec{kArial, g.fontSmall, true});
    c_.line(L, int(y_ + 1.2 * g.bandRow), L + g.textWidth, int(y_ + 1.2 * g.bandRow));
    c_.textOut(L + g.cellPad, int(y_ + 0.2 * g.bandRow), QStringLiteral("POZNÁMKA"));
    c_.setBold(false);
    int y = int(int(y_ + 1.2 * g.bandRow) + 0.2 * g.bandRow);
    for (const QString& line : lines) {
        if (line == kNotePlaceholder)
            continue;
        // The title is not repeated on the next page, but the plain font is set again for the
        // remaining lines. A line already at the top is drawn without another break.
        if (y + g.bandRow > g.bottom() && y > contentTop_) {
            newPage();
            c_.setFont(TFontSpec{kArial, g.fontSmall, false});
            y = contentTop_;
        }
        c_.textOut(L + g.cellPad, y, line);
        y += g.bandRow;
    }
    y_ = y;
}

} // namespace statement
