#include "printout/billinglist.h"

#include "printout/billingaddress.h"
#include "printout/billingdate.h"
#include "printout/canvas.h"
#include "printout/furniture.h"
#include "printout/printframe.h"
#include "printout/printjob.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"

namespace {

const QString kArial = QStringLiteral("Arial CE");
const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);

struct Layout {
    explicit Layout(const TScale& s)
        : s(s), left(s.x(300)), textWidth(s.x(4300)), top(s.y(100)), line(s.y(140)), half(s.y(110)),
          fontTitle(s.y(170)), fontText(s.y(90)), fontEntrance(s.y(130)), small(s.y(20)), colId(s.x(180)),
          colName(s.x(650)), grid1(s.x(2000)), grid2(s.x(2600)), gap(s.x(30)), rule(s.y(10)), rowLimit(s.y(6150)),
          bottomLine(s.y(6450)), stampLeft(s.x(300))
    {
    }
    TScale s;
    int left, textWidth, top, line, half, fontTitle, fontText, fontEntrance, small, colId, colName, grid1, grid2,
        gap, rule, rowLimit, bottomLine, stampLeft;
    int amountEdge() const { return left + grid2 - 2 * gap; }
};

QString entranceLine(const TAdrGroup& group, const TYpx& ypx)
{
    const TAdresa* address = billingAddress(group.adresaId, ypx);
    return (address ? address->ulica : QString()) + QLatin1Char(' ') + QString::number(group.vchod);
}

class ListWriter {
public:
    ListWriter(TPrintJob& job, const TSetPrint& options, double date, const QString& lastColumn,
               const TBillingListData& data)
        : job_(job), c_(job.canvas()), L_(job.scale()), options_(options), date_(date), lastColumn_(lastColumn),
          data_(data), ypx_(data.model.ypx), rowHeight_(options.rowHeightPixels(job.canvas().dpiY()))
    {
    }

    void run();

private:
    void header(const TAdrGroup& group);
    void row(int ownerIndex, const Predpis& billing, bool lastOwner);
    void subtotal();
    void pageNumber();
    void stamp();
    void rule(int y);
    QString money(double value) const
    {
        return numfmt::formatFloat(QStringLiteral("0.00"), value) + QLatin1Char(' ') + ypx_.getMenaText();
    }

    TPrintJob& job_;
    TCanvas& c_;
    Layout L_;
    const TSetPrint& options_;
    double date_;
    QString lastColumn_;
    const TBillingListData& data_;
    const TYpx& ypx_;
    int rowHeight_;

    int page_ = 1;
    int y_ = 0;
    bool headerPending_ = true;
    bool subtotalPending_ = false;
    bool newPagePending_ = false;
    int rowCounter_ = 0;
    double pageOver_ = 0.0, pageArrears_ = 0.0, houseOver_ = 0.0, houseArrears_ = 0.0;
    int subtotalPage_ = -1;
};

void ListWriter::rule(int y)
{
    c_.fillRect(L_.left, y, L_.left + L_.textWidth, y + L_.rule, Qt::black);
}

void ListWriter::stamp()
{
    TInfo info;
    info.x = L_.stampLeft;
    info.y = L_.bottomLine;
    c_.setFont(TFontSpec{kArial, L_.fontText});
    PrintVytlacene(info, data_.footer, &c_);
}

void ListWriter::pageNumber()
{
    c_.setFont(TFontSpec{kArial, L_.fontText});
    c_.textOutRight(L_.left + L_.textWidth, L_.bottomLine, QStringLiteral("- %1 -").arg(page_));
}

