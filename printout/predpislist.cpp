/*
 * Prints the prescription totals of the flats as a list with page sums and a house total.
 * PrintPredpZoznam turns the date text into a day and hands the drawing to the print frame, which
 * calls drawPredpisList. There a writer gives the page walker four callbacks: find an owner's
 * prescription, draw a header, draw a row, end a page. The walker decides when they run, while the
 * writer holds the two running sums. After the walk the closing part draws the last page sum and
 * the house total, and the stamp comes last.
 */
#include "printout/predpislist.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "printout/amounttext.h"
#include "printout/houselist.h"
#include "printout/houselistpages.h"
#include "printout/predpisofday.h"
#include "printout/printframe.h"

namespace {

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
          pages_(list_, options.byEntrance, options.rowLines), day_(day), data_(data)
    {
    }

    // With no address groups the closing part is left out, so an empty house gets no total frame,
    // but the stamp is still drawn.
    void write()
    {
        const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
        pages_.walk(groups, data_.owners,
                    THouseListSteps{
                        [this](int i) { return predpisOfDay(*data_.owners.Items(i), day_, data_.prescriptions); },
                        [this](const TAdrGroup& group) { list_.header(group); },
                        [this](int i, int k, bool lastOwner) {
                            // Here k is an index into the prescription list, as predpisOfDay in
                            // the first step returns it; -1 there means the owner has no
                            // prescription for the day.
                            row(*data_.owners.Items(i), data_.prescriptions.Items(k)->celkom, lastOwner);
                        },
                        [this] { pageSubtotal(); }});
        if (!groups.empty())
            closing();
        list_.stamp();
    }

private:
    QString amount(double value) const { return amountText(value, data_.ypx); }

    void row(const Najomnik& owner, double total, bool lastOwner)
    {
        // Both sums take the amount before rowDone is told, so a sum line drawn afterwards already
        // includes this row.
        list_.row(owner, amount(total));
        pageSum_ += total;
        houseSum_ += total;
        pages_.rowDone(lastOwner);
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
        // Starting again from zero lets the next sum line cover just the rows drawn after this
        // one; houseSum_ is left alone because it runs to the end of the list.
        pageSum_ = 0.0;
    }

    void pageSubtotal()
    {
        sumLine();
        list_.canvas().setRegular();
        list_.pageNumber(pages_.page());
    }

    void closing()
    {
        TCanvas& c = list_.canvas();
        c.setPen(TPenSpec{});
        if (pages_.closingSubtotal()) {
            sumLine();
            list_.y += list_.lineHeight();
            // The tested edge is the bottom of the house total's frame, drawn further down at y +
            // lineHeight - 20. The page number has to be drawn before turnPage, while the full
            // page is still current.
            if (list_.y + list_.lineHeight() - 20 >= list_.bottomLine()) {
                // The house's total would reach the page number: it goes to
                // a page of its own.
                list_.pageNumber(pages_.page());
                pages_.turnPage();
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
        list_.pageNumber(pages_.page());
    }

    // pages_ is constructed from list_, so list_ must stay declared before it.
    THouseList list_;
    THouseListPages pages_;
    double day_;
    const THouseListData& data_;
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
        // Returning here also guarantees that the day dereferenced in the drawing callback below
        // holds a value.
        reportBadValidFromDate(dateText);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPredpisList(job, options, *day, dateText, lastColumnTitle, data); },
        QStringLiteral("Sumár predpisov"));
}
