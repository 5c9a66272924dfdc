/*
 * Prints the house's summary of advances: a heading block on the first page, a table of items
 * grouped into sections, and a closing recapitulation. PrintSumarZaloh turns away an empty
 * summary, bundles the rest into one data object and hands drawSumarZaloh to the print frame. The
 * drawing keeps one running y, which the rows advance and the page-start callback resets below a
 * repeated table header. Room is therefore asked for before y is used, since asking may move the
 * output to a new page.
 */
#include "printout/sumarzaloh.h"

#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "printout/housesheet.h"
#include "printout/housesummary.h"
#include "printout/printframe.h"
#include "printout/unitlabel.h"

#include <QColor>
#include <algorithm>

namespace {

using namespace housesheet;

// The layout in device pixels, converted once.
struct Layout : THouseSummaryLayout {
    // The amounts end 20 units inside the table's right edge at 4270. Both figures are scaled
    // separately, so the result can differ by a pixel from scaling 4250 at once.
    explicit Layout(const TScale& s)
        : THouseSummaryLayout(s), fPeriod(s.y(110)), cRecap(s.x(2370)), cAmount(s.x(3770)),
          amountRight(s.x(4270) - s.x(20))
    {
    }
    int fPeriod, cRecap, cAmount, amountRight;
};

// The table's header band; the rows start 275 units below its top.
int tableHeader(TCanvas& c, const Layout& L, int T)
{
    // The 4 is in pixels, unlike the scaled 220 units before it.
    const int bandBottom = T + L.s.y(220) + 4;
    c.fillRect(L.x0, T, L.x0 + L.W, bandBottom, kGrey);
    // The light fill is inset by one pixel and stops at the amount column, which leaves a grey
    // edge and a darker heading over the amounts. It has to follow the grey fill.
    c.fillRect(L.x0 + 1, T + 1, L.x0 + L.cAmount, bandBottom - 1, kLight);
    c.fillRect(L.x0, bandBottom, L.x0 + L.W, bandBottom + 1, Qt::black);
    font(c, L.fLabel, true);
    // One-line captions sit 65 units down, midway between the two lines of the amount heading at
    // 10 and 120.
    const int textY = T + L.s.y(110) - L.s.y(45);
    c.textOut(L.x0 + L.cNumber, textY, QStringLiteral("P.č."));
    c.textOut(L.x0 + L.cName, textY, QStringLiteral("Názov položky"));
    c.textOut(L.x0 + L.cUnit, textY, QStringLiteral("MJ"));
    c.textOutRight(L.x0 + L.amountRight, T + L.s.y(10), QStringLiteral("Záloha"));
    c.textOutRight(L.x0 + L.amountRight, T + L.s.y(120), QStringLiteral("položky"));
    // The shading runs to 330 units, past the row start at 275, so no white gap opens between the
    // header and the first row.
    greyAndLight(c, L.x0 + L.cAmount, bandBottom + 1, L.x0 + L.W, T + L.s.y(330));
    return T + L.s.y(275);
}

// The top part of the first page: heading, title, period, addressee and
// house data, the warning; returns the top of the table header.
int firstPageTop(TCanvas& c, const Layout& L, const TSumarZaloh& d)
{
    // d.ypx is not tested here; drawSumarZaloh returns early when it is null.
    const TYpx& ypx = *d.ypx;
    const int y3 = drawHouseHeading(c, L, ypx, QStringLiteral("SUMÁR ZÁLOH POLOŽIEK PREDPISU"));
    const QString cityLine = houseCityLine(ypx);

    font(c, L.fPeriod, true);
    const int E = y3 + 3 * L.big + 10;
    c.textOut(L.x0, E, QStringLiteral("Obdobie:"));
    c.textOut(L.x0 + L.cValue, E, d.period);

    const int frameLeft = L.x0 + 3 * (L.W / 5);
    const int frameRight = L.x0 + L.W - 40;
    // This also limits how high the warning may start. With big at 100 pixels the frame ends at E
    // + 590, while the house data on the left begins at E + 150.
    const int frameBottom = E + int(5.5 * L.big) + 40;
    c.setPen(TPenSpec{Qt::black, 1});
    c.setBrushColor(Qt::white);
    c.rectangle(frameLeft - 80, E - 40, frameRight, frameBottom);
    c.setBrushClear();
    c.textOut(frameLeft, E, QStringLiteral("Adresát:"));
    // The addressee stays inside its frame: a long name gets a smaller font.
    const QStringList addressee{associationName(ypx), ypx.ulica + QLatin1Char(' '), cityLine};
    // The usable width runs from the text's left edge to 20 pixels before the frame's right side.
    fitAddresseeFont(c, L, addressee, L.fPeriod, frameRight - 20 - frameLeft);
    const int J = E + int(1.5 * L.big);
    for (int i = 0; i < addressee.size(); ++i)
        c.textOut(frameLeft, J + i * L.big, addressee[i]);

    // The addressee may have been printed in a reduced font, so the size is set afresh for the
    // house data.
    font(c, L.fLabel, false);
    c.textOut(L.x0, J, QStringLiteral("Byty:"));
    c.textOut(L.x0, J + L.row, QStringLiteral("Celková plocha (CP):"));
    c.textOut(L.x0, J + 2 * L.row, QStringLiteral("Úžitková plocha (UP):"));
    font(c, L.fLabel, true);
    c.textOut(L.x0 + L.cValue, J, RetMinMaxBytText(d.owners));
    const QString area = QStringLiteral("###.00;;0");
    squareMetres(c, L.x0 + L.cValue, J + L.row, numfmt::formatFloat(area, double(ypx.plochaCP)), L.fLabel);
    font(c, L.fLabel, true);
    squareMetres(c, L.x0 + L.cValue, J + 2 * L.row, numfmt::formatFloat(area, double(ypx.plochaUP)), L.fLabel);

    // The warning runs the page's width: it starts below the addressee's
    // frame, so that its lines do not run under the frame.
    const int M1 = std::max(J + 2 * L.row + int(1.2 * L.big), frameBottom + L.row);
    font(c, L.fLabel, true);
    c.textOut(L.x0, M1, QStringLiteral("UPOZORNENIE !"));
    font(c, int(0.8 * L.fLabel), false);
    const int step = int(0.9 * L.row);
    int y = M1 + L.part;
    c.textOut(L.x0, y, QStringLiteral("Uvedená  hodnota  záloh  pre  položky  je  len  informatívna.  "
                                      "Je  to  predpokladaný  stav"));
    y += step;
    c.textOut(L.x0, y, QStringLiteral("v prípade že, všetci nájomníci (vlastníci) bytov uhradia načas "
                                      "platby podľa predpisu záloh"));
    y += step;
    c.textOut(L.x0, y, QStringLiteral("a poplatkov v plnej výške!"));

    // y is still the top of the last warning line, so the bar is pushed down by a font height and
    // a third of a line to clear that text.
    const int barY = y + L.big / 3 + L.fHeading;
    c.fillRect(L.x0, barY, L.x0 + L.W, barY + L.bar, Qt::black);
    return barY + int(0.7 * L.big);
}

} // namespace

