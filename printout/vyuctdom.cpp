/*
 * Lays out the billing of one house on a print job and runs it behind the print frame. The first
 * page's top holds the heading, the addressee's box, the house figures and a band of unit prices;
 * the table follows in sections, and a recapitulation closes it. The band and the table's head
 * take a top edge in device pixels and return the next one down. Once the table has begun, the
 * position is one local variable that the page-start handler also resets, so a row must ask for
 * room before it draws.
 */
#include "printout/vyuctdom.h"

#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "printout/housesheet.h"
#include "printout/housesummary.h"
#include "printout/printframe.h"
#include "printout/unitlabel.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace {

using namespace housesheet;

// The layout in device pixels, converted once; x positions are measured
// from the left margin.
struct Layout : THouseSummaryLayout {
    // Names ending in Right hold right edges, the other positions left edges, and fTitle is a font
    // height scaled with sy. The conversion truncates: at 300 dpi sx is 0.5 and priceRight becomes
    // 1175.
    explicit Layout(const TScale& s)
        : THouseSummaryLayout(s), fTitle(s.y(110)), priceRight(s.x(2350)), quantityRight(s.x(2750)),
          costsLeft(s.x(2770)), advancesRight(s.x(3260)), costsRight(s.x(3750)), cDifference(s.x(3770)),
          differenceRight(s.x(4270)), cRecap(s.x(2370)), cRecapText(s.x(2390)), cRecapName(s.x(2470)),
          bandRight(s.x(2200))
    {
    }
    int fTitle, priceRight, quantityRight, costsLeft, advancesRight, costsRight;
    int cDifference, differenceRight, cRecap, cRecapText, cRecapName, bandRight;
};

// Thrown out of the document when there is nothing to print; no standard
// exception, so the frame drops the job without its failure message.
struct NothingToPrint {};

// The currency has to bring its own leading blank, as nothing is put between it and the number.
QString money(double value, const QString& currency)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + currency;
}

// The table's head; returns the top of the first row below it.
int tableHeader(TCanvas& c, const Layout& L, const QString& currencyText, int T)
{
    // The head is two caption lines high. Columns with a single caption place it at middle, while
    // the quantity and cost columns use top and second.
    const int bandBottom = T + 2 * L.part;
    c.fillRect(L.x0, T, L.x0 + L.W, bandBottom, kGrey);
    // The light area stops at the difference column, which stays grey, and leaves a thin grey edge
    // at the top, left and bottom.
    c.fillRect(L.x0 + 1, T + 1, L.x0 + L.cDifference, bandBottom - 1, kLight);
    c.fillRect(L.x0, bandBottom, L.x0 + L.W, bandBottom + 1, Qt::black);
    font(c, L.fLabel, true);
    const int top = T + L.s.y(10);
    const int second = T + L.part + L.s.y(5);
    const int middle = T + L.part / 2 + L.s.y(5);
    c.textOut(L.x0 + L.cNumber, middle, QStringLiteral("P.č."));
    c.textOut(L.x0 + L.cName, middle, QStringLiteral("Názov položky"));
    c.textOut(L.x0 + L.cUnit, middle, QStringLiteral("MJ"));
    c.textOutRight(L.x0 + L.priceRight, middle, currencyText + QStringLiteral("/MJ"));
    c.textOutRight(L.x0 + L.quantityRight, top, QStringLiteral("Počet"));
    c.textOutRight(L.x0 + L.quantityRight, second, QStringLiteral("MJ/dom"));
    const QString costs = QStringLiteral("Náklady");
    // Centred over both cost columns: their span from 2770 to 3770 units has its middle at 3270,
    // and half the text's width lies to the left of it.
    c.textOut(L.x0 + (L.costsLeft + L.cDifference) / 2 - c.textWidth(costs) / 2, top, costs);
    // The rule under the shared caption is three device pixels thick at any resolution and ends 20
    // units short of the difference column.
    c.fillRect(L.x0 + L.costsLeft, T + L.part - 2, L.x0 + L.cDifference - L.s.x(20), T + L.part + 1, kGrey);
    c.textOutRight(L.x0 + L.advancesRight, second, QStringLiteral("Zálohové"));
    c.textOutRight(L.x0 + L.costsRight, second, QStringLiteral("Skutočné"));
    c.textOutRight(L.x0 + L.differenceRight, middle, QStringLiteral("Rozdiel"));
    return bandBottom + L.s.y(20);
}

