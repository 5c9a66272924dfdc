/*
 * Draws one owner's account statement on a canvas: a header, the year's payments in two half-year
 * columns, an optional late-fee section and an optional summary. Each part takes the y it may
 * start at and returns the y under what it drew, so the position runs through them like a cursor.
 * Before drawing a piece that must stay whole, a part passes its height to the room callback and
 * goes on from the y it gets back. Building the payment table also adds up the totals that the
 * summary reads later, so the table has to come first. Heights are worked out ahead of the
 * drawing, and the two calculations must be changed together.
 */
#include "printout/statementblock.h"

#include "printout/canvas.h"
#include "printout/amounttext.h"
#include "printout/celltext.h"
#include "printout/owneraccount.h"
#include "printout/paymentfigures.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace statementblock {

// Members are initialised in the order the class declares them, so s has to be declared ahead of
// the sizes, which are all computed from it.
Geometry::Geometry(const TScale& scale)
    : s(scale), L(s.x(300)), p(s.x(30)), W(s.x(4270)), nameX(s.x(250)), dateX(s.x(180)), amountRight(s.x(1000)),
      purposeX(s.x(1100)), half(s.x(2150)), top(s.y(100)), bottom(s.y(100) + s.y(6300)), ruleStep(s.y(85)),
      row(s.y(90)), bar(s.y(110)), headBox(s.y(120)), box(s.y(160)), titleGap(s.y(190))
{
}

namespace {

const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);

QString dateText(double date) { return tdate::format(date, QStringLiteral("dd.MM.yyyy")); }

// One line of a half-year column: a month's name, a payment row, or the
// note that the month has none.
struct TableLine {
    // The kind decides which other fields count: Month uses month, Payment uses payment and
    // number, and the two notes print fixed texts.
    enum Kind { Month, Payment, NoPayments, NoRecords } kind = Month;
    int month = 0;
    // Points at the row inside the owner's account, which must outlive the line; null for every
    // kind but Payment, the one kind for which table() reads it.
    const PlatbaLine* payment = nullptr;
    // The running number printed before a payment, counted from 1.
    int number = 0;
};

// State for drawing one owner's statement once. The payment totals start at zero and grow while
// the table is built, so a second draw() on the same object would count every payment twice.
class Block {
public:
    // owner_, account_, months_ and mena_ are initialised through data_, which therefore has to
    // stay declared before them. ownerIndex must name an existing owner, since the item is
    // dereferenced at once.
    Block(TCanvas& canvas, const Geometry& g, const Context& context, int ownerIndex, const Room& room)
        : c_(canvas), g_(g), s_(g.s), ctx_(context), data_(context.data), owner_(*data_.owners.Items(ownerIndex)),
          ownerIndex_(ownerIndex), account_(ownerAccount(ownerIndex, data_.owners, data_.accounts)),
          months_(periodMonths(context.period, data_.ypx.rok)), room_(room),
          mena_(data_.ypx.getMenaText())
    {
    }

    // The order is fixed: table() fills the totals that summary() prints.
    int draw(int top)
    {
        int y = header(top);
        y = table(y);
        // feeSection() dereferences both cases and settings, so the option alone is not enough to
        // enter it.
        const bool fees = ctx_.options.poplatky && data_.cases && data_.settings;
        if (fees)
            y = feeSection(y);
        if (ctx_.options.zhrnutie)
            y = summary(y);
        return y;
    }

private:
    // Adding 0.0 turns a negative zero into a plain zero, so that a tiny negative difference
    // cannot print with a minus sign.
    QString money(double value) const { return amountText(cents(value) + 0.0, data_.ypx); }
    void columns(std::vector<TableLine>& left, std::vector<TableLine>& right);
    int header(int top);
    int table(int y);
    int feeSection(int y);
    int feeTotal(int q);
    int summary(int q);
    void boxedTotal(int t, const QString& label, const QString& value);

    TCanvas& c_;
    const Geometry& g_;
    const TScale& s_;
    const Context& ctx_;
    const TAccountPrintData& data_;
    const Najomnik& owner_;
    int ownerIndex_;
    // Null when the owner has no account; columns() then lists no payments and the totals stay at
    // zero.
    const Platba* account_;
    TMonthRange months_;
    // Called with a y and a height, it returns the y at which a piece of that height is to be
    // drawn. The result must replace the old y, as it may differ.
    const Room& room_;
    QString mena_;
    double paid_ = 0.0;       // the other payment rows printed
    double settled_ = 0.0;    // settlement rows printed
    double thirteenth_ = 0.0; // 13th-payment rows printed
};