void ListWriter::header(const TAdrGroup& group)
{
    const Layout& L = L_;
    TInfo info;
    info.scaleX = L.s.sx;
    info.scaleY = L.s.sy;
    info.x = L.left;
    info.y = L.top;
    int y = PrintAdresa(0, info, &c_, ypx_) + L.line + 50;
    const auto centred = [&](const QString& text) {
        c_.textOut(L.left + L.textWidth / 2 - c_.textWidth(text) / 2, y, text);
    };
    c_.setFont(TFontSpec{kArial, L.fontTitle, true});
    centred(QStringLiteral("Sumár vyúčtovaní domu - Rok ") + QString::number(ypx_.rok));
    y += int(1.4 * L.line);
    c_.setFontHeight(L.fontText);
    centred(QStringLiteral("Platnosť od:") + billingDateText(date_));
    y += L.line;
    if (options_.byEntrance) {
        c_.setFontHeight(L.fontEntrance);
        centred(entranceLine(group, ypx_));
        y += L.line;
    }
    c_.setFontHeight(int(0.8 * L.fontText));
    c_.textOutRight(L.left + L.textWidth, y,
                    QStringLiteral("Vytlačené dňa: ") + tdate::format(ypxclock::today(), QStringLiteral("dd.MM.yyyy")));
    c_.setFontHeight(L.fontText);
    y += int(0.7 * L.line);
    const int band = 2 * L.half + int(0.7 * L.small);
    c_.fillRect(L.left, y, L.left + L.textWidth, y + band, kLightGrey);
    c_.fillRect(L.left, y, L.left + L.textWidth, y + 1, Qt::black);
    rule(y + band);
    const int capY = y + L.half - L.fontText / 2;
    c_.setPen(TPenSpec{});
    c_.textOut(L.left + L.small, capY, QStringLiteral("Byt"));
    c_.textOut(L.left + L.colId, capY, QStringLiteral("ID číslo"));
    c_.textOut(L.left + L.colName, capY, QStringLiteral("Meno a priezvisko"));
    c_.textOutRight(L.amountEdge(), capY, QStringLiteral("Suma"));
    c_.textOut(L.left + L.grid2 + 2 * L.gap, capY, lastColumn_);
    c_.setBold(false);
    y_ = y + 2 * L.half + L.half / 2;
}

void ListWriter::row(int ownerIndex, const Predpis& billing, bool lastOwner)
{
    const Layout& L = L_;
    const Najomnik& owner = *data_.model.NajomniciList.Items(ownerIndex);
    const int h = rowHeight_;
    c_.setPen(TPenSpec{kGrey});
    c_.line(L.left + L.grid1, y_, L.left + L.grid1, y_ + int(0.95 * h));
    c_.line(L.left + L.grid2, y_, L.left + L.grid2, y_ + int(0.95 * h));
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    c_.setFont(TFontSpec{kArial, L.fontText});
    const int ty = y_ + (h - L.fontText) / 2;
    c_.textOut(L.left + L.small, ty, QString::number(owner.cisloBytu));
    c_.textOut(L.left + L.colId, ty,
               numfmt::formatFloat(QStringLiteral("000000"), owner.id) + QLatin1Char('-')
                   + numfmt::formatFloat(QStringLiteral("000"), owner.idPor));
    c_.textOut(L.left + L.colName, ty, owner.meno + QLatin1Char(' ') + owner.priezvisko);
    c_.setBold(true);
    // Classified as it prints: a balance that reads 0,00 is no arrear.
    const double balance = numfmt::roundByFormat(billing.zostatok, QStringLiteral("0.00"));
    c_.textOutRight(L.amountEdge(), ty, money(balance));
    c_.setBold(false);
    if (balance < 0) {
        pageArrears_ += balance;
        houseArrears_ += balance;
    } else {
        pageOver_ += balance;
        houseOver_ += balance;
    }
    ++rowCounter_;
    if (y_ + h >= L.rowLimit) {
        headerPending_ = subtotalPending_ = true;
        rowCounter_ = 0;
    }
    if (options_.rowLines)
        rowCounter_ = 2;
    if (rowCounter_ == 2 && !lastOwner) {
        c_.line(L.left, y_ + h, L.left + L.textWidth, y_ + h);
        rowCounter_ = 0;
    }
    y_ += h;
    if (y_ >= L.rowLimit - L.line) {
        headerPending_ = subtotalPending_ = true;
        rowCounter_ = 0;
    }
}

