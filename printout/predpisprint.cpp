/*
 * Draws the prescription document of one owner or of a range of owners, and counts its pages.
 * PrintPredpis checks the range and starts the print frame, drawPredpis finds the prescription of
 * each owner in the range, and PredpisWriter lays out the document. The writer goes strictly
 * downwards: address block, title with flat data and addressee, item table, totals, note. Each
 * part leaves in A_ or y_, or returns, the height at which the next one begins, so their order
 * can't be changed. The footer is handed over beforehand as a callback. The page count runs the
 * same drawing code, so it follows any layout change.
 */
#include "printout/predpisprint.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "printout/amounttext.h"
#include "printout/furniture.h"
#include "printout/housesheet.h"
#include "printout/printframe.h"

#include <QColor>
#include <QStringList>
#include <cmath>

namespace {

using housesheet::kArial;
using housesheet::kGrey;
using housesheet::kLight;
// A note whose first line is exactly this text counts as not filled in; noteIsPrinted compares
// against it.
const QString kNotePlaceholder = QStringLiteral("Miesto pre vloženie poznámky");

// The document's measures in device pixels, converted once (1/600 inch:
// horizontal ones with sx, vertical ones and font heights with sy).
struct Geometry {
    explicit Geometry(const TScale& s)
        : L(s.x(300)), top(s.y(100)), W(s.x(4300)), valueCol(s.x(1500)), lineStep(s.y(150)), bandRow(s.y(110)),
          rowBand(s.y(95)), fTitle(s.y(170)), fSub(s.y(120)), fNormal(s.y(90)), fSmall(s.y(80)), fHead(s.y(100)),
          fTotal(s.y(125)), bar(s.y(10)), pad(s.x(20)), colName(s.x(200)), colBasis(s.x(2300)),
          colPriceRight(s.x(3475)), colQtyRight(s.x(3770)), colTotalHeadRight(s.x(4270)),
          footerTop(s.y(footerPlace(1).top)), footerStep(s.y(footerPlace(1).lineStep)),
          footerFont(s.y(footerPlace(1).fontHeight)), sx(s.sx), sy(s.sy)
    {
    }
    // The column members from valueCol to colTotalHeadRight are distances from the left edge L,
    // not positions on the page: at scale 1 the values start at 300 + 1500 = 1800.
    int L, top, W, valueCol, lineStep, bandRow, rowBand, fTitle, fSub, fNormal, fSmall, fHead, fTotal, bar, pad;
    int colName, colBasis, colPriceRight, colQtyRight, colTotalHeadRight, footerTop, footerStep, footerFont;
    float sx, sy;
};

bool hasPrescriptionLines(const TFolo* footer)
{
    return footer && (footer->leftPCount != 0 || footer->stredPCount != 0 || footer->rightPCount != 0);
}

// A footer that draws nothing at all on the prescription's pages leaves the
// body the room down to 6500 units. A footer without lines still draws its
// separator at 6300 and the print stamp a line below it (the stamp is on by
// default): rows let down to 6500 would be printed through the line and
// under the stamp, their amounts unreadable, so either keeps the bottom at
// 6000 as footer lines do.
bool footerDrawsNothing(const TFolo* footer)
{
    // A line or date setting of zero or below counts as switched off; both must be off, and the
    // footer without lines, before the body may use the extra room.
    return !footer || (!hasPrescriptionLines(footer) && footer->ciaraP <= 0 && footer->dateMode <= 0);
}

// The second currency follows from this: koruna when the main one is the euro, otherwise the euro.
bool isEuro(const TYpx& ypx) { return ypx.hlavnaMena == 1; }

// The person count the document shows: the month of the valid-from date in
// the data year, January for an earlier year, December for a later one.
int personsShown(const Najomnik& owner, double validFrom, int dataYear)
{
    const int year = tdate::yearOf(validFrom);
    int month = tdate::monthOf(validFrom);
    if (year < dataYear)
        month = 1;
    else if (year > dataYear)
        month = 12;
    // The array starts at January. With data year 2009, a date in June 2008 reads index 0, June
    // 2009 index 5 and June 2010 index 11. The clamp keeps the index inside the year whatever
    // month comes out.
    return owner.osoby[std::size_t(std::clamp(month, 1, 12) - 1)];
}

bool noteIsPrinted(const Predpis& p)
{
    // The first line alone decides: if it is empty, the note is left out even when later lines
    // hold text.
    return !p.poznamky.isEmpty() && !p.poznamky.first().isEmpty() && p.poznamky.first() != kNotePlaceholder;
}

// Lays out and draws one owner's document.
class PredpisWriter {
public:
    PredpisWriter(TPrintJob& job, const Najomnik& owner, const Predpis& p, const TPredpisPrintData& data)
        : job_(job), c_(job.canvas()), g_(job.scale()), owner_(owner), p_(p), data_(data), ypx_(data.ypx),
          currency_(data.ypx.getMenaText())
    {
        const double bottomUnits = footerDrawsNothing(data.footer) ? 6500.0 : 6000.0;
        pageBottom_ = bottomUnits * g_.sy;
        // The note stays above the footer; without one, above the page bottom.
        noteLimit_ = footerDrawsNothing(data.footer) ? pageBottom_ : 6300.0 * g_.sy;
    }