// Draws nothing when the summary or the house data is missing. The amounts and the total come
// ready-made in d; nothing is added up here.
void drawSumarZaloh(TPrintJob& job, const TSumarZaloh& d)
{
    if (!d.summary || !d.ypx)
        return;
    TCanvas& c = job.canvas();
    const Layout L(job.scale());
    const TYpx& ypx = *d.ypx;
    const QString currency = QLatin1Char(' ') + ypx.getMenaText();
    // The last row of a page ends a row above the page number.
    const int bottom = L.pageFoot - L.row;

    numberHouseSummaryPages(job, L);

    // The first page is drawn before the page-start callback is installed, so it gets the full
    // heading block, while later pages get the table header alone.
    int y = tableHeader(c, L, firstPageTop(c, L, d));
    // Continued pages repeat the table header at the top.
    job.setPageStart([&] { y = tableHeader(c, L, L.y0 + L.big); });
    // Ends the page when a block of this height would pass the bottom; one that ends exactly on it
    // still fits. The callback then changes y, so a y read before the call is stale.
    const auto room = [&](int height) {
        if (y + height > bottom) {
            job.endPage();
            job.ensurePage();
        }
    };

    const std::array<THouseItemSection, 4> parts = houseItemSections(ypx);
    const int rowHeight = int(1.2 * L.row);
    const int bandHeight = int(1.2 * L.part);
    // Counts through all sections without restarting, so the numbers run on from one band to the
    // next.
    int number = 0;
    for (const THouseItemSection& part : parts) {
        bool started = false;
        for (const Group& group : d.summary->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (!part.takes(item))
                    continue;
                // The band waits for the first item the section takes, so a section without items
                // leaves no empty heading.
                if (!started) {
                    // The part's band with one row at least below it.
                    room(int(2.2 * L.part) + rowHeight);
                    c.fillRect(L.x0, y, L.x0 + L.W, y + bandHeight, kGrey);
                    c.fillRect(L.x0 + 1, y + 1, L.x0 + L.W - 1, y + bandHeight - 1, kLight);
                    c.fillRect(L.x0, y + bandHeight, L.x0 + L.W, y + bandHeight + 1, Qt::black);
                    // Shades the amount column on below the band, since the first row starts a
                    // little lower than the band's edge.
                    greyAndLight(c, L.x0 + L.cAmount, y + bandHeight + 1, L.x0 + L.W, y + int(2.2 * L.part));
                    font(c, L.fLabel, true);
                    const int textY = y + int(0.2 * L.fLabel);
                    c.textOut(L.x0, textY, part.heading);
                    y = textY + bandHeight + 5;
                    started = true;
                }
                room(rowHeight);
                // The shading is 1.2 rows high but y advances by one row, so neighbours overlap
                // and the column has no gaps. It must come before the text, or it would cover the
                // amount.
                greyAndLight(c, L.x0 + L.cAmount, y, L.x0 + L.W, y + rowHeight);
                font(c, L.fRow, false);
                c.textOut(L.x0 + L.cNumber, y, QString::number(++number) + QLatin1Char('.'));
                c.textOut(L.x0 + L.cName, y, item.nazov);
                if (part.units)
                    PrintMJ(item.mj, L.x0 + L.cUnit, y, &c);
                font(c, L.fRow, true);
                c.textOutRight(L.x0 + L.amountRight, y,
                               numfmt::formatFloat(QStringLiteral("##0.00"), item.suma) + currency);
                y += L.row;
            }
        }
    }

    // The recapitulation stays in one piece.
    room(5 + L.bar + 2 * L.row + 5 + 2 * rowHeight + L.s.x(20));
    // From here to the end of the lower grey strip the heights must match the sum passed to room
    // above, or the block could run past the bottom.
    c.fillRect(L.x0, y + 5, L.x0 + L.W, y + 5 + L.bar, Qt::black);
    const int R = y + L.bar + 2 * L.row + 5;
    c.fillRect(L.x0 + L.cRecap, R, L.x0 + L.W, R + rowHeight, kGrey);
    font(c, L.fRow, true);
    c.textOut(L.x0 + L.cRecap + L.cNumber, R, QStringLiteral("REKAPITULÁCIA ZÁLOH"));
    const int light = R + rowHeight;
    c.fillRect(L.x0 + L.cRecap, light, L.x0 + L.W, light + rowHeight, kLight);
    c.fillRect(L.x0 + L.cRecap, light + rowHeight, L.x0 + L.W, light + rowHeight + L.s.x(20), kGrey);
    font(c, L.fRow, false);
    c.textOut(L.x0 + L.cRecap + L.cNumber, light, QStringLiteral("Zálohy spolu"));
    // The total is taken from the caller's sums, not from the rows printed above, so the two agree
    // only if the caller's data do.
    c.textOutRight(L.x0 + L.amountRight, light,
                   numfmt::formatFloat(QStringLiteral("#,###,###,##0.00"), d.sumy.suma2) + currency);
    // The callback refers to y, c and L, which end with this function; it is removed so that the
    // job cannot call it afterwards.
    job.setPageStart({});
}

void PrintSumarZaloh(const QString& period, const TPredpis* summary, const TYpx& ypx, const NajomnikList* owners,
                     const TSumy& sumy, QWidget* window)
{
    // Only a null summary or one without groups is refused; groups that hold no items still go to
    // print.
    if (!summary || summary->skupiny.empty()) {
        // The printer is chosen first, and only then is the empty summary
        // refused, the dialog cancelled or not.
        printframe::askForOutputOnly(window);
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Predpis nájomného nie je možné vytlačiť."), mesgo::kNotice);
        return;
    }
    const TSumarZaloh data{period, summary, &ypx, owners, sumy};
    // The callback holds data by reference, so it may run only until this function returns.
    printframe::run(window, printframe::kPrint, [&](TPrintJob& job) { drawSumarZaloh(job, data); });
}
