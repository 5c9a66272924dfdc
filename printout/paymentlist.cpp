/*
 * Prints the overview of what owners were prescribed and what they paid, with sums for each page
 * that has rows and for the whole house. The figures of a row are worked out apart from the
 * drawing, which goes through the entrance groups, draws the owners that qualify and adds the same
 * rounded figures to both sums. One vertical position runs down the page through header, rows and
 * sums, so the order of the drawing calls decides the layout.
 */
#include "printout/paymentlist.h"

#include "printout/canvas.h"
#include "printout/amounttext.h"
#include "printout/celltext.h"
#include "printout/entranceheading.h"
#include "printout/flatlistpage.h"
#include "printout/furniture.h"
#include "printout/owneraccount.h"
#include "printout/paymentfigures.h"
#include "printout/printframe.h"
#include "printout/printjob.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/typx.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"
#include "oplex/oplex.h"


namespace {

// Differences and billings are split by sign, and the negative ones stay negative: differences of
// 10 and -25 give overpaid 10 and arrears -25, and their plain sum, -15, is the net total. A zero
// counts as overpaid.
struct Sums {
    double prescribed = 0.0, paid = 0.0, overpaid = 0.0, arrears = 0.0, surplus = 0.0, deficit = 0.0;
    void add(const TPaymentListRow& row, const TDelit& options)
    {
        prescribed += row.prescribed;
        paid += row.paid;
        (row.difference >= 0 ? overpaid : arrears) += row.difference;
        // Billing arrears win over late fees when both options are set, the same order as in
        // header() and row(), so the sum matches the column printed. Fees go into deficit, and
        // surplus then stays 0.
        if (options.billingArrears)
            (row.billing >= 0 ? surplus : deficit) += row.billing;
        else if (options.lateFees)
            deficit += row.fees;
    }
};

// Walks the entrance groups page by page. A page gets its header only when
// a row is about to be drawn on it, and ends with its sums only when it has
// rows.
class ListWriter {
public:
    // Members are initialised in the order of their declaration: c_ and s_ must stay declared
    // before L_, width_ and rowHeight_, which are computed from them. The options and the data are
    // held by reference and must outlive the writer.
    ListWriter(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
               const TAccountPrintData& data)
        : job_(job), c_(job.canvas()), s_(job.scale()), options_(options), period_(period), data_(data),
          L_(s_.x(300)), width_(s_.x(4300)),
          rowHeight_(layout.rowHeightPixels(c_.dpiY())), rowLines_(layout.rowLines)
    {
    }

    void run();

private:
    // The list's columns scale vertically, as the water list's do.
    int col(int units) const { return L_ + s_.y(units); }
    void header(const TAdrGroup& group);
    void row(int ownerIndex, const TPaymentListRow& figures);
    void sumsLines(const Sums& sums);
    void sumsBlock(int ruleTop);
    void houseBlock();
    void pageNumberAndStamp();
    void newPage();