    void write()
    {
        // The footer callback gets copies and plain pointers instead of the writer, which is a
        // temporary in drawPredpisOwner and may be gone when the callback runs. The owner and the
        // footer themselves must outlive the drawing of the section.
        const Geometry g = g_;
        const Najomnik* owner = &owner_;
        const TFolo* footer = data_.footer;
        const int pageBottom = job_.pageSize().height();
        job_.startSection([g, owner, footer, pageBottom](TCanvas& fc, const TPageEnd& end) {
            fc.setFont(TFontSpec{kArial, g.footerFont, false});
            TPos pos{g.L, g.W, g.footerTop, g.footerStep, pageBottom};
            TInfo info{g.sx, g.sy, g.L, g.top + g.lineStep, end.page, end.pageCount, -1.0};
            PrintPata(1, *owner, pos, info, footer, &fc);
        });
        addressBlock();
        // The header reads A_, which the address block has just set, and returns the y where the
        // table begins; the note then continues from the y_ the totals leave.
        const int yT = header();
        table(yT);
        note();
    }

private:
    void font(int height, bool bold, const QString& face = kArial) { c_.setFont(TFontSpec{face, height, bold}); }
    void addressBlock();
    void pageWithAddress();
    int header();
    void flatData(int y2);
    void addresseeBox(int y1, int y2);
    void squareMetres(int x, int y, float area, int height);
    void tableHead(int yT);
    void table(int yT);
    void groupHead(const QString& name);
    void row(int number, const PolozkaPredpisu& item);
    void totals();
    void note();
    QString money(double value) const { return amountText(value, ypx_); }
    // The light rectangle is 4 pixels narrower on both sides, so the grey one stays visible as the
    // column's side lines. The pen is put back to the default but the brush stays light, which is
    // why callers clear it before writing text.
    void shadedCell(int left, int top, int right, int bottom)
    {
        c_.setPen(TPenSpec{kGrey, 1});
        c_.setBrushColor(kGrey);
        c_.rectangle(left, top, right, bottom);
        c_.setPen(TPenSpec{kLight, 1});
        c_.setBrushColor(kLight);
        c_.rectangle(left + 4, top, right - 4, bottom);
        c_.setPen(TPenSpec{});
    }