// Returns the y of the first table row, which is the start plus firstRow.
int Block::header(int T)
{
    const int L = g_.L, p = g_.p, W = g_.W;
    // The header stays with the column heads and the first row.
    const int U0 = g_.titleGap + g_.headBox + s_.y(100) / 2 + s_.y(100);
    // Has to equal the distance from T to the value returned at the end. With sizes unscaled, U0
    // is 190 + 120 + 50 + 100 = 460, firstRow is 460 + 110 + 6 + 120 + 30 = 726, and with one row
    // of 90 the room asked for is 816.
    const int firstRow = U0 + g_.bar + int(0.2 * p) + g_.headBox + p;
    T = room_(T, firstRow + g_.row);

    c_.setFont({QStringLiteral("Arial CE"), s_.y(110), true});
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, T, L + g_.nameX - p, T + g_.box);
    c_.setBrushColor(kLightGrey);
    c_.rectangle(L + g_.nameX - p, T, L + W + p, T + g_.box);
    // The canvas writes in the pen's colour.
    c_.setPen({Qt::black, 1});
    c_.textOut(L + p, T + int(0.7 * p), QString::number(owner_.cisloBytu));
    // The name starts at nameX and is cut to end at W, which leaves a margin of p before the box's
    // right edge.
    c_.textOut(L + g_.nameX, T + int(0.7 * p),
               fitText(c_, owner_.meno + QLatin1Char(' ') + owner_.priezvisko, W - g_.nameX));
    c_.setBrushClear();
    c_.setFontHeight(s_.y(140));
    c_.textOutRight(L + W, T + g_.titleGap, QStringLiteral("VÝPIS ÚČTU"));
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), false, true});
    c_.textOutRight(L + W, T + g_.titleGap + g_.headBox, QStringLiteral("Prehľad roku ") + QString::number(data_.ypx.rok));

    const int U = T + U0;
    c_.setFont({QStringLiteral("Arial CE"), s_.y(90), false});
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, U, L + W + p, U + g_.bar);
    c_.setPen({Qt::black, 1});
    c_.setBold(true);
    c_.textOut(L + p, U, QStringLiteral("I. polrok"));
    c_.textOut(L + g_.half + p, U, QStringLiteral("II. polrok"));
    c_.setBrushColor(kLightGrey);
    c_.setPen({kGrey, 1});
    c_.rectangle(L, U + g_.bar, L + W + p, U + g_.bar + g_.headBox);
    c_.setPen({Qt::black, 1});
    // The heads a size below the bar's, so that "P.č." keeps clear of "Dátum".
    c_.setFontHeight(s_.y(80));
    const int D = U + g_.bar + int(0.2 * p);
    // The same four heads are drawn twice, the second time shifted by half a width; table() uses
    // the same shift for its rows.
    for (int c : {0, g_.half}) {
        c_.textOut(L + p + c, D, QStringLiteral("P.č."));
        c_.textOut(L + g_.dateX + c, D, QStringLiteral("Dátum"));
        c_.textOutRight(L + g_.amountRight + c, D, QStringLiteral("Suma"));
        c_.textOut(L + g_.purposeX + c, D, QStringLiteral("Komentár"));
    }
    c_.setBrushClear();
    c_.setRegular();
    c_.setFontHeight(s_.y(80));
    return D + g_.headBox + p;
}

// Splits the year into the two columns and, on the way, adds each listed row to one of the three
// totals. A row left out of the table is thus also left out of the summary.
void Block::columns(std::vector<TableLine>& left, std::vector<TableLine>& right)
{
    // An account with only 13th payments lists them: "no records" means no
    // row of either kind.
    if (!account_ || (account_->platby.empty() && account_->platby13.empty())) {
        // The note goes in the left column alone; the right one stays empty, which table() allows
        // for.
        left.push_back({TableLine::NoRecords});
        return;
    }
    // One numbering serves both columns and both kinds of payment. With two ordinary payments and
    // one 13th payment in January, these are 1 to 3 and the next payment listed, even one in July,
    // is 4.
    int number = 0;
    for (int m = 1; m <= 12; ++m) {
        std::vector<TableLine>& column = m <= 6 ? left : right;
        column.push_back({TableLine::Month, m});
        bool any = false;
        // A month outside the period still gets its name and the "no payments" note, but its rows
        // are neither listed nor summed.
        if (months_.contains(m)) {
            for (const PlatbaLine& row : account_->platby) {
                if (row.mesiac != m)
                    continue;
                column.push_back({TableLine::Payment, m, &row, ++number});
                any = true;
                // A settlement of a billing is told from an ordinary payment by its text. The two
                // are kept apart because the summary sets settlements against last year's billing
                // and the others against this year's prescriptions.
                if (IsVyuctText(row.popis, data_.paymentTexts))
                    settled_ += row.suma;
                else
                    paid_ += row.suma;
            }
            for (const PlatbaLine& row : account_->platby13) {
                if (row.mesiac != m)
                    continue;
                // 13th payments follow the month's ordinary ones and go to their own total
                // whatever their text says.
                column.push_back({TableLine::Payment, m, &row, ++number});
                any = true;
                thirteenth_ += row.suma;
            }
        }
        if (!any)
            column.push_back({TableLine::NoPayments, m});
    }
}