    TPrintJob& job_;
    TCanvas& c_;
    TScale s_;
    const TDelit& options_;
    TObdobie period_;
    const TAccountPrintData& data_;
    int L_, width_, rowHeight_;
    bool rowLines_;
    int y_ = 100; // device pixels, as the list has always started
    int page_ = 1;
    bool headerPending_ = true;
    bool rowsOnPage_ = false;
    // The page's sums start again from zero once sumsBlock() has printed them; the house's run on
    // to the end of the list.
    Sums page_sums_;
    Sums house_;
};

// Starts from the top whatever y_ holds, and leaves y_ where the first row goes.
void ListWriter::header(const TAdrGroup& group)
{
    const TYpx& ypx = data_.ypx;
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100)});
    c_.setPen({Qt::black, 1});
    y_ = flatlist::addressBlock(c_, s_, 100, ypx);
    flatlist::titleFrame(c_, s_, y_);
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), true});
    c_.textOutRight(col(4270), int(y_ + 0.7 * s_.y(30)), QStringLiteral("PREHĽAD PLATIEB"));
    y_ += s_.y(160);
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), false, true});
    c_.textOut(col(20), y_, QStringLiteral("Nedoplatky od ") + amountText(options_.threshold, data_.ypx));
    c_.setFontHeight(s_.y(120));
    // An open end of the period is printed as the first or last day of the data year, in line with
    // periodMonths(), which counts from January or to December then.
    const double from = period_.from != tdate::kNoDate ? period_.from : tdate::encode(ypx.rok, 1, 1);
    const double to = period_.to != tdate::kNoDate ? period_.to : tdate::encode(ypx.rok, 12, 31);
    c_.textOutRight(col(4270), y_,
                    QStringLiteral("Byty (Obdobie: ") + tdate::format(from, QStringLiteral("dd.MM.yyyy"))
                        + QStringLiteral(" - ") + tdate::format(to, QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')'));
    y_ += s_.y(160);
    if (options_.byEntrance) {
        y_ += s_.y(160);
        c_.textOutRight(col(4270), y_, entranceHeading(group, ypx));
        y_ += s_.y(120);
    }

    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), true});
    flatlist::captionBand(c_, s_, y_);
    c_.setFontHeight(s_.y(90));
    // Captions of one line stand midway between the two caption lines. Were a unit one pixel, with
    // y_ at 0, the upper line would start at 10, the lower at 104 and the middle one at 110 - 45 =
    // 65.
    const int middle = y_ + s_.y(110) - c_.font().height / 2;
    const int upper = int(y_ + 0.5 * s_.y(20));
    const int lower = int(y_ + s_.y(110) - 0.3 * s_.y(20));
    c_.textOut(col(20), middle, QStringLiteral("Byt"));
    c_.textOut(col(180), middle, QStringLiteral("ID číslo"));
    c_.textOut(col(600), middle, QStringLiteral("Meno a priezvisko"));
    c_.textOut(col(2380), upper, QStringLiteral("Platby podľa predpisu záloh"));
    c_.textOutRight(col(2380), lower, QStringLiteral("Predpis"));
    c_.textOutRight(col(3080), lower, QStringLiteral("Zaplatené"));
    c_.textOutRight(col(3680), lower, QStringLiteral("Rozdiel"));
    if (options_.billingArrears) {
        c_.textOutRight(col(4250), upper, QStringLiteral("Vyúčtovanie"));
        c_.textOutRight(col(4250), lower, QStringLiteral("Rok ") + QString::number(ypx.rok - 1));
    } else if (options_.lateFees) {
        // The association's heading in one or two lines of the column's width.
        const TRetText split = TOwnerDraw::SplitTextTwoLines(ypx.textPenale.trimmed(), s_.y(570),
                                                             [this](const QString& t) { return c_.textWidth(t); });
        // A heading that fits on one line goes on the lower line, level with the captions of the
        // other amounts.
        if (split.text2.trimmed().isEmpty()) {
            c_.textOutRight(col(4250), lower, split.text1.trimmed());
        } else {
            c_.textOutRight(col(4250), upper, split.text1.trimmed());
            c_.textOutRight(col(4250), lower, split.text2.trimmed());
        }
    } else {
        c_.textOutRight(col(4250), int(y_ + 0.3 * s_.y(20)), QStringLiteral("Poznámka"));
    }
    // row() sets no font and centres its text by the current height, so the font left here is the
    // one the rows are printed in.
    c_.setRegular();
    y_ += 2 * s_.y(110) + s_.y(110) / 2;
}

void ListWriter::row(int ownerIndex, const TPaymentListRow& r)
{
    const Najomnik& owner = *data_.owners.Items(ownerIndex);
    flatlist::rowGrid(c_, s_, y_, rowHeight_);
    const int textTop = y_ + (rowHeight_ - c_.font().height) / 2;
    c_.textOut(col(20), textTop, QString::number(owner.cisloBytu));
    c_.textOut(col(180), textTop, QString::number(owner.id) + QLatin1Char('-') + QString::number(owner.idPor));
    // Amounts in the next column end at 2400 and grow to the left, so the name is fitted to end 20
    // units short of 1800.
    c_.textOut(col(600), textTop,
               fitText(c_, owner.meno + QLatin1Char(' ') + owner.priezvisko, col(1800) - col(600) - s_.y(20)));
    c_.textOutRight(col(2400), textTop, amountText(r.prescribed, data_.ypx));
    c_.textOutRight(col(3100), textTop, amountText(r.paid, data_.ypx));
    // Adding 0.0 turns a negative zero into a plain one, so no minus sign can come from it.
    c_.textOutRight(col(3700), textTop, amountText(r.difference + 0.0, data_.ypx));
    if (options_.billingArrears)
        c_.textOutRight(col(4270), textTop, r.billing == 0 ? QStringLiteral("-") : amountText(r.billing, data_.ypx));
    else if (options_.lateFees)
        c_.textOutRight(col(4270), textTop, amountText(r.fees, data_.ypx));
}

