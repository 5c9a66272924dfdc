/*
 * Draws cash vouchers one below the other on a single sheet and runs that drawing as a print or a
 * preview. printPrijVydListok checks the sheet, has printframe::run call drawPrijVydListok and
 * clears the used flags after a finished print. drawPrijVydListok passes the used places in turn
 * to one VoucherWriter, whose y_ carries the end of one voucher to the start of the next. Both
 * count the used places first, so an overfull sheet is refused before anything is drawn.
 */
#include "printout/cashvoucher.h"

#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "printout/printframe.h"

#include <cmath>

namespace {

constexpr QColor kBoxGrey(240, 240, 240);

// Converts the 1/600-inch layout to device pixels once, then draws a voucher with each call to
// draw. It keeps references to the job's canvas and the association record, so both must outlive
// it.
class VoucherWriter {
public:
    VoucherWriter(TPrintJob& job, const TYpx& ypx) : c_(job.canvas()), ypx_(ypx)
    {
        const TScale s = job.scale();
        left_ = s.x(200);
        right_ = job.pageSize().width() - s.x(200) - s.x(200);
        mid_ = right_ / 2;
        top_ = s.y(100);
        line_ = s.y(110);
        textLine_ = s.y(105);
        titleFont_ = s.y(300);
        titleOffset_ = s.y(280);
        labelFont_ = s.y(100);
        smallFont_ = s.y(90);
        gap_ = s.y(10);
        indent_ = s.y(50);
        valueColumn_ = s.y(550);
        wordsOffset_ = s.y(1400);
        y_ = top_;
    }