// Prints the columns side by side, line k of one beside line k of the other, so months need not
// stand level. Returns the y below the closing rule.
int Block::table(int M)
{
    const int L = g_.L, p = g_.p;
    std::vector<TableLine> left;
    std::vector<TableLine> right;
    columns(left, right);
    const size_t count = std::max(left.size(), right.size());
    // Unscaled, 2150 - 1100 - 30 = 1020: a comment in the left column ends p short of the right
    // column, and one in the right column ends exactly at W.
    const int purposeWidth = g_.half - g_.purposeX - p;
    for (size_t k = 0; k < count; ++k) {
        // Asked once per line for both sides, so that the two halves of a line stay level when the
        // position moves.
        M = room_(M, g_.row);
        for (int side = 0; side < 2; ++side) {
            const std::vector<TableLine>& column = side == 0 ? left : right;
            if (k >= column.size())
                continue;
            const TableLine& line = column[k];
            const int c = side == 0 ? 0 : g_.half;
            c_.setBold(line.kind == TableLine::Month);
            switch (line.kind) {
            case TableLine::Month:
                c_.textOut(L + p + c, M, tdate::monthName(line.month));
                break;
            case TableLine::NoPayments:
                c_.textOut(L + p + c, M, QStringLiteral("Žiadne platby"));
                break;
            case TableLine::NoRecords:
                c_.textOut(L + p + c, M, QStringLiteral("Žiadne záznamy sa nenašli"));
                break;
            case TableLine::Payment:
                c_.textOut(L + p + c, M, QString::number(line.number) + QLatin1Char('.'));
                c_.textOut(L + g_.dateX + c, M, dateText(line.payment->datum));
                c_.textOutRight(L + g_.amountRight + c, M, amountText(line.payment->suma, data_.ypx));
                c_.textOut(L + g_.purposeX + c, M, fitText(c_, line.payment->popis, purposeWidth));
                break;
            }
        }
        M += g_.row;
    }
    c_.setBold(false);
    // The rule lies a fifth of a rule step below the last row; the extra 1 leaves room for the
    // line itself.
    M = room_(M, int(0.2 * g_.ruleStep) + 1);
    const int R0 = int(M + 0.2 * g_.ruleStep);
    c_.setPen({Qt::black, 1});
    c_.line(L, R0, L + g_.W + p, R0);
    return int(R0 + 0.5 * g_.ruleStep);
}