// Serves both the page and the house. It leaves the font bold and y_ at the top of the last line,
// not below it, so whatever is drawn next has to set its own font and position.
void ListWriter::sumsLines(const Sums& sums)
{
    const bool last = options_.billingArrears;
    c_.setBold(true);
    c_.textOut(col(600), y_, QStringLiteral("Preplatky spolu:"));
    c_.textOutRight(col(3700), y_, amountText(sums.overpaid, data_.ypx));
    if (last)
        c_.textOutRight(col(4270), y_, amountText(sums.surplus, data_.ypx));
    y_ += s_.y(110);
    c_.textOut(col(600), y_, QStringLiteral("Nedoplatky spolu:"));
    c_.textOutRight(col(3700), y_, amountText(sums.arrears, data_.ypx));
    if (last)
        c_.textOutRight(col(4270), y_, amountText(sums.deficit, data_.ypx));
    c_.setPen({Qt::black, 1});
    c_.line(col(600), int(y_ + 1.1 * s_.y(110)), L_ + width_, int(y_ + 1.1 * s_.y(110)));
    y_ = int(y_ + 1.2 * s_.y(110));
    c_.textOut(col(600), y_, QStringLiteral("Spolu:"));
    c_.textOutRight(col(2400), y_, amountText(sums.prescribed, data_.ypx));
    c_.textOutRight(col(3100), y_, amountText(sums.paid, data_.ypx));
    c_.textOutRight(col(3700), y_, amountText(sums.overpaid + sums.arrears, data_.ypx));
    // Printed under each option, unlike the two partial sums above: with late fees it is their
    // total, with neither option it is zero.
    c_.textOutRight(col(4270), y_, amountText(sums.surplus + sums.deficit, data_.ypx));
}

// Expects y_ at the bottom of the last row; the rule has its own position, as the two callers
// place it differently.
void ListWriter::sumsBlock(int ruleTop)
{
    flatlist::thickRule(c_, s_, ruleTop);
    y_ = int(y_ + 0.3 * s_.y(140));
    sumsLines(page_sums_);
    page_sums_ = Sums{};
}

void ListWriter::houseBlock()
{
    y_ += s_.y(140);
    // The box needs 3.7 lines of 110, or 407 units, so from 5743 down it no longer fits above 6150
    // and moves to a page of its own. That page gets no list header, as no rows follow.
    if (y_ + 3.7 * s_.y(110) >= s_.y(6150)) {
        pageNumberAndStamp();
        job_.endPage();
        y_ = 100;
    }
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), true});
    c_.setPen({Qt::black, 1});
    c_.setBrushClear();
    c_.rectangle(L_, y_, L_ + width_, int(y_ + 3.7 * s_.y(110) + s_.y(20)));
    y_ = int(y_ + 0.3 * s_.y(140));
    c_.textOut(col(180), y_, QStringLiteral("DOM"));
    sumsLines(house_);
}

// Counts the page as it stamps it, so it must be called once for a page, and before endPage(). The
// font is reset because the sums leave it bold.
void ListWriter::pageNumberAndStamp()
{
    c_.setRegular();
    c_.setFontHeight(s_.y(100));
    c_.setPen({Qt::black, 1});
    flatlist::pageNumberAndStamp(c_, s_, page_++, data_.footer);
}

void ListWriter::newPage()
{
    job_.endPage();
    // Back to the top even though no header is drawn yet: when the last row of the list fills its
    // page, houseBlock() is the next to draw and starts from here.
    y_ = 100;
    headerPending_ = true;
    rowsOnPage_ = false;
}