// Which column of the price band an item's unit price belongs to; -1 none.
int priceColumn(const PolozkaPredpisu& p)
{
    // The result indexes the columns and captions of priceBand, so the order must be the same in
    // both. Type 5 with unit 3 gives 0; type 4 with unit 3 gives -1 and stays out of the band.
    if (p.typ == 5 && (p.mj == 1 || p.mj == 2 || p.mj == 3 || p.mj == 7 || p.mj == 8 || p.mj == 9))
        return 0;
    if (p.typ == 8 && p.mj == 4)
        return 1;
    if (p.typ == 4 && (p.mj == 4 || p.mj == 6))
        return 2;
    if (p.typ == 3 && (p.mj == 4 || p.mj == 6))
        return 3;
    return -1;
}

// The unit prices of heat and water; returns the bottom of the band.
int priceBand(TCanvas& c, const Layout& L, const TPredpis& items, const QString& currency, int T)
{
    // These are in 1/600 inch and still need s.x, unlike the positions in Layout, which are
    // already pixels.
    static const std::array<int, 4> columns{20, 600, 1140, 1700};
    static const std::array<const char*, 4> captions{"Teplo na ÚK", "Teplo na TÚV", "Voda - TÚV", "Voda - SV"};
    // The first item of a column gives its price; a column with items of
    // other prices says that there are more.
    std::array<const PolozkaPredpisu*, 4> first{};
    std::array<bool, 4> more{};
    for (const Group& g : items.skupiny)
        for (const PolozkaPredpisu& p : g.polozky) {
            const int col = priceColumn(p);
            if (col < 0)
                continue;
            // Prices are compared as printed, to at most four decimals: 1.23401 and 1.23404 both
            // come out as 1.234 and count as one price.
            if (!first[std::size_t(col)])
                first[std::size_t(col)] = &p;
            else if (numfmt::formatFloat(QStringLiteral("##0.00##"), first[std::size_t(col)]->unitPrice())
                     != numfmt::formatFloat(QStringLiteral("##0.00##"), p.unitPrice()))
                more[std::size_t(col)] = true;
        }
    // One column with differing prices makes the whole band taller, 1.6 parts instead of 1.2, so
    // that the note fits below the price.
    const bool anyMore = more[0] || more[1] || more[2] || more[3];
    const int light = T + L.part;
    const int bottom = light + (anyMore ? int(1.6 * L.part) : int(1.2 * L.part));
    c.fillRect(L.x0, T, L.x0 + L.bandRight, bottom, kGrey);
    c.fillRect(L.x0 + 1, light, L.x0 + L.bandRight - 1, bottom - 1, kLight);
    for (std::size_t col = 0; col < columns.size(); ++col) {
        const int x = L.x0 + L.s.x(columns[col]);
        font(c, L.fRow, true);
        c.textOut(x, T + L.s.y(15), QString::fromUtf8(captions[col]));
        font(c, L.fRow, false);
        // The caption stays even where no item supplies a price.
        if (!first[col])
            continue;
        const PolozkaPredpisu& p = *first[col];
        const int y = light + L.s.y(15);
        // Zero is printed as a price; a negative value becomes a dash without a unit.
        if (p.unitPrice() >= 0) {
            const QString text =
                numfmt::formatFloat(QStringLiteral("##0.00##"), p.unitPrice()) + currency + QLatin1Char('/');
            c.textOut(x, y, text);
            // The label begins where the price text ends, so the text is measured in the same font
            // that drew it.
            PrintMJ(p.mj, x + c.textWidth(text), y, &c);
        } else {
            c.textOut(x, y, QStringLiteral("-"));
        }
        if (more[col]) {
            // The small font needs no resetting here, because the next column sets the row font
            // again.
            font(c, int(0.7 * L.fRow), false);
            c.textOut(x, y + L.fRow, QStringLiteral(":: Viac položiek..."));
        }
    }
    return bottom;
}

