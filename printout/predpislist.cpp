#include "printout/predpislist.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "printout/amounttext.h"
#include "printout/houselist.h"
#include "printout/predpisofday.h"
#include "printout/printframe.h"

namespace {

bool belongs(const Najomnik& owner, const TAdrGroup& group)
{
    return owner.adresaId == group.adresaId && owner.vchod == group.vchod;
}

// Walks the groups owner by owner: a page ends with its sum once a flat
// with a prescription follows, and the next row starts a new page under the
// header.
class PredpisListWriter {
public:
    PredpisListWriter(TPrintJob& job, const TSetPrint& options, double day, const QString& dateText,
                      const QString& lastColumnTitle, const THouseListData& data)
        : list_(job, data.ypx, data.footer, options,
                THouseListHead{QStringLiteral("Sumár predpisov záloh a poplatkov"),
                               QStringLiteral("Platnosť od:") + dateText, 90, 140, QStringLiteral("Suma"),
                               lastColumnTitle}),
          options_(options), day_(day), data_(data)
    {
    }

    void write()
    {
        const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
        for (size_t g = 0; g < groups.size(); ++g) {
            bool rows = false;
            for (int i = 0; i < data_.owners.Count(); ++i) {
                const Najomnik& owner = *data_.owners.Items(i);
                const int k = predpisOfDay(owner, day_, data_.prescriptions);
                if (k < 0)
                    continue;
                if (subtotalPending_) {
                    pageSubtotal();
                    subtotalPending_ = false;
                    counter_ = 0;
                    newPagePending_ = true;
                    subtotalPage_ = page_;
                }
                if (!belongs(owner, groups[g]))
                    continue;
                rows = true;
                if (newPagePending_) {
                    list_.stamp();
                    list_.newPage();
                    newPagePending_ = false;
                    ++page_;
                }
                if (headerPending_) {
                    list_.header(groups[g]);
                    headerPending_ = false;
                }
                row(owner, data_.prescriptions.Items(k)->celkom, i == data_.owners.Count() - 1);
            }
            const bool last = g + 1 == groups.size();
            if ((!last && options_.byEntrance) || list_.y >= list_.rowLimit() - list_.lineHeight()) {
                headerPending_ = true;
                if (rows) {
                    subtotalPending_ = true;
                    subtotalPage_ = -1;
                }
                counter_ = 0;
            }
        }
        if (!groups.empty())
            closing();
        list_.stamp();
    }

private:
    QString amount(double value) const { return amountText(value, data_.ypx); }

    void row(const Najomnik& owner, double total, bool lastOwner)
    {
        const int h = list_.rowHeight();
        list_.row(owner, amount(total));
        pageSum_ += total;
        houseSum_ += total;
        ++counter_;
        if (list_.y + h >= list_.rowLimit())
            pageFull();
        if (options_.rowLines)
            counter_ = 2;
        if (counter_ == 2 && !lastOwner) {
            list_.separator(list_.y + h);
            counter_ = 0;
        }
        list_.y += h;
        if (list_.y >= list_.rowLimit() - list_.lineHeight())
            pageFull();
    }

    void pageFull()
    {
        headerPending_ = true;
        subtotalPending_ = true;
        counter_ = 0;
    }

    // The sum of the page's rows under the thick rule, and the page number.
    void sumLine()
    {
        TCanvas& c = list_.canvas();
        c.setRegular();
        list_.thickRule(list_.y + 5);
        c.setBold(true);
        list_.y += int(0.5 * list_.lineHeight());
        c.textOut(list_.col(650), list_.y, QStringLiteral("Spolu:"));
        c.textOutRight(list_.amountEdge(), list_.y, amount(pageSum_));
        pageSum_ = 0.0;
    }

    void pageSubtotal()
    {
        sumLine();
        list_.canvas().setRegular();
        list_.pageNumber(page_);
    }

    void closing()
    {
        TCanvas& c = list_.canvas();
        c.setPen(TPenSpec{});
        if (subtotalPage_ != page_)
            subtotalPending_ = true;
        if (subtotalPending_) {
            sumLine();
            list_.y += list_.lineHeight();
            if (list_.y + list_.lineHeight() - 20 >= list_.bottomLine()) {
                // The house's total would reach the page number: it goes to
                // a page of its own.
                list_.pageNumber(page_);
                list_.stamp();
                list_.newPage();
                ++page_;
                list_.y = list_.top() + list_.lineHeight();
            }
        } else {
            list_.y += int(0.5 * list_.lineHeight());
            list_.y += list_.lineHeight();
        }
        c.setBold(true);
        c.setBrushClear();
        const TScale& s = list_.scale();
        c.rectangle(list_.left() + s.y(2 * 180), list_.y - 20, list_.left() + s.y(4300 - 2 * 180),
                    list_.y + list_.lineHeight() - 20);
        c.textOut(list_.col(650), list_.y, QStringLiteral("Spolu za dom:"));
        c.textOutRight(list_.amountEdge(), list_.y, amount(houseSum_));
        c.setRegular();
        list_.pageNumber(page_);
    }

    THouseList list_;
    TSetPrint options_;
    double day_;
    const THouseListData& data_;
    int page_ = 1;
    bool headerPending_ = true;
    bool subtotalPending_ = false;
    bool newPagePending_ = false;
    int counter_ = 0;
    int subtotalPage_ = -1;
    double pageSum_ = 0.0;
    double houseSum_ = 0.0;
};

} // namespace

void drawPredpisList(TPrintJob& job, const TSetPrint& options, double day, const QString& dateText,
                     const QString& lastColumnTitle, const THouseListData& data)
{
    PredpisListWriter(job, options, day, dateText, lastColumnTitle, data).write();
}

void PrintPredpZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& dateText,
                      const QString& lastColumnTitle, const THouseListData& data)
{
    const std::optional<double> day = validFromDate(dateText);
    if (!day) {
        reportBadValidFromDate(dateText);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPredpisList(job, options, *day, dateText, lastColumnTitle, data); },
        QStringLiteral("Sumár predpisov"));
}