void ListWriter::run()
{
    const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
    const int owners = data_.owners.Count();
    // Keeps room for the sums under the last row. With units of one pixel and rows 100 high the
    // limit is 6150 - 40 - 330 = 5780, compared with the top of the row just drawn, so a row
    // starting there is still drawn and closes the page.
    const double pageFull = s_.y(6150) - 0.4 * rowHeight_ - 3 * s_.y(110);
    flatlist::TRowRuler ruler(rowLines_);
    for (size_t g = 0; g < groups.size(); ++g) {
        const TAdrGroup& group = groups[g];
        const bool lastGroup = g + 1 == groups.size();
        for (int i = 0; i < owners; ++i) {
            const Najomnik& owner = *data_.owners.Items(i);
            // The owners are gone through anew for each group, so rows come out group by group
            // and, within one, in the order of the owners' list.
            if (owner.vchod != group.vchod || owner.adresaId != group.adresaId)
                continue;
            const TPaymentListRow figures = paymentListRow(i, options_, period_, data_);
            // Skipped before the header and the sums: an owner not listed is in no total, and a
            // group without listed owners brings up no header.
            if (!figures.listed)
                continue;
            if (headerPending_) {
                header(group);
                headerPending_ = false;
            }
            row(i, figures);
            page_sums_.add(figures, options_);
            house_.add(figures, options_);
            rowsOnPage_ = true;
            // Worked out before y_ moves on, since the ruler and the page break below must go by
            // the same answer.
            const bool full = y_ >= pageFull;
            ruler.after(c_, s_, y_, rowHeight_, full, i == owners - 1);
            y_ += rowHeight_;
            if (full) {
                sumsBlock(int(y_ + 0.2 * s_.y(140)));
                pageNumberAndStamp();
                newPage();
            }
        }
        // Groups share a page unless each entrance is to have its own, for then the header names
        // the entrance. Otherwise the page ends after the last group or when little room is left:
        // with units of one pixel, from 6150 - 42 - 242 = 5866 down.
        const bool endOfPage = lastGroup || (options_.byEntrance && rowsOnPage_)
                               || y_ >= s_.y(6150) - 0.3 * s_.y(140) - 2.2 * s_.y(110);
        if (!endOfPage)
            continue;
        // A page that has just been filled had its sums printed in the loop; without this check a
        // second block, all zeros, would follow on the new page.
        if (rowsOnPage_)
            sumsBlock(y_ + 5);
        ruler.reset();
        // The house block comes after the last group even when that group, or the whole list, had
        // no rows.
        if (lastGroup) {
            houseBlock();
            pageNumberAndStamp();
        } else if (rowsOnPage_) {
            pageNumberAndStamp();
            newPage();
        }
    }
    // Without groups the loop draws nothing, so the page carries just its number and stamp.
    if (groups.empty())
        pageNumberAndStamp();
}

} // namespace

TPaymentListRow paymentListRow(int ownerIndex, const TDelit& options, const TObdobie& period,
                               const TAccountPrintData& data)
{
    TPaymentListRow row;
    if (ownerIndex < 0 || ownerIndex >= data.owners.Count())
        return row;
    const Najomnik& owner = *data.owners.Items(ownerIndex);
    // A null account needs no check here, as paymentFigures() gives zeros for it.
    const Platba* account = ownerAccount(ownerIndex, data.owners, data.accounts);
    // The prescription is the owner's over his tenure in the period; the
    // payments are every row of the period's months on his account. A
    // payment of a month after the move-out (or before the move-in) is
    // money on that account: counted over the tenure only, it was in no
    // flat's figures and in no sum of the house, while the account
    // statement lists it and the billing counts it.
    const double prescribed =
        paymentFigures(account, tenureMonths(owner, period, data.ypx.rok), data.paymentTexts).prescribed;
    const TPaymentFigures figures = paymentFigures(account, periodMonths(period, data.ypx.rok), data.paymentTexts);
    // The row's figures as printed, so that the sums below are the sums of
    // what the rows show.
    row.prescribed = cents(prescribed);
    row.paid = cents(figures.paid);
    // Rounded again, because subtracting two rounded amounts can leave a tiny error: 100.00 -
    // 100.10 comes out slightly above -0.10 and would miss a threshold of 0.10.
    row.difference = cents(row.paid - row.prescribed);
    // What the settlements of the period left of last year's billing: an arrear of 50 with 30
    // settled gives -20, still owed, and an overpayment of 40 paid back as -40 gives 0.
    row.billing = cents(figures.settled - previousBilling(ownerIndex, data));
    if (options.lateFees)
        row.fees = SumaOmesk(ownerIndex, &data.owners, data.cases);
    // Only real arrears qualify a flat: a difference of 0.00 is none.
    const auto inArrears = [&](double value) { return value < 0 && value <= -options.threshold; };
    // A billing arrear lists a flat only when the billing column is printed, so the reason for a
    // row can be seen in it.
    row.listed = !options.onlyArrears || inArrears(row.difference)
                 || (options.billingArrears && inArrears(row.billing));
    return row;
}

void drawPaymentList(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
                     const TAccountPrintData& data)
{
    // Each call makes its own writer, so a document drawn again starts from page 1 with empty
    // sums.
    ListWriter writer(job, options, layout, period, data);
    writer.run();
}

void PrintPlatbaZoznam(QWidget* owner, int mode, const TDelit& options, const TSetPrint& layout,
                       const TObdobie& period, const TAccountPrintData& data)
{
    // The lambda holds the arguments by reference, so it may run only while this call lasts.
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPaymentList(job, options, layout, period, data); },
        QStringLiteral("Prehľad platieb"));
}
