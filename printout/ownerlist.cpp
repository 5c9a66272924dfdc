#include "printout/ownerlist.h"

#include "common/model/najomnik.h"
#include "printout/houselist.h"
#include "printout/printframe.h"

namespace {

// Owner by owner, group by group. A page gets its header only when a row
// is about to be drawn on it, and it is closed (rule, number, stamp) only
// when it holds rows: no page carries a header alone.
class OwnerListWriter {
public:
    OwnerListWriter(TPrintJob& job, const TSetPrint& options, const QString& lastColumnTitle, const TYpx& ypx,
                    const NajomnikList& owners, const TFolo* footer)
        : list_(job, ypx, footer, options,
                THouseListHead{QStringLiteral("Zoznam vlastníkov"), QString(), 85, 130, QStringLiteral("Dátum"),
                               lastColumnTitle}),
          options_(options), owners_(owners)
    {
    }

    void write()
    {
        const std::vector<TAdrGroup> groups = getAllAdr(&owners_);
        for (size_t g = 0; g < groups.size(); ++g) {
            for (int i = 0; i < owners_.Count(); ++i) {
                const Najomnik& owner = *owners_.Items(i);
                if (owner.adresaId != groups[g].adresaId || owner.vchod != groups[g].vchod)
                    continue;
                if (headerPending_) {
                    list_.header(groups[g]);
                    headerPending_ = false;
                }
                row(owner, i == owners_.Count() - 1);
                if (pageEndPending_)
                    closePage(int(0.2 * list_.lineHeight()), true);
            }
            const bool last = g + 1 == groups.size();
            if ((!last && options_.byEntrance) || list_.y >= list_.rowLimit() - list_.lineHeight()) {
                headerPending_ = true;
                pageEndPending_ = true;
                counter_ = 0;
            }
            if (last)
                pageEndPending_ = true;
            if (pageEndPending_)
                closePage(5, !last);
        }
        // An empty list still gives its one page, with the stamp.
        if (!anyRows_)
            list_.stamp();
    }

private:
    void row(const Najomnik& owner, bool lastOwner)
    {
        const int h = list_.rowHeight();
        list_.row(owner, QString());
        rowsOnPage_ = anyRows_ = true;
        ++counter_;
        if (list_.y + h >= list_.rowLimit()) {
            headerPending_ = true;
            pageEndPending_ = true;
            counter_ = 0;
        }
        if (options_.rowLines)
            counter_ = 2;
        if (counter_ == 2 && !lastOwner) {
            list_.separator(list_.y + h);
            counter_ = 0;
        }
        list_.y += h;
    }

    // The page's foot: the thick rule below the last row, the page number
    // and the stamp; then the next page, unless the list ends here.
    void closePage(int ruleGap, bool another)
    {
        pageEndPending_ = false;
        if (!rowsOnPage_)
            return;
        list_.canvas().setRegular();
        list_.thickRule(list_.y + ruleGap);
        list_.pageNumber(page_);
        list_.stamp();
        rowsOnPage_ = false;
        counter_ = 0;
        ++page_;
        if (another) {
            list_.newPage();
            headerPending_ = true;
        }
    }

    THouseList list_;
    TSetPrint options_;
    const NajomnikList& owners_;
    int page_ = 1;
    bool headerPending_ = true;
    bool pageEndPending_ = false;
    bool rowsOnPage_ = false;
    bool anyRows_ = false;
    int counter_ = 0;
};

} // namespace

void drawOwnerList(TPrintJob& job, const TSetPrint& options, const QString& lastColumnTitle, const TYpx& ypx,
                   const NajomnikList& owners, const TFolo* footer)
{
    OwnerListWriter(job, options, lastColumnTitle, ypx, owners, footer).write();
}

void PrintNajZoznam(QWidget* owner, int mode, const TSetPrint& options, const QString& lastColumnTitle,
                    const TYpx& ypx, const NajomnikList& owners, const TFolo* footer)
{
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawOwnerList(job, options, lastColumnTitle, ypx, owners, footer); },
        QStringLiteral("Zoznam vlastníkov"));
}