    TPrintJob& job_;
    TCanvas& c_;
    const Geometry g_;
    const Najomnik& owner_;
    const Predpis& p_;
    const TPredpisPrintData& data_;
    const TYpx& ypx_;
    const QString currency_;
    // pageBottom_ limits where a table row may start, noteLimit_ where a note line may end.
    double pageBottom_ = 0.0;
    double noteLimit_ = 0.0;
    int A_ = 0; // y of the address block's last line on the current page
    // Top of the next element to draw; tableHead gives it its first value and the later parts move
    // it down.
    int y_ = 0;
};

void PredpisWriter::addressBlock()
{
    TInfo info{g_.sx, g_.sy, g_.L, g_.top + g_.lineStep, 0, 0, -1.0};
    A_ = PrintAdresa(0, info, &c_, ypx_);
}

// A page begun at a group or the note: the address block heads it.
void PredpisWriter::pageWithAddress()
{
    // The font in use is kept over the address block, since note() chooses its heading font before
    // it turns the page and writes with it afterwards.
    const TFontSpec keep = c_.font();
    job_.endPage();
    addressBlock();
    c_.setFont(keep);
    y_ = A_ + g_.lineStep + 50;
}

void PredpisWriter::squareMetres(int x, int y, float area, int height)
{
    // The float is first turned into its shortest decimal, so that widening it to double doesn't
    // bring stray digits into the printed area.
    housesheet::squareMetres(
        c_, x, y, numfmt::formatFloat(QStringLiteral("###.00#;;0"), numfmt::shortestDecimal(area)), height);
    font(height, true);
}

void PredpisWriter::flatData(int y2)
{
    // An ownership share adds a seventh line, so the lines move closer together: at scale 1 the
    // step falls from 110 to 99 and the seventh line starts at 594 instead of 660, which keeps it
    // above the table.
    const bool share = owner_.podielVP != 0.0f;
    const int step = share ? int(0.9 * g_.bandRow) : g_.bandRow;
    const int h = share ? int(0.9 * g_.fNormal) : g_.fNormal;
    const int vx = g_.L + g_.valueCol;
    // Writes the label in regular type and leaves the bold font set for the value that follows it.
    const auto label = [&](int line, const QString& text, int height) {
        font(height, false);
        c_.textOut(g_.L, y2 + line * step, text);
        font(height, true);
    };

    label(0, QStringLiteral("Byt číslo:"), g_.fNormal);
    c_.textOut(vx, y2, QString::number(owner_.cisloBytu));
    label(1, QStringLiteral("Celková plocha (CP):"), h);
    squareMetres(vx, y2 + step, owner_.plochaCP, h);
    label(2, QStringLiteral("Úžitková plocha (UP):"), h);
    squareMetres(vx, y2 + 2 * step, owner_.plochaUP, h);
    label(3, QStringLiteral("Počet bývajúcich osôb (OS):"), h);
    c_.textOut(vx, y2 + 3 * step, QString::number(personsShown(owner_, p_.datum, ypx_.rok)));
    label(4, QStringLiteral("Počet radiátorov (meračov):"), h);
    c_.textOut(vx, y2 + 4 * step, QString::number(owner_.vykur.size()));
    label(5, QStringLiteral("Variabilný symbol:"), h);
    c_.textOut(vx, y2 + 5 * step, owner_.vs);
    if (share) {
        label(6, QStringLiteral("Vlastnícky podiel:"), h);
        c_.textOut(vx, y2 + 6 * step, shareText(owner_.podielVP, ypx_));
    }
    c_.setRegular();
}

void PredpisWriter::addresseeBox(int y1, int y2)
{
    const int bx = (g_.W / 5) * 3;
    const int left = g_.L + bx;
    const int right = g_.L + g_.W - 40;
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    c_.rectangle(left - 80, y1 - 40, right, int(y1 + 5.5 * g_.lineStep + 40));
    font(g_.fSub, true);
    c_.textOut(left, y1, QStringLiteral("Adresát:"));

    const QString name = owner_.meno + QLatin1Char(' ') + owner_.priezvisko;
    const QString flat = QString::number(owner_.vchod) + QLatin1Char('/') + QString::number(owner_.cisloBytu);
    // The address may be missing: the street line then still shows entrance and flat, such as
    // 2/14, and the town line stays empty.
    const TAdresa* address = ownerAddress(owner_, ypx_, 0);
    const QStringList lines{
        owner_.titul.isEmpty() ? name : owner_.titul + QLatin1Char(' ') + name,
        (address ? address->ulica : QString()) + QLatin1Char(' ') + flat,
        address ? PscToText(address->psc) + QLatin1Char(' ') + address->mesto : QString(),
    };
    // A long name or street gets a smaller font rather than crossing the frame.
    int height = g_.fSub;
    font(height, false);
    // The height carries over from line to line, so the three lines end up in one common size, the
    // one the widest needs. Shrinking stops at half the normal font height.
    for (const QString& line : lines)
        while (height > g_.fNormal / 2 && c_.textWidth(line) > right - 20 - left)
            c_.setFontHeight(--height);
    for (int i = 0; i < lines.size(); ++i)
        c_.textOut(left, y2 + i * g_.lineStep, lines[i]);
}

int PredpisWriter::header()
{
    font(g_.fTitle, true);
    const QString title = ypx_.nadpisy[0];
    const int yTitle = A_ + g_.lineStep + 80;
    c_.textOut(g_.L + g_.W / 2 - c_.textWidth(title) / 2, yTitle, title);
    c_.setBrushClear();
    c_.setPen(TPenSpec{});

    const int y1 = yTitle + 3 * g_.lineStep;
    font(g_.fSub, true);
    c_.textOut(g_.L, y1, QStringLiteral("Platný od:"));
    c_.textOut(g_.L + g_.valueCol, y1, tdate::format(p_.datum));

    const int y2 = int(y1 + 1.5 * g_.lineStep);
    addresseeBox(y1, y2);
    flatData(y2);
    // The table starts about 5.2 line steps below y2, or 780 at scale 1. The flat data needs up to
    // 750 of that: its sixth line starts at 5 * 110 = 550, and a seventh at 594 in the smaller
    // font.
    return int((y2 + 4 * g_.lineStep + g_.lineStep / 2) + 0.7 * g_.lineStep);
}

void PredpisWriter::tableHead(int yT)
{
    const int B = g_.bandRow;
    const int right = g_.L + g_.W;
    c_.setPen(TPenSpec{kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(g_.L, yT, right, yT + 2 * B + 4);
    c_.setPen(TPenSpec{kLight, 1});
    c_.setBrushColor(kLight);
    c_.rectangle(g_.L, yT + 4, g_.L + g_.colQtyRight, yT + 2 * B);
    c_.setPen(TPenSpec{});
    c_.line(g_.L, yT + 2 * B + 4, right, yT + 2 * B + 4);
    c_.setBrushClear();

    font(g_.fNormal, true);
    const int yc = yT + B - g_.fNormal / 2;
    const int second = int(yT + 0.9 * B + g_.bar);
    c_.textOut(g_.L + g_.pad, yc, QStringLiteral("P.č."));
    c_.textOut(g_.L + g_.colName, yc, QStringLiteral("Názov položky"));
    c_.textOut(g_.L + g_.colBasis, yT + g_.bar, QStringLiteral("Prepočítané"));
    c_.textOut(g_.L + g_.colBasis, second, QStringLiteral("cez"));
    // In mode 2 the rows carry no unit price or quantity, so their headings are left out too;
    // row() reads the same setting.
    if (ypx_.podrobnyRozpis != 2) {
        c_.textOutRight(g_.L + g_.colPriceRight - g_.pad, yT + g_.bar, QStringLiteral("Cena za"));
        c_.textOutRight(g_.L + g_.colPriceRight - g_.pad, second, QStringLiteral("JM"));
        c_.textOutRight(g_.L + g_.colQtyRight - 2 * g_.pad, yc + g_.bar, QStringLiteral("JM"));
    }
    c_.textOutRight(g_.L + g_.colTotalHeadRight, yc, QStringLiteral("Spolu"));
    c_.setRegular();
    shadedCell(g_.L + g_.colQtyRight, yT + 2 * B + 5, right, yT + 3 * B);
    c_.setBrushClear();
    font(g_.fHead, false);
    // The first group head starts half a row above the end of the cell shaded just before and
    // covers its lower part, so the amount column shows no gap.
    y_ = yT + B / 2 + 2 * B;
}

void PredpisWriter::groupHead(const QString& name)
{
    const int B = g_.bandRow;
    const int right = g_.L + g_.W;
    const int bandBottom = int(y_ + 1.2 * B);
    c_.setPen(TPenSpec{kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(g_.L, y_, right, bandBottom + 4);
    c_.setPen(TPenSpec{kLight, 1});
    c_.setBrushColor(kLight);
    c_.rectangle(g_.L, y_ + 4, right, bandBottom);
    c_.setPen(TPenSpec{});
    c_.line(g_.L, bandBottom + 4, right, bandBottom + 4);
    // The shading reaches below the band to where the first row begins. At scale 1 the band ends
    // 132 below y_, the cell 242 below, and the row starts at 18 + 132 + 5 = 155, inside the cell.
    shadedCell(g_.L + g_.colQtyRight, bandBottom + 5, right, int(y_ + 2.2 * B));
    c_.setBrushClear();
    font(g_.fNormal, true);
    const int yg = int(y_ + 0.2 * g_.fNormal);
    c_.textOut(g_.L, yg, name);
    y_ = int(1.2 * B + 5 + yg);
}

void PredpisWriter::row(int number, const PolozkaPredpisu& item)
{
    const int right = g_.L + g_.W;
    // The cell is slightly taller than the row step, 1.2 * 95 = 114 against 110 at scale 1, so
    // neighbouring cells overlap and the column looks unbroken.
    shadedCell(g_.L + g_.colQtyRight, y_, right, int(y_ + 1.2 * g_.rowBand));
    c_.setBrushClear();
    font(g_.fNormal, false);
    c_.textOut(g_.L + g_.pad, y_, QString::number(number) + QLatin1Char('.'));
    c_.textOut(g_.L + g_.colName, y_, item.nazov);
    c_.textOut(g_.L + g_.colBasis, y_, item.text);

    // The row is the owner's line of the item, as the prescription's total
    // sums it: the unit price (the linked constant's or the item's own)
    // times the quantity its basis gives for the owner.
    const TRiadokPredpisu line =
        RetRiadokPredpisu(item, owner_, p_.datum, &ypx_, data_.konstanty, data_.sumaVPDomu);
    const int mode = ypx_.podrobnyRozpis;
    // Mode 0 shows price and quantity on each row, mode 1 leaves them out where the whole part of
    // the quantity is 1, and other modes show none. In mode 1 a quantity of 3 or 0.5 is printed,
    // while 1 is not.
    const bool details = mode == 0 || (mode == 1 && std::trunc(line.mnozstvo) != 1.0);
    if (details) {
        c_.textOutRight(g_.L + g_.colPriceRight - g_.pad, y_, money(line.cena));
        c_.textOutRight(g_.L + g_.colQtyRight - 2 * g_.pad, y_,
                        numfmt::formatFloat(QStringLiteral("0.##"), line.mnozstvo));
    }
    font(g_.fNormal, true);
    c_.textOutRight(right - 30, y_, money(line.suma));

    if (!ypx_.dualne) {
        y_ += g_.bandRow;
        return;
    }
    // The second currency: the row's amount converted, for every basis.
    const QString converted = isEuro(ypx_)
                                  ? numfmt::formatFloat(QStringLiteral("0.00 "), line.suma * ypx_.kurz) + QStringLiteral("Sk")
                                  : numfmt::formatFloat(QStringLiteral("0.00 "), line.suma / ypx_.kurz) + QStringLiteral("€");
    font(g_.fNormal * 8 / 10, true);
    shadedCell(g_.L + g_.colQtyRight, y_ + g_.fNormal, right, y_ + g_.fNormal + g_.bandRow * 8 / 10);
    c_.setBrushClear();
    c_.textOutRight(right - 30, y_ + g_.fNormal, converted);
    // With two currencies a row takes 90 + 88 = 178 at scale 1 instead of 110, because the
    // converted amount stands under the first one.
    y_ += g_.fNormal;
    font(g_.fNormal, true);
    y_ += g_.bandRow * 8 / 10;
}

void PredpisWriter::table(int yT)
{
    tableHead(yT);
    for (const Group& group : p_.skupiny) {
        // A group isn't begun in the last 2.5 line steps, so its head doesn't stand alone at the
        // bottom. At scale 1 with a limit of 6000, a group due at 5625 or lower moves to a new
        // page.
        if (y_ >= pageBottom_ - 2.5 * g_.lineStep)
            pageWithAddress();
        // The head waits for the first item, so a group without items prints no head. The number
        // counts on over a page break, as only the head is repeated.
        bool headPending = true;
        int number = 0;
        for (const PolozkaPredpisu& item : group.polozky) {
            ++number;
            // Only the top of the row is tested. A row starting at 5999 may end near 6177 with two
            // currencies, still above the footer's separator at 6300.
            if (y_ >= pageBottom_) {
                // A group that runs on: the page after it repeats the
                // group's head row, without the address block.
                job_.endPage();
                y_ = int((g_.top + g_.lineStep) + 1.5 * g_.lineStep);
                headPending = true;
            }
            if (headPending) {
                groupHead(group.nazov);
                headPending = false;
            }
            row(number, item);
        }
    }
    totals();
}

void PredpisWriter::totals()
{
    const int right = g_.L + g_.W;
    c_.setPen(TPenSpec{});
    // Lines one below another make up a rule as thick as bar; the rectangles further down, each a
    // pixel further in, build the total's frame the same way.
    for (int k = 0; k < g_.bar; ++k)
        c_.line(g_.L, y_ + k + 5, right, y_ + k + 5);
    y_ += g_.lineStep;
    c_.setBrushClear();
    for (int k = 0; k < g_.bar; ++k)
        c_.rectangle(g_.L + k, y_ + k, right - k, y_ + g_.lineStep + 30 - k);

    font(g_.fTotal, true);
    c_.textOut(g_.L + 30, y_ + 25, QStringLiteral("Spolu:"));
    // An amount in korunas is rounded up to a whole one, so 1234.20 prints as 1235Sk; other
    // currencies keep two decimals.
    const QString total = currency_ != QLatin1String("Sk")
                              ? numfmt::formatFloat(QStringLiteral("0.00 "), p_.celkom) + currency_
                              : numfmt::formatFloat(QStringLiteral("0.00"), std::ceil(p_.celkom)) + QStringLiteral("Sk");
    if (!ypx_.dualne) {
        c_.textOutRight(right - 30, y_ + 25, total);
    } else {
        // Two amounts must share one frame, so both get smaller fonts; at scale 1 the second
        // starts 125 * 7 / 10 + 10 = 97 below the frame's top.
        font(g_.fTotal * 7 / 10, true);
        c_.textOutRight(right - 30, y_ + 10, total);
        // The converted total in korunas is rounded up as well, while the converted rows keep
        // their decimals, so the printed rows need not add up to it exactly.
        const QString converted =
            isEuro(ypx_) ? numfmt::formatFloat(QStringLiteral("0.00 "), std::ceil(p_.celkom * ypx_.kurz)) + QStringLiteral("Sk")
                         : numfmt::formatFloat(QStringLiteral("0.00 "), p_.celkom / ypx_.kurz) + QStringLiteral("€");
        font(g_.fTotal * 6 / 10, true);
        c_.textOutRight(right - 30, y_ + g_.fTotal * 7 / 10 + 10, converted);
        font(g_.fTotal, true);
    }
    font(int(0.9 * g_.fSmall), true);
    if (ypx_.dualne) {
        const QString rate = QStringLiteral("Konverzný kurz 1€ = ")
                             + numfmt::formatFloat(QStringLiteral("0.0000 "), ypx_.kurz) + QStringLiteral("Sk");
        // The rate stands directly under the frame, whose bottom is also at lineStep + 30; the
        // step of two lines that follows leaves room for it.
        c_.textOutRight(right - 30, y_ + g_.lineStep + 30, rate);
    }
    y_ += 2 * g_.lineStep;
}

void PredpisWriter::note()
{
    if (!noteIsPrinted(p_))
        return;
    const int B = g_.bandRow;
    // The heading takes 1.2 rows, the gap 0.2 and each note line one. At scale 1 five lines need
    // 154 + 550 = 704, so from 5600 they would reach 6304, past a limit of 6300, and the whole
    // note moves to a new page.
    const double needed = y_ + 1.2 * B + 0.2 * B + double(p_.poznamky.size()) * B;
    font(g_.fNormal, true);
    if (y_ >= pageBottom_ || needed >= noteLimit_)
        pageWithAddress();

    c_.setBrushClear();
    c_.textOut(g_.L + g_.pad, int(y_ + 0.2 * B), QStringLiteral("POZNÁMKA"));
    c_.setRegular();
    // The first note line starts 1.4 rows below the heading's y_, the same distance the check
    // above reckons with.
    int y = int(int(y_ + 1.2 * B) + 0.2 * B);
    for (const QString& line : p_.poznamky) {
        // A note longer than the page goes on on the next one, under the
        // address block; it never runs into the footer.
        if (y + B > noteLimit_) {
            pageWithAddress();
            c_.setRegular();
            y = y_;
        }
        c_.textOut(g_.L + g_.pad, y, line);
        y += B;
    }
    y_ = y;
}

} // namespace

QString shareText(float share, const TYpx& ypx)
{
    // Shortening the float first avoids digits that widening would add, as with 0.1, which would
    // otherwise come out as 0.10000000149. The percent sign goes only with unit setting 0.
    const QString value = numfmt::floatToStr(numfmt::shortestDecimal(share));
    return ypx.podielMJ == 0 ? value + QLatin1Char('%') : value;
}

void drawPredpisOwner(TPrintJob& job, const Najomnik& owner, const Predpis& predpis, const TPredpisPrintData& data)
{
    PredpisWriter(job, owner, predpis, data).write();
}

void drawPredpis(TPrintJob& job, int first, int end, double date, const TPredpisPrintData& data)
{
    // The range is half open and cut to the owner list: first 2 and end 5 print owners 2, 3 and 4.
    end = std::min(end, data.owners.Count());
    for (int i = std::max(first, 0); i < end; ++i) {
        const int p = RetPredpisIndex(i, date, &data.owners, &data.prescriptions);
        // An owner without a prescription for the date is passed over and the run goes on with the
        // next one.
        if (p < 0)
            continue;
        drawPredpisOwner(job, *data.owners.Items(i), *data.prescriptions.Items(p), data);
    }
}

int predpisPageCount(const Najomnik& owner, const Predpis& predpis, const TPredpisPrintData& data)
{
    // The document is really laid out, at 600 by 600 on the printable area of A4, and its pages
    // counted, so footer settings, the second currency and a long note are taken into account.
    const auto pages = printframe::layOut([&](TPrintJob& job) { drawPredpisOwner(job, owner, predpis, data); }, 600,
                                          600, printframe::a4PrintableSize(600, 600));
    return std::max(1, int(pages.size()));
}

int PocetPagePredpis(int ownerIndex, double date, const TPredpisPrintData& data)
{
    // An index outside the list and an owner without a prescription both give 1, although
    // drawPredpis would draw nothing for them; the result is no sign that a document exists.
    if (ownerIndex < 0 || ownerIndex >= data.owners.Count())
        return 1;
    const int p = RetPredpisIndex(ownerIndex, date, &data.owners, &data.prescriptions);
    if (p < 0)
        return 1;
    return predpisPageCount(*data.owners.Items(ownerIndex), *data.prescriptions.Items(p), data);
}

void PrintPredpis(QWidget* window, int mode, int first, int end, double date, const TPredpisPrintData& data)
{
    // A negative bound or an empty owner list ends in a message before the print frame is started.
    // An end beyond the list is accepted here, because drawPredpis cuts it.
    if (first < 0 || end < 0 || data.owners.Count() == 0) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Predpis nájomného nie je možné vytlačiť. Oznčte\n"
                                 "meno nájomníka pre ktorého chcete predpis\nvytlačiť a voľbu zopakujte."),
                  mesgo::kNotice);
        return;
    }
    printframe::run(
        window, mode, [&](TPrintJob& job) { drawPredpis(job, first, end, date, data); }, data.ypx.nadpisy[0]);
}