// The first page's top down to the table's head; returns the head's top.
int firstPageTop(TCanvas& c, const Layout& L, const THouseSummaryPage& d, double date)
{
    // drawVyuctDom has already returned if ypx or items is null, so both can be dereferenced here;
    // owners and billings may still be null.
    const TYpx& ypx = *d.ypx;
    const QString currency = QLatin1Char(' ') + ypx.getMenaText();
    const int y3 = drawHouseHeading(c, L, ypx, ypx.nadpisy[1] + QStringLiteral(" - (SUMÁR DOMU)"));
    const QString cityLine = houseCityLine(ypx);
    font(c, L.fTitle, true);
    const int y4 = y3 + L.fHeading + 10;
    c.textOut(L.x0 + L.W / 2 - c.textWidth(ypx.nadpisy[2]) / 2, y4, ypx.nadpisy[2]);

    // E is the top of the creation-date line. The addressee's box on the right and the figures on
    // the left are both placed from it.
    const int E = y4 + 2 * L.big;
    c.textOut(L.x0, E, QStringLiteral("Dátum vytvorenia:"));
    c.textOut(L.x0 + L.cValue, E, d.dateText + QStringLiteral(" (Rok ") + QString::number(ypx.rok) + QLatin1Char(')'));

    // The addressee's box; the white fill does not depend on what an
    // earlier print-out left on the canvas.
    const int frameLeft = L.x0 + 3 * (L.W / 5);
    const int frameRight = L.x0 + L.W - 40;
    const int boxTop = E + L.big;
    // The third address line starts 3.5 big lines below boxTop, so about two big lines remain for
    // it and the space beneath. More address lines would need a taller box.
    const int frameBottom = boxTop + int(5.5 * L.big) + 40;
    c.setPen(TPenSpec{Qt::black, 1});
    c.setBrushColor(Qt::white);
    c.rectangle(frameLeft - 80, boxTop - 40, frameRight, frameBottom);
    c.setBrushClear();
    font(c, L.fTitle, true);
    c.textOut(frameLeft, boxTop, QStringLiteral("Adresát:"));
    const QStringList addressee{associationName(ypx), ypx.ulica, cityLine};
    // The font is fitted before the lines are drawn, with 20 pixels kept free at the box's right
    // edge.
    fitAddresseeFont(c, L, addressee, L.fTitle, frameRight - 20 - frameLeft);
    for (int i = 0; i < addressee.size(); ++i)
        c.textOut(frameLeft, boxTop + (i + 1) * L.big + L.big / 2, addressee[i]);

    const int J = E + int(1.5 * L.big);
    font(c, L.fLabel, false);
    c.textOut(L.x0, J, QStringLiteral("Byty:"));
    c.textOut(L.x0, J + L.row, QStringLiteral("Celková plocha (CP):"));
    c.textOut(L.x0, J + 2 * L.row, QStringLiteral("Úžitková plocha (UP):"));
    c.textOut(L.x0, J + 3 * L.row, QStringLiteral("Osobomesiace domu:"));
    font(c, L.fLabel, true);
    c.textOut(L.x0 + L.cValue, J, RetMinMaxBytText(d.owners));
    const QString area = QStringLiteral("###.00;;0");
    font(c, L.fLabel, true, kNarrow);
    squareMetres(c, L.x0 + L.cValue, J + L.row, numfmt::formatFloat(area, double(ypx.plochaCP)), L.fLabel);
    font(c, L.fLabel, true, kNarrow);
    squareMetres(c, L.x0 + L.cValue, J + 2 * L.row, numfmt::formatFloat(area, double(ypx.plochaUP)), L.fLabel);
    font(c, L.fLabel, true);
    // Without owners or billings a 0 is printed, and OsmDom is not called with a null list.
    const int osm = d.owners && d.billings ? OsmDom(date, d.owners, d.billings) : 0;
    c.textOut(L.x0 + L.cValue, J + 3 * L.row, QString::number(osm));

    // The band starts below whichever reaches further down, the figures or the addressee's box, so
    // it cannot run into either.
    const int bandTop = J + 3 * L.row + int(1.5 * L.row) + L.row;
    const int bandBottom = priceBand(c, L, *d.items, currency, std::max(bandTop, frameBottom + L.row));
    const int barY = bandBottom + L.big / 3 + L.fHeading / 2;
    c.fillRect(L.x0, barY, L.x0 + L.W, barY + L.bar, Qt::black);
    return barY + int(0.7 * L.big);
}

} // namespace

