/*
 * Walks all owners for each address group and decides what comes before a row. Ending a page only
 * sets pending flags; walk works them off at later owners in the order subtotal, new page, header,
 * row. The row callback has to call rowDone, which moves the list's y and sets the flags again
 * when the page is full.
 */
#include "printout/houselistpages.h"

#include "common/model/najomnik.h"
#include "printout/houselist.h"

THouseListPages::THouseListPages(THouseList& list, bool byEntrance, bool rowLines)
    : list_(list), byEntrance_(byEntrance), rowLines_(rowLines)
{
}

void THouseListPages::walk(const std::vector<TAdrGroup>& groups, const NajomnikList& owners,
                           const THouseListSteps& steps)
{
    const int count = owners.Count();
    for (size_t g = 0; g < groups.size(); ++g) {
        const TAdrGroup& group = groups[g];
        bool rows = false;
        for (int i = 0; i < count; ++i) {
            const int k = steps.entry(i);
            if (k < 0)
                continue;
            // Comes before the group check, so a listed owner of another group triggers it too;
            // the subtotal still lands on the old page, ahead of turnPage.
            if (subtotalPending_) {
                steps.subtotal();
                subtotalPending_ = false;
                counter_ = 0;
                newPagePending_ = true;
                subtotalPage_ = page_;
            }
            const Najomnik& owner = *owners.Items(i);
            if (owner.adresaId != group.adresaId || owner.vchod != group.vchod)
                continue;
            rows = true;
            if (newPagePending_) {
                turnPage();
                newPagePending_ = false;
            }
            if (headerPending_) {
                steps.header(group);
                headerPending_ = false;
            }
            steps.row(i, k, i == count - 1);
        }
        const bool last = g + 1 == groups.size();
        if ((!last && byEntrance_) || list_.y >= list_.rowLimit() - list_.lineHeight()) {
            headerPending_ = true;
            if (rows) {
                subtotalPending_ = true;
                subtotalPage_ = -1;
            }
            counter_ = 0;
        }
    }
}

void THouseListPages::rowDone(bool lastOwner)
{
    const int h = list_.rowHeight();
    ++counter_;
    // Resetting the counter here drops the rule under the row unless rowLines_ asks for one; the
    // check after y has moved ends the page in any case.
    if (list_.y + h >= list_.rowLimit())
        pageFull();
    if (rowLines_)
        counter_ = 2;
    if (counter_ == 2 && !lastOwner) {
        list_.separator(list_.y + h);
        counter_ = 0;
    }
    list_.y += h;
    // At one pixel per unit the threshold is 6150 - 140 = 6010, so a row of 140 starting at 5870
    // fills the page.
    if (list_.y >= list_.rowLimit() - list_.lineHeight())
        pageFull();
}

bool THouseListPages::closingSubtotal()
{
    if (subtotalPage_ != page_)
        subtotalPending_ = true;
    return subtotalPending_;
}

void THouseListPages::turnPage()
{
    // The stamp belongs to the old page, so it must be drawn before newPage ends it.
    list_.stamp();
    list_.newPage();
    ++page_;
}

void THouseListPages::pageFull()
{
    headerPending_ = true;
    subtotalPending_ = true;
    counter_ = 0;
}
