/*
 * Prints the balance of each billing and keeps two pairs of sums, one for the subtotals and one
 * for the house. run() pairs owners with billings and gives THouseListPages four steps to call
 * back: the billing index of an owner, the header, a row and the subtotal. row() adds to both
 * pairs, subtotal() prints and clears the first, and the second is boxed at the end. Text goes at
 * list_.y, which the steps share and move down.
 */
#include "printout/billinglist.h"

#include "printout/billingaddress.h"
#include "printout/billingdate.h"
#include "printout/canvas.h"
#include "printout/houselist.h"
#include "printout/houselistpages.h"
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
    // Without an address the street stays empty and the entrance number still prints after the
    // blank.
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
          pages_(list_, options.byEntrance, options.rowLines), c_(list_.canvas()), date_(date), data_(data),
          ypx_(data.model.ypx)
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

    // pages_ and c_ are built from list_, so it has to be declared before them.
    THouseList list_;
    THouseListPages pages_;
    TCanvas& c_;
    double date_;
    const TBillingListData& data_;
    const TYpx& ypx_;
    double pageOver_ = 0.0, pageArrears_ = 0.0, houseOver_ = 0.0, houseArrears_ = 0.0;
};

void ListWriter::row(int ownerIndex, const Predpis& billing, bool lastOwner)
{
    const Najomnik& owner = *data_.model.NajomniciList.Items(ownerIndex);
    // Classified as it prints: a balance that reads 0,00 is no arrear.
    const double balance = numfmt::roundByFormat(billing.zostatok, QStringLiteral("0.00"));
    list_.row(owner, money(balance));
    // The sums take the rounded balance, so they agree with the printed rows: three balances of
    // -3.334 print as -3.33 and add up to -9.99, not -10.00. A zero balance counts with the
    // overpayments.
    if (balance < 0) {
        pageArrears_ += balance;
        houseArrears_ += balance;
    } else {
        pageOver_ += balance;
        houseOver_ += balance;
    }
    // Comes after the sums, so that a subtotal drawn from here on already includes this row.
    pages_.rowDone(lastOwner);
}

// Leaves list_.y on the second of its two lines and prints in the font the caller has set.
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
    // Only the page sums start again; the house sums run on to the closing box.
    pageOver_ = pageArrears_ = 0.0;
    list_.pageNumber(pages_.page());
}

void ListWriter::run()
{
    const YpxModel& model = data_.model;
    const std::vector<TAdrGroup> groups = getAllAdr(&model.NajomniciList);
    const std::vector<int> billings = billingOfEachOwner(date_, &model.NajomniciList, &model.VyuctovaniaList);
    // The first step gives an owner's billing as an index into VyuctovaniaList, the same index by
    // which the row step fetches it.
    pages_.walk(groups, model.NajomniciList,
                THouseListSteps{[&](int i) { return billings[size_t(i)]; },
                                [this](const TAdrGroup& group) { list_.header(entranceLine(group, ypx_)); },
                                [&](int i, int k, bool lastOwner) {
                                    row(i, *model.VyuctovaniaList.Items(k), lastOwner);
                                },
                                [this] { subtotal(); }});
    // With no groups there is nothing to total, so the page gets its stamp alone.
    if (groups.empty()) {
        list_.stamp();
        return;
    }

    // The house totals close the list, on a page of their own when the
    // page's foot has no room left for them.
    if (pages_.closingSubtotal()) {
        subtotal();
        list_.y += list_.lineHeight();
    } else {
        list_.y += int(0.5 * list_.lineHeight());
        list_.y += list_.lineHeight();
    }
    // The box spans two half() steps with small() above and below: at a scale of 1 and y 1000 it
    // runs from 980 to 1240. The test also wants a line height less small() free under it.
    const int boxBottom = list_.y + 2 * half() + small();
    if (boxBottom + list_.lineHeight() - small() >= list_.bottomLine())
        pages_.turnPage();
    // Font, pen and brush are set after the possible page turn, so whatever that draws cannot
    // change how the box looks.
    c_.setFont(TFontSpec{housesheet::kArial, list_.scale().y(90), true});
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    const int inset = 2 * list_.scale().y(180);
    c_.rectangle(list_.left() + inset, list_.y - small(), list_.textRight() - inset,
                 list_.y + 2 * half() + small());
    sumsLines(QStringLiteral("Preplatky spolu za dom:"), houseOver_, QStringLiteral("Nedoplatky spolu za dom:"),
              houseArrears_);
    c_.setBold(false);
    list_.pageNumber(pages_.page());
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
        reportBadBillingDate(dateText);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawBillingList(job, options, *date, lastColumnTitle, data); },
        QStringLiteral("Sumár vyúčtovaní"));
}
