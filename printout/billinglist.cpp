#include "printout/billinglist.h"

#include "printout/billingaddress.h"
#include "printout/billingdate.h"
#include "printout/canvas.h"
#include "printout/houselist.h"
#include "printout/housesheet.h"
#include "printout/printframe.h"
#include "printout/printjob.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"

namespace {

// The billing documents print an entrance under the billing address.
QString entranceLine(const TAdrGroup& group, const TYpx& ypx)
{
    const TAdresa* address = billingAddress(group.adresaId, ypx);
    return (address ? address->ulica : QString()) + QLatin1Char(' ') + QString::number(group.vchod);
}

class ListWriter {
public:
    ListWriter(TPrintJob& job, const TSetPrint& options, double date, const QString& lastColumn,
               const TBillingListData& data)
        : list_(job, data.model.ypx, data.footer, options,
                THouseListHead{QStringLiteral("Sumár vyúčtovaní domu - Rok ") + QString::number(data.model.ypx.rok),
                               QStringLiteral("Platnosť od:") + billingDateText(date), 90, 130,
                               QStringLiteral("Suma"), lastColumn}),
          c_(list_.canvas()), options_(options), date_(date), data_(data), ypx_(data.model.ypx)
    {
    }

    void run();

private:
    void row(int ownerIndex, const Predpis& billing, bool lastOwner);
    void subtotal();
    void sumsLines(const QString& overLabel, double over, const QString& arrearsLabel, double arrears);
    QString money(double value) const
    {
        return numfmt::formatFloat(QStringLiteral("0.00"), value) + QLatin1Char(' ') + ypx_.getMenaText();
    }
    int half() const { return list_.scale().y(110); }
    int small() const { return list_.scale().y(20); }

    THouseList list_;
    TCanvas& c_;
    const TSetPrint& options_;
    double date_;
    const TBillingListData& data_;
    const TYpx& ypx_;

    int page_ = 1;
    bool headerPending_ = true;
    bool subtotalPending_ = false;
    bool newPagePending_ = false;
    int rowCounter_ = 0;
    double pageOver_ = 0.0, pageArrears_ = 0.0, houseOver_ = 0.0, houseArrears_ = 0.0;
    int subtotalPage_ = -1;
};

void ListWriter::row(int ownerIndex, const Predpis& billing, bool lastOwner)
{
    const Najomnik& owner = *data_.model.NajomniciList.Items(ownerIndex);
    const int h = list_.rowHeight();
    // Classified as it prints: a balance that reads 0,00 is no arrear.
    const double balance = numfmt::roundByFormat(billing.zostatok, QStringLiteral("0.00"));
    list_.row(owner, money(balance));
    if (balance < 0) {
        pageArrears_ += balance;
        houseArrears_ += balance;
    } else {
        pageOver_ += balance;
        houseOver_ += balance;
    }
    ++rowCounter_;
    if (list_.y + h >= list_.rowLimit()) {
        headerPending_ = subtotalPending_ = true;
        rowCounter_ = 0;
    }
    if (options_.rowLines)
        rowCounter_ = 2;
    if (rowCounter_ == 2 && !lastOwner) {
        list_.separator(list_.y + h);
        rowCounter_ = 0;
    }
    list_.y += h;
    if (list_.y >= list_.rowLimit() - list_.lineHeight()) {
        headerPending_ = subtotalPending_ = true;
        rowCounter_ = 0;
    }
}

void ListWriter::sumsLines(const QString& overLabel, double over, const QString& arrearsLabel, double arrears)
{
    c_.textOut(list_.col(650), list_.y, overLabel);
    c_.textOutRight(list_.amountEdge(), list_.y, money(over));
    list_.y += half();
    c_.textOut(list_.col(650), list_.y, arrearsLabel);
    c_.textOutRight(list_.amountEdge(), list_.y, money(arrears));
}

void ListWriter::subtotal()
{
    list_.thickRule(list_.y + 5);
    c_.setFont(TFontSpec{housesheet::kArial, list_.scale().y(90), true});
    list_.y += int(0.3 * list_.lineHeight());
    sumsLines(QStringLiteral("Preplatky spolu:"), pageOver_, QStringLiteral("Nedoplatky spolu:"), pageArrears_);
    pageOver_ = pageArrears_ = 0.0;
    list_.pageNumber(page_);
}

void ListWriter::run()
{
    const YpxModel& model = data_.model;
    const std::vector<TAdrGroup> groups = getAllAdr(&model.NajomniciList);
    const std::vector<int> billings = billingOfEachOwner(date_, &model.NajomniciList, &model.VyuctovaniaList);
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
                list_.stamp();
                list_.newPage();
                newPagePending_ = false;
                ++page_;
            }
            if (headerPending_) {
                list_.header(entranceLine(group, ypx_));
                headerPending_ = false;
            }
            row(i, *model.VyuctovaniaList.Items(k), i == owners - 1);
        }
        const bool last = gi + 1 == groups.size();
        if ((!last && options_.byEntrance) || list_.y >= list_.rowLimit() - list_.lineHeight()) {
            headerPending_ = true;
            if (rows) {
                subtotalPending_ = true;
                subtotalPage_ = -1;
            }
            rowCounter_ = 0;
        }
    }
    if (groups.empty()) {
        list_.stamp();
        return;
    }

    // The house totals close the list, on a page of their own when the
    // page's foot has no room left for them.
    if (subtotalPage_ != page_)
        subtotalPending_ = true;
    if (subtotalPending_) {
        subtotal();
        list_.y += list_.lineHeight();
    } else {
        list_.y += int(0.5 * list_.lineHeight());
        list_.y += list_.lineHeight();
    }
    const int boxBottom = list_.y + 2 * half() + small();
    if (boxBottom + list_.lineHeight() - small() >= list_.bottomLine()) {
        list_.stamp();
        list_.newPage();
        ++page_;
    }
    c_.setFont(TFontSpec{housesheet::kArial, list_.scale().y(90), true});
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    const int inset = 2 * list_.scale().y(180);
    c_.rectangle(list_.left() + inset, list_.y - small(), list_.textRight() - inset,
                 list_.y + 2 * half() + small());
    sumsLines(QStringLiteral("Preplatky spolu za dom:"), houseOver_, QStringLiteral("Nedoplatky spolu za dom:"),
              houseArrears_);
    c_.setBold(false);
    list_.pageNumber(page_);
    list_.stamp();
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