QString emptyVyuctDomText()
{
    return QStringLiteral("Sumár vyúčtovania domu nie je možné vytlačiť.\nZvolené vyúčtovanie neobsahuje žiadne "
                          "položky.");
}

void drawVyuctDom(TPrintJob& job, const THouseSummaryPage& d)
{
    // Missing items or house data leave the job undrawn. A list without groups is not missing: it
    // would print the first page, a bare table head and the recapitulation.
    if (!d.items || !d.ypx)
        return;
    // Parsed before the first drawing, so that a bad date throws with nothing drawn yet.
    const std::optional<double> date = tdate::parse(d.dateText);
    if (!date)
        throw std::invalid_argument("'" + d.dateText.toStdString() + "' is not a valid date");
    TCanvas& c = job.canvas();
    const Layout L(job.scale());
    const TYpx& ypx = *d.ypx;
    // The bare text goes into the table's head; the form with a leading blank is appended to
    // amounts.
    const QString currencyText = ypx.getMenaText();
    const QString currency = QLatin1Char(' ') + currencyText;
    // The last row of a page ends a row above the page number.
    const int bottom = L.pageFoot - L.row;

    numberHouseSummaryPages(job, L);

    // The first page's top is drawn before the handler below is set, so the repeated head does not
    // appear above it.
    int y = tableHeader(c, L, currencyText, firstPageTop(c, L, d, *date));
    // Continued pages start with the table's head.
    job.setPageStart([&] { y = tableHeader(c, L, currencyText, L.y0 + L.big); });
    // Callers must read y afterwards, because a break moves it below the new page's head.
    // ensurePage opens the page at once so that the handler has run by then. The page is broken a
    // single time, so the height has to fit on an empty page.
    const auto room = [&](int height) {
        if (y + height > bottom) {
            job.endPage();
            job.ensurePage();
        }
    };

    // With the sections in the outer loop, items print grouped by section and keep their stored
    // order within it. An item that no section takes is not printed.
    const std::array<THouseItemSection, 4> sections = houseItemSections(ypx);
    const int bandHeight = int(1.2 * L.part);
    // The numbering runs on from one section to the next.
    int number = 0;
    for (const THouseItemSection& section : sections) {
        // The band is drawn when the section's first item turns up, so a section without items
        // leaves no heading.
        bool started = false;
        for (const Group& group : d.items->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (!section.takes(item))
                    continue;
                if (!started) {
                    // The section's band stays with its first row.
                    room(bandHeight + L.s.y(10) + L.row);
                    c.fillRect(L.x0, y, L.x0 + L.W, y + bandHeight, kGrey);
                    c.fillRect(L.x0, y + bandHeight, L.x0 + L.W, y + bandHeight + 1, Qt::black);
                    font(c, L.fLabel, true);
                    c.textOut(L.x0 + L.cNumber, y + (bandHeight - L.fLabel) / 2, section.heading);
                    y += bandHeight + L.s.y(10);
                    started = true;
                }
                // A section's first row finds the room already reserved with its band, so no break
                // falls between the two.
                room(L.row);
                // The shading is painted before the texts, which it would otherwise cover. It
                // starts a pixel above the row so that neighbouring rows join without a gap.
                greyAndLight(c, L.x0 + L.cDifference, y - 1, L.x0 + L.W, y + L.row);
                font(c, L.fRow, false);
                c.textOut(L.x0 + L.cNumber, y, QString::number(++number) + QLatin1Char('.'));
                c.textOut(L.x0 + L.cName, y, item.nazov);
                if (section.units) {
                    PrintMJ(item.mj, L.x0 + L.cUnit, y, &c);
                    // Exactly -1 marks a missing price or quantity here; any other value is
                    // formatted as a number.
                    c.textOutRight(L.x0 + L.priceRight, y,
                                   item.unitPrice() == -1.0
                                       ? QStringLiteral("-")
                                       : numfmt::formatFloat(QStringLiteral("##0.00##"), item.unitPrice()));
                    c.textOutRight(L.x0 + L.quantityRight, y,
                                   item.quantity() == -1.0
                                       ? QStringLiteral("-")
                                       : numfmt::formatFloat(QStringLiteral("##0.###"), item.quantity()));
                }
                c.textOutRight(L.x0 + L.advancesRight, y, money(item.advances(), currency));
                c.textOutRight(L.x0 + L.costsRight, y, money(item.cost(), currency));
                font(c, L.fRow, true);
                // Advances of 100 against costs of 130 print as -30.00: arrears are negative in
                // this column, whereas the recapitulation prints its sums as they were passed in.
                c.textOutRight(L.x0 + L.differenceRight, y, money(item.advances() - item.cost(), currency));
                y += L.row;
            }
        }
    }

    // The recapitulation stays in one piece with the rule above it.
    const int recapHeight = 5 + L.bar + 2 * L.row + 3 * L.row + L.s.y(20);
    // The height follows the drawing below: 5 pixels and the bar, two empty rows, the title with
    // two lines, and the grey strip at the foot. A change there has to be made in recapHeight too.
    room(recapHeight);
    c.fillRect(L.x0, y + 5, L.x0 + L.W, y + 5 + L.bar, Qt::black);
    const int R = y + 5 + L.bar + 2 * L.row;
    c.fillRect(L.x0 + L.cRecap, R, L.x0 + L.W, R + L.row, kGrey);
    font(c, L.fRow, true);
    c.textOut(L.x0 + L.cRecapText, R, QStringLiteral("REKAPITULÁCIA VYÚČTOVANIA"));
    const int light = R + L.row;
    c.fillRect(L.x0 + L.cRecap, light, L.x0 + L.W, light + 2 * L.row, kLight);
    c.fillRect(L.x0 + L.cRecap, light + 2 * L.row, L.x0 + L.W, light + 2 * L.row + L.s.y(20), kGrey);
    font(c, L.fRow, false);
    // Arrears come first although they are suma2; the overpayments of suma1 follow.
    const std::array<std::pair<QString, double>, 2> lines{{{QStringLiteral("Nedoplatky spolu"), d.sumy.suma2},
                                                           {QStringLiteral("Preplatky spolu"), d.sumy.suma1}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int ly = light + int(i) * L.row;
        c.textOut(L.x0 + L.cRecapText, ly, QString::number(i + 1) + QLatin1Char('.'));
        c.textOut(L.x0 + L.cRecapName, ly, lines[i].first);
        c.textOutRight(L.x0 + L.differenceRight, ly, money(lines[i].second, currency));
    }
    // The handler refers to y, c and L, which end with this function while the job goes on, so it
    // must be removed here.
    job.setPageStart({});
}

void PrintVyuctDom(const QString& dateText, const TPredpis* items, const TYpx& ypx, const NajomnikList* owners,
                   const PredpisList* billings, const TSumy& sumy, QWidget* window)
{
    // Groups decide: a list whose groups hold no items does not count as empty and is printed.
    const bool empty = !items || items->skupiny.empty();
    // The pointers, including the address of ypx, are borrowed and must stay valid until run
    // returns; the sums are copied.
    const THouseSummaryPage data{dateText, items, &ypx, owners, billings, sumy};
    try {
        printframe::run(window, printframe::kPrint, [&](TPrintJob& job) {
            // Thrown inside the callback and not before run, so that a cancelled dialog brings no
            // message.
            if (empty)
                throw NothingToPrint{};
            drawVyuctDom(job, data);
        });
    } catch (const NothingToPrint&) {
        MyMessage(QStringLiteral("Chyba!"), emptyVyuctDomText(), mesgo::kNotice);
    }
}