void ListWriter::subtotal()
{
    const Layout& L = L_;
    rule(y_ + 5);
    c_.setFont(TFontSpec{kArial, L.fontText, true});
    y_ += int(0.3 * L.line);
    c_.textOut(L.left + L.colName, y_, QStringLiteral("Preplatky spolu:"));
    c_.textOutRight(L.amountEdge(), y_, money(pageOver_));
    y_ += L.half;
    c_.textOut(L.left + L.colName, y_, QStringLiteral("Nedoplatky spolu:"));
    c_.textOutRight(L.amountEdge(), y_, money(pageArrears_));
    pageOver_ = pageArrears_ = 0.0;
    pageNumber();
}

void ListWriter::run()
{
    const YpxModel& model = data_.model;
    const std::vector<TAdrGroup> groups = getAllAdr(&model.NajomniciList);
    const std::vector<int> billings = billingOfEachOwner(date_, &model.NajomniciList, &model.VyuctovaniaList);
    y_ = L_.top;
    const int owners = model.NajomniciList.Count();
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const TAdrGroup& group = groups[gi];
        bool rows = false;
        for (int i = 0; i < owners; ++i) {
            const int k = billings[size_t(i)];
            if (k < 0)
                continue;
            if (subtotalPending_) {
                subtotal();
                subtotalPending_ = false;
                rowCounter_ = 0;
                newPagePending_ = true;
                subtotalPage_ = page_;
            }
            const Najomnik& owner = *model.NajomniciList.Items(i);
            if (owner.adresaId != group.adresaId || owner.vchod != group.vchod)
                continue;
            rows = true;
            if (newPagePending_) {
                stamp();
                job_.endPage();
                y_ = L_.top;
                newPagePending_ = false;
                ++page_;
            }
            if (headerPending_) {
                header(group);
                headerPending_ = false;
            }
            row(i, *model.VyuctovaniaList.Items(k), i == owners - 1);
        }
        const bool last = gi + 1 == groups.size();
        if ((!last && options_.byEntrance) || y_ >= L_.rowLimit - L_.line) {
            headerPending_ = true;
            if (rows) {
                subtotalPending_ = true;
                subtotalPage_ = -1;
            }
            rowCounter_ = 0;
        }
    }
    if (groups.empty()) {
        stamp();
        return;
    }

    // The house totals close the list, on a page of their own when the
    // page's foot has no room left for them.
    const Layout& L = L_;
    if (subtotalPage_ != page_)
        subtotalPending_ = true;
    if (subtotalPending_) {
        subtotal();
        y_ += L.line;
    } else {
        y_ += int(0.5 * L.line);
        y_ += L.line;
    }
    const int boxBottom = y_ + 2 * L.half + L.small;
    if (boxBottom + L.line - L.small >= L.bottomLine) {
        stamp();
        job_.endPage();
        ++page_;
        y_ = L.top;
    }
    c_.setFont(TFontSpec{kArial, L.fontText, true});
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    c_.rectangle(L.left + 2 * L.colId, y_ - L.small, L.left + L.textWidth - 2 * L.colId, y_ + 2 * L.half + L.small);
    c_.textOut(L.left + L.colName, y_, QStringLiteral("Preplatky spolu za dom:"));
    c_.textOutRight(L.amountEdge(), y_, money(houseOver_));
    y_ += L.half;
    c_.textOut(L.left + L.colName, y_, QStringLiteral("Nedoplatky spolu za dom:"));
    c_.textOutRight(L.amountEdge(), y_, money(houseArrears_));
    c_.setBold(false);
    pageNumber();
    stamp();
}

} // namespace

void drawBillingList(TPrintJob& job, const TSetPrint& options, double date, const QString& lastColumnTitle,
                     const TBillingListData& data)
{
    ListWriter(job, options, date, lastColumnTitle, data).run();
}

void PrintVyuctZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& dateText,
                      const QString& lastColumnTitle, const TBillingListData& data)
{
    const std::optional<double> date = billingDateOf(dateText);
    if (!date) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Dátum vyúčtovania \"") + dateText + QStringLiteral("\" nie je platný dátum."),
                  mesgo::kNotice);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawBillingList(job, options, *date, lastColumnTitle, data); },
        QStringLiteral("Sumár vyúčtovaní"));
}