    void draw(const TPrijVydFormData& v, bool first)
    {
        // The constructor has already put y_ at the top margin; a later voucher adds the same
        // distance below the end of the one before. At 600 dpi a voucher takes 1979 pixels, so
        // three start at 100, 2179 and 4258 and the last ends at 6237.
        if (!first)
            y_ += top_;
        const int t0 = y_;
        const int L = left_, R = right_, M = mid_;
        // The canvas keeps brush and pen from earlier drawing; without this reset the amount box
        // could be filled and the rules drawn in another colour or width.
        c_.setBrushClear();
        c_.setPen(TPenSpec{});
        // Header band.
        c_.line(L, t0, R, t0);
        c_.line(L, t0 + 4 * line_, R, t0 + 4 * line_);
        c_.fillRect(L, t0 + 3 * gap_, M, t0 + 4 * line_ - 3 * gap_, kBoxGrey);
        c_.line(M + 3 * gap_, t0 + 3 * gap_, M + 3 * gap_, t0 + 4 * line_ - 3 * gap_);

        font(line_, false);
        int y = int(std::trunc(t0 + 0.5 * line_));
        c_.textOut(L + indent_, y, ypx_.nazov);

        const bool receipt = v.typ == prijvyd::kPrijem;
        font(titleFont_, true);
        const QString title = receipt ? QStringLiteral("PRÍJMOVÝ") : QStringLiteral("VÝDAVKOVÝ");
        // Measured while the title font is set: the subtitle in the small font starts at the same
        // x, so both lines share their left edge.
        const int titleWidth = c_.textWidth(title);
        c_.textOut(R - indent_ - titleWidth, y - gap_, title);
        font(smallFont_, true);
        c_.textOut(R - indent_ - titleWidth, y + titleOffset_ - gap_,
                   QStringLiteral("pokladničný doklad") +
                       (v.typ == prijvyd::kPrijem || v.typ == prijvyd::kVydaj ? QStringLiteral(" (Interný)")
                                                                              : QString()));
        font(line_, false);
        y += line_;
        c_.textOut(L + indent_, y, ypx_.ulica);
        y += line_;
        // The postcode is padded with zeros to five digits: 1001 prints as 01001.
        c_.textOut(L + indent_, y, QStringLiteral("%1 %2").arg(ypx_.psc, 5, 10, QLatin1Char('0')).arg(ypx_.mesto));

        // Identification line.
        y = int(std::trunc(y + 1.9 * line_));
        labelled(L + indent_, y, QStringLiteral("IČO"), ypx_.ico);
        labelled(L + indent_ + (M + gap_ + indent_ - L) / 2, y, QStringLiteral("DIČ"), ypx_.dic);
        labelled(M + gap_ + indent_, y, QStringLiteral("Dátum"), tdate::format(v.datum, QStringLiteral("dd.MM.yyyy")));
        labelled(M + gap_ + (R - M - gap_) / 2, y, QStringLiteral("Číslo"), v.cislo);

        // Payer and purpose.
        y += line_;
        // twoLineField moves y on to its second line, and the next step counts from there. At 600
        // dpi the grey box ends 105 pixels below that line and the next field starts 125 below it,
        // which leaves a gap of 20.
        twoLineField(y, receipt ? QStringLiteral("Prijaté od:") : QStringLiteral("Vyplatené:"), v.prijateOd);
        y += line_ + int(std::trunc(1.5 * gap_));
        twoLineField(y, QStringLiteral("Účel:"), v.ucel);

        // Amount in figures and in words.
        y += line_ + int(std::trunc(1.5 * gap_));
        const int t1 = y;
        const int boxBottom = int(std::trunc(t1 + 2.5 * textLine_));
        c_.rectangle(L, t1, R, boxBottom);
        y = int(std::trunc(t1 + 0.3 * line_));
        font(labelFont_, true);
        c_.textOut(L + indent_, y, QStringLiteral("Suma:"));
        font(line_, true);
        c_.textOut(L + valueColumn_, y,
                   numfmt::formatFloat(QStringLiteral("0.00"), v.suma) + QLatin1Char(' ') + ypx_.getMenaText());
        font(labelFont_, true);
        const QString words = QStringLiteral("Slovom:");
        c_.textOut(L + wordsOffset_, y, words);
        // The label's width is taken before the font changes; the grey begins where the label has
        // ended, so it does not cover it.
        const int wordsX = L + wordsOffset_ + c_.textWidth(words) + 2 * gap_;
        font(smallFont_, false);
        c_.fillRect(wordsX, t1 + 2 * gap_, int(std::trunc(R - 0.5 * indent_)),
                    int(std::trunc(t1 + 2.5 * textLine_ - 2 * gap_)), kBoxGrey);
        c_.textOut(wordsX, y, voucherLine(v.sumaSlovom, 0));
        y += textLine_;
        c_.textOut(wordsX, y, voucherLine(v.sumaSlovom, 1));

        c_.line(M + 3 * gap_, int(std::trunc(t1 + 2.5 * textLine_ + 3 * gap_)), M + 3 * gap_,
                t1 + 7 * textLine_ - 3 * gap_);

        // Signatures and the journal serial number.
        y = int(std::trunc(y + 1.5 * textLine_));
        font(smallFont_, true);
        c_.textOut(L + indent_, y, QStringLiteral("Vyhotovil:"));
        c_.textOut(L + indent_, y + textLine_, QStringLiteral("Schválil:"));
        font(smallFont_, false);
        c_.textOut(L + valueColumn_, y, v.vyhotovil);
        c_.textOut(L + valueColumn_, y + textLine_, v.schvalil);
        c_.textOut(M + 3 * gap_ + indent_, y, QStringLiteral("Podpis a pečiatka"));
        y += 3 * textLine_;
        const QString posted = QStringLiteral("Zaúčtované v denníku pod por. číslom: ");
        c_.textOut(L + indent_, y, posted);
        // The number continues the sentence: the width is measured in the font that drew it, and
        // the trailing space makes the gap.
        c_.textOut(L + indent_ + c_.textWidth(posted), y, QString::number(v.porCislo));
        c_.line(L, t1 + 7 * textLine_, R, t1 + 7 * textLine_);
        y += 3 * textLine_;
        c_.line(L, y, L + indent_, y);
        y_ = y;
    }

private:
    void font(int height, bool bold) { c_.setFont(TFontSpec{QStringLiteral("Arial CE"), height, bold}); }