// Prints the owner's fee cases one to a row and then their total, or just the total when lenSuma
// is set. An owner with no cases gets the heads followed by the total.
int Block::feeSection(int Q1)
{
    if (ctx_.options.lenSuma)
        return feeTotal(Q1);
    const int L = g_.L, p = g_.p, W = g_.W;
    const TScale& s = s_;
    const TYpx& ypx = data_.ypx;
    const int headBox = 2 * s.y(100);
    // The distance from the section's top to its first row, 110 + 6 + 225 = 341 unscaled, matching
    // the first r below. The room asked for adds a subheading (135) and a row (90), so the heads
    // never stand without space for a first entry.
    const int firstRow = g_.bar + int(0.2 * p) + int(2 * g_.row + 0.5 * g_.row);
    Q1 = room_(Q1, firstRow + int(g_.row + 0.5 * g_.row) + g_.row);

    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, Q1, L + W + p, Q1 + g_.bar);
    c_.setPen({Qt::black, 1});
    c_.setFont({QStringLiteral("Arial CE"), s.y(90), true});
    c_.textOut(L + p, Q1, ypx.textPenale + QStringLiteral(" - prehľad"));
    const int Q2 = Q1 + g_.bar;
    c_.setBrushColor(kLightGrey);
    c_.setPen({kGrey, 1});
    c_.rectangle(L, Q2, L + W + p, Q2 + headBox);
    c_.setPen({Qt::black, 1});
    c_.setFontHeight(s.y(80));
    const int V = int(Q2 + 0.2 * p);
    // Usable height of the two-line head box: 200 - 6 = 194 unscaled. A single-line head is
    // centred by a1 = (194 - 80) / 2 = 57, and the lower line of a double head starts at a2 = 97.
    const int k = int(2 * s.y(100) - 0.2 * p);
    const int a1 = (k - s.y(80)) / 2;
    const int a2 = k / 2;
    const auto one = [&](int x, const QString& text, bool right) {
        right ? c_.textOutRight(x, V + a1, text) : c_.textOut(x, V + a1, text);
    };
    const auto two = [&](int x, const QString& upper, const QString& lower, bool right) {
        if (right) {
            c_.textOutRight(x, V, upper);
            c_.textOutRight(x, V + a2, lower);
        } else {
            c_.textOut(x, V, upper);
            c_.textOut(x, V + a2, lower);
        }
    };
    one(L + p, QStringLiteral("P.č."), false);
    two(L + g_.dateX, QStringLiteral("Splatnosť"), QStringLiteral("predpisu ku"), false);
    two(L + g_.amountRight, QStringLiteral("Predpis"), QStringLiteral("na úhradu"), true);
    one(L + s.x(1500), QStringLiteral("Zaplatené"), true);
    one(L + s.x(2000), QStringLiteral("Rozdiel"), true);
    two(L + s.x(2450), QStringLiteral("Uhradené"), QStringLiteral("ku dňu"), true);
    one(L + s.x(2700), QStringLiteral("Dní"), true);
    // The first definition decides the head of the rate column for all rows. The count is checked
    // because there may be no definition to read, and then the column has no head.
    if (data_.settings->DefCount() > 0)
        one(L + s.x(2990), data_.settings->DefNastavenie(0).TypVypoctu == 1 ? mena_ : QStringLiteral("%"), true);
    one(L + s.x(3450), QStringLiteral("Poplatky"), true);
    one(L + s.x(3850), QStringLiteral("Zľava"), true);
    one(L + s.x(4280), QStringLiteral("Spolu"), true);
    c_.setBrushClear();

    int r = int(V + 2 * g_.row + 0.5 * g_.row);
    int subheadings = 0;
    int number = 0;
    int rows = 0;
    const int subheadingStep = int(g_.row + 0.5 * g_.row);
    // The list holds the cases of other owners too; a case belongs here when both parts of the
    // owner's key match.
    for (const TEvPoplOmesk& e : *data_.cases) {
        if (uint32_t(e.IDcislo) != owner_.id || uint32_t(e.IDpor) != owner_.idPor)
            continue;
        QString subheading;
        // The counter lets each subheading print once, the one for type 2 after the one for type
        // 1. Cases of types 1, 1, 2 get subheadings before the first and third, and are numbered
        // 1, 2, 1.
        if (subheadings == 0 && e.Typ == 1)
            subheading = ypx.nadpisy[0];
        else if (subheadings == 1 && e.Typ == 2)
            subheading = ypx.nadpisy[1] + QStringLiteral(" - ") + ypx.nadpisy[2];
        // The subheading and its first row are asked for together, so that a subheading is not
        // left behind alone.
        r = room_(r, (subheading.isEmpty() ? 0 : subheadingStep) + g_.row);
        if (!subheading.isEmpty()) {
            // The style then in force: the heads' bold before the first
            // row, a row's plain after it.
            c_.setBold(rows == 0);
            c_.textOut(L + p, r, subheading);
            r += subheadingStep;
            ++subheadings;
            number = 0;
        }
        c_.setBold(false);
        c_.textOut(L + p, r, QString::number(++number) + QLatin1Char('.'));
        c_.setBold(true);
        c_.textOut(L + g_.dateX, r, dateText(e.Splatnost));
        c_.setBold(false);
        c_.textOutRight(L + g_.amountRight, r, money(e.SumaPredpis));
        c_.textOutRight(L + s.x(1500), r, money(e.SumaZaplatene));
        // Paid minus prescribed, so an underpayment shows as negative.
        c_.textOutRight(L + s.x(2000), r, money(e.SumaZaplatene - e.SumaPredpis));
        c_.setBold(true);
        c_.textOutRight(L + s.x(2450), r, e.isOpen() ? QStringLiteral("-") : dateText(e.Vyrovnane));
        c_.setBold(false);
        c_.textOutRight(L + s.x(2700), r, QString::number(e.days()));
        c_.textOutRight(L + s.x(2990), r, numfmt::formatFloat(QStringLiteral("0.000"), e.Sadzba));
        c_.textOutRight(L + s.x(3450), r, money(e.Poplatok));
        c_.textOutRight(L + s.x(3850), r, money(e.ZlavaSuma));
        c_.textOutRight(L + s.x(4280), r, money(e.toPay()));
        // A small gap after every third row helps the eye; rows counts across subheadings, unlike
        // the printed number.
        if (++rows % 3 == 0)
            r = int(r + 0.2 * g_.ruleStep);
        r += g_.row;
    }
    return feeTotal(int(r + 0.2 * g_.ruleStep));
}

