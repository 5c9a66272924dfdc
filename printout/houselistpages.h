#pragma once
// When a house list's pages end: the walk through the address groups owner
// by owner, the row counter that rules every second row (or every row), and
// the pending header, page subtotal and new page. A page ends after a row
// close to the row limit, or with an entrance when the list is split by
// entrances; its subtotal is drawn at the next listed owner, and the next
// row of a group starts a new page under the header.
//
// What a list shows (its rows, subtotals, totals) stays with the list.
#include "common/model/modellists.h"
#include "oplex/oplex.h"

#include <functional>
#include <vector>

class THouseList;

struct THouseListSteps {
    std::function<int(int ownerIndex)> entry; // the owner's listed entry; -1: not listed
    std::function<void(const TAdrGroup& group)> header;
    std::function<void(int ownerIndex, int entry, bool lastOwner)> row; // draws, then calls rowDone
    std::function<void()> subtotal;
};

class THouseListPages {
public:
    THouseListPages(THouseList& list, bool byEntrance, bool rowLines);

    void walk(const std::vector<TAdrGroup>& groups, const NajomnikList& owners, const THouseListSteps& steps);
    // After a row drawn at the list's y: counts it, rules it off and moves
    // y below it.
    void rowDone(bool lastOwner);
    // Whether the closing block starts with the page's subtotal: unless one
    // was drawn on this page already.
    bool closingSubtotal();
    int page() const { return page_; }
    // The stamp, then a fresh page.
    void turnPage();

private:
    void pageFull();

    THouseList& list_;
    const bool byEntrance_, rowLines_;
    int page_ = 1;
    // What the next listed owner brings before its row.
    bool headerPending_ = true, subtotalPending_ = false, newPagePending_ = false;
    int counter_ = 0;        // rows since the last rule, the page's top or a subtotal
    int subtotalPage_ = -1;  // the page a subtotal was last drawn on
};