    void labelled(int x, int y, const QString& label, const QString& value)
    {
        font(smallFont_, true);
        c_.textOut(x, y, label);
        const int end = x + c_.textWidth(label);
        font(smallFont_, false);
        c_.textOut(end + 3 * gap_, y, value);
    }

    // Draws the first two lines of the text at most. The grey box goes down before them, as a
    // later fill would cover them, and y comes back at the second line, not below the box.
    void twoLineField(int& y, const QString& label, const QString& text)
    {
        font(labelFont_, true);
        c_.textOut(left_ + indent_, y, label);
        font(labelFont_, false);
        c_.fillRect(left_ + valueColumn_ - indent_, y, right_, y + 2 * textLine_, kBoxGrey);
        c_.textOut(left_ + valueColumn_, y, voucherLine(text, 0));
        y += textLine_;
        c_.textOut(left_ + valueColumn_, y, voucherLine(text, 1));
    }

    TCanvas& c_;
    const TYpx& ypx_;
    int left_ = 0, right_ = 0, mid_ = 0, top_ = 0, line_ = 0, textLine_ = 0, titleFont_ = 0, titleOffset_ = 0;
    int labelFont_ = 0, smallFont_ = 0, gap_ = 0, indent_ = 0, valueColumn_ = 0, wordsOffset_ = 0;
    int y_ = 0;
};

} // namespace

QString voucherLine(const QString& text, int line)
{
    const QString breakText = QStringLiteral("\r\n");
    const qsizetype first = text.indexOf(breakText);
    if (line == 0)
        return first < 0 ? text : text.left(first);
    if (first < 0)
        return QString();
    const qsizetype start = first + breakText.size();
    const qsizetype next = text.indexOf(breakText, start);
    return next < 0 ? text.mid(start) : text.mid(start, next - start);
}

QString tooManyVouchersText()
{
    return QStringLiteral("Na stránku sa zmestia najviac tri doklady.");
}

void drawPrijVydListok(TPrintJob& job, const TYpx& ypx, std::span<const TPrijVydFormData> vouchers)
{
    int used = 0;
    for (const TPrijVydFormData& v : vouchers)
        used += v.obsadene ? 1 : 0;
    if (used > prijvyd::kMiestNaStrane)
        throw std::runtime_error(tooManyVouchersText().toStdString());
    VoucherWriter writer(job, ypx);
    bool first = true;
    for (const TPrijVydFormData& v : vouchers) {
        if (!v.obsadene)
            continue;
        writer.draw(v, first);
        // Turned off only after a used voucher, so empty places ahead of it add no gap.
        first = false;
    }
}

bool printPrijVydListok(QWidget* owner, int mode, const TYpx& ypx, TPrijVydFormData* vouchers, int count)
{
    // A null array or a negative count fails without a message; a count of 0 passes and runs a job
    // with no vouchers.
    if (!vouchers || count < 0)
        return false;
    const std::span<TPrijVydFormData> sheet(vouchers, size_t(count));
    int used = 0;
    for (const TPrijVydFormData& v : sheet)
        used += v.obsadene ? 1 : 0;
    if (used > prijvyd::kMiestNaStrane) {
        MyMessage(QStringLiteral("Chyba!"), tooManyVouchersText(), mesgo::kNotice);
        return false;
    }
    const bool done = printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPrijVydListok(job, ypx, sheet); }, QStringLiteral("Pokladničný doklad"));
    // Cleared only after the run, because the drawing skips places whose flag is off. A preview
    // leaves the flags set, so the same vouchers can still be printed from the same array.
    if (done && mode == printframe::kPrint)
        for (TPrijVydFormData& v : sheet)
            v.obsadene = false;
    return done;
}