// Draws a framed label and value. The frame reaches half of p above t and below t + h, which
// callers must leave free. The grey field comes first and the frame is drawn with a clear brush,
// or it would paint over the field.
void Block::boxedTotal(int t, const QString& label, const QString& value)
{
    const int L = g_.L, p = g_.p;
    const int h = s_.y(100);
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(int(L + 0.5 * p), t, L + g_.half, t + h);
    c_.setPen({Qt::black, 1});
    c_.setBrushClear();
    c_.rectangle(L, int(t - 0.5 * p), L + g_.W + p, int(t + h + 0.5 * p));
    c_.setFont({QStringLiteral("Arial CE"), s_.y(80), true});
    c_.textOutRight(L + g_.half - 2 * p, t, label);
    c_.textOut(L + p + g_.half, t, value);
}

int Block::feeTotal(int Q)
{
    const int h = s_.y(100);
    const int frame = int(h + 0.5 * g_.p);
    int R = int(Q + 0.5 * g_.ruleStep);
    R = room_(R, frame);
    boxedTotal(R, data_.ypx.textPenale + QStringLiteral(" spolu :"),
               money(SumaOmesk(ownerIndex_, &data_.owners, data_.cases)));
    return int(R + frame + 0.5 * g_.ruleStep);
}

// Compares payments with prescriptions on the left and settlements with last year's billing on the
// right, then boxes the overall balance. Must run after table(), which fills paid_, settled_ and
// thirteenth_.
int Block::summary(int Q)
{
    const int L = g_.L, p = g_.p, W = g_.W;
    const int h = s_.y(100);
    const TYpx& ypx = data_.ypx;
    const int year = ypx.rok;

    // What was prescribed counts over the months due (moved in, not yet
    // out, up to today); what was received is every payment row the table
    // above printed. A payment of a month after the move-out (the advances
    // that went on paying into the account) is money on the owner's
    // account: counted over the months due only, it stood in the table and
    // in no total, and this statement disagreed with the billing statement
    // that counts it.
    const TMonthRange due = dueMonths(owner_, ctx_.period, year, ctx_.today);
    const double Pr = paymentFigures(account_, due, data_.paymentTexts).prescribed;
    const double P = paid_;
    const double S = settled_;
    const double T13 = thirteenth_;
    // Negative when the previous billing ended in the owner's favour, positive when he owed; the
    // labels and signs below rest on this.
    const double K = previousBilling(ownerIndex_, data_);
    const bool withFees = ctx_.options.poplatky || ctx_.options.lenSuma;
    // With neither fee option on, no fees are taken off the final balance.
    const double F = withFees ? SumaOmesk(ownerIndex_, &data_.owners, data_.cases) : 0.0;

    // The whole summary stays on one page.
    const int line3Offset = h + h + int(h + 0.2 * g_.ruleStep) + int(0.2 * g_.ruleStep);
    // Must match the steps below. Unscaled, line3Offset is 100 + 100 + 117 + 17 = 334, and the
    // height is 334 + 150 + 115 + 42 = 641, which is also the distance from Q to the y returned.
    const int height = line3Offset + int(1.5 * h) + int(h + 0.5 * p) + int(0.5 * g_.ruleStep);
    Q = room_(Q, height);

    const QString twoDigits = QStringLiteral("%1");
    const auto month = [&](int m) { return twoDigits.arg(m, 2, 10, QLatin1Char('0')); };
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(L, Q, L + W + p, Q + h);
    c_.setPen({Qt::black, 1});
    c_.setBrushClear();
    c_.setFont({QStringLiteral("Arial CE"), s_.y(90), true});
    c_.textOut(L + p, Q,
               QStringLiteral("Platby spolu  (Obdobie ") + month(due.from) + QStringLiteral(" - ") + month(due.to)
                   + QLatin1Char('/') + QString::number(year) + QLatin1Char(')'));
    c_.textOut(L + g_.half + p, Q, QStringLiteral("Vyúčtovanie za rok ") + QString::number(year - 1));

    const int valueLeft = L + p + s_.x(1625);
    const int valueRight = L + p + g_.half + s_.x(1625);
    const auto left = [&](int y, const QString& label, const QString& value) {
        c_.textOut(L + p, y, label);
        c_.textOutRight(valueLeft, y, value);
    };
    const auto right = [&](int y, const QString& label, const QString& value) {
        c_.textOut(L + p + g_.half, y, label);
        c_.textOutRight(valueRight, y, value);
    };

    c_.setFont({QStringLiteral("Arial CE"), s_.y(80), false});
    Q += h;
    const int line1 = int(Q + 0.2 * g_.row);
    const bool overpaid = cents(K) < 0;
    left(line1, QStringLiteral("Predpisané platby :"), money(Pr));
    right(line1, overpaid ? QStringLiteral("Preplatok :") : QStringLiteral("Nedoplatok :"), money(std::fabs(K)));

    Q += h;
    // 13th payments are shown after a slash for information; neither the balance of payments nor
    // the final total includes them.
    const bool with13 = cents(T13) > 0;
    left(Q, with13 ? QStringLiteral("Prijaté platby/13-ta platba :") : QStringLiteral("Prijaté platby :"),
         money(P) + (with13 ? QLatin1Char('/') + money(T13) : QString()));
    // A refund is stored as a negative settlement, so its sign is turned for display. With K = -50
    // and S = -30 the refund shows as 30, and rest is 30 - 50 = -20, printed as 20 still to be
    // returned.
    const double shown = overpaid ? -S : S;
    right(Q, overpaid ? QStringLiteral("Vrátený preplatok :") : QStringLiteral("Úhrada nedoplatku :"), money(shown));

    const int rl = int(Q + h + 0.2 * g_.ruleStep);
    c_.line(L + p, rl, L + g_.half - p, rl);
    c_.line(L + p + g_.half, rl, L + W + p, rl);

    const int line3 = int(rl + 0.2 * g_.ruleStep);
    c_.setBold(true);
    const double balance = cents(P - Pr);
    left(line3, balance <= 0 ? QStringLiteral("Nedoplatok na platbách :") : QStringLiteral("Preplatok na platbách :"),
         money(std::fabs(balance)));
    const double owed = std::fabs(K);
    const double rest = cents(shown - owed);
    QString restLabel;
    if (!overpaid)
        restLabel = rest < 0 ? QStringLiteral("Zostáva uhradiť :") : QStringLiteral("Rozdiel :");
    else
        restLabel = rest == 0 ? QStringLiteral("Rozdiel :") : QStringLiteral("Zostáva vrátiť :");
    right(line3, restLabel, money(std::fabs(rest)));

    const int t = int(line3 + 1.5 * h);
    // Settlements less last year's billing, plus payments less prescriptions, less fees; positive
    // is in the owner's favour. With S = 60, K = 100, P = 1100, Pr = 1000 and F = 10 it is -40 +
    // 100 - 10 = 50, an overpayment.
    const double Z = cents((S - K) + (P - Pr) - F);
    if (Z < 0)
        boxedTotal(t, QStringLiteral("Nedoplatok celkom :"), money(-Z));
    else if (Z == 0)
        boxedTotal(t, QStringLiteral("Rozdiel :"), money(0.0));
    else
        boxedTotal(t, QStringLiteral("Preplatok celkom :"), money(Z));
    // The block ends under the frame of its total, so that nothing below
    // (the next block's cut marks, the stamp) crosses it.
    return int(t + h + 0.5 * p) + int(0.5 * g_.ruleStep);
}

} // namespace

// Makes a fresh Block for each call, so one owner's totals cannot run into the next one's. Returns
// the y below the block, where the caller can go on drawing.
int draw(TCanvas& canvas, const Geometry& g, const Context& context, int ownerIndex, int top, const Room& room)
{
    Block block(canvas, g, context, ownerIndex, room);
    return block.draw(top);
}

} // namespace statementblock
