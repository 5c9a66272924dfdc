#pragma once
// Which orders of the offline list the bank has or may have, from their
// marks (offlinelist.h) checked against the hand-over records they name. An
// order the bank has stands in the list only where the list could not be
// rewritten without it (a full disk, a run that ended first); it is
// recognised by its own mark, never by being equal to another order, so a
// second payment typed alike is sent as any other. Where a mark was lost
// (offlinelistfile.h), an order equal to the one it names may be that very
// order or another one: the program cannot tell, and the person is asked.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QString>
#include <optional>

namespace vortel {

// An order of the list that may be one the bank has, or another equal to it.
struct TUnsureOrder {
    int index = -1;      // in the list
    QString recordPath;  // the file that keeps the order the bank may have
    // The lost mark the order is equal to; none when the entry is marked
    // but its record cannot be read.
    std::optional<THandOverMark> lostMark;
};

struct TListHandOver {
    // The entries the bank has or may have: marked, and their record holds
    // them.
    QList<int> handed;
    QList<TUnsureOrder> unsure;
    // The entries that went back into the list from a batch: they wait to
    // be sent as any other, and their mark names their road (an edit, a
    // removal, the next send go on it).
    QList<int> waiting;

    bool isHanded(int index) const { return handed.contains(index); }
    bool isUnsure(int index) const;
    // The entries that stand in the list for the record of that name.
    int handedFor(const TOfflineList& list, const QString& recordName) const;
};

// The order's road on which the entry `index` of `list` stands, by its mark
// (checkHandOver first): the bank's, or one put back into the list; none
// for an order that never left the list, or whose mark was lost.
std::optional<orderroadformat::OrderState> roadOfEntry(const TOffLineFile& file, const TOfflineList& list, int index);

// Checks the marks of `list`, read from `file`'s folder, against their
// records. A mark whose record does not hold its order (the run ended
// before the order was recorded, so it never went) leaves `list`, as does a
// lost mark whose order the list does not hold; what stays is told.
TListHandOver checkHandOver(const TOffLineFile& file, TOfflineList& list);

// The person chose to send the unsure entry as an order of its own: its
// mark, or the lost mark it was taken for, goes from `list`.
void clearUnsure(TOfflineList& list, const TUnsureOrder& unsure);

// The order as the person recognises it in a question: the amount, the
// account, the symbols and the note.
QString orderLine(const TPlatbaData& order);
// The same with the amount in whole cents as given (one the float of the
// list's format cannot hold, 150 000,01 among them).
QString orderLine(const TPlatbaData& order, int64_t cents);

// What the offline page shows of the list: its rows, which of them are the
// bank's, and the total of what waits to be sent. Read as the next send reads
// it: the orders' road says which order each entry is and where it stands
// (its marks rebuilt from the road, offlinelistfile.h), and the list file
// holds what each order says. So the page and the send cannot tell two
// stories.
struct TOfflineListView {
    TListLoad loaded;    // the list file as read (its message, when it cannot be)
    TOfflineList list;   // the rows, in the list's order
    TListHandOver state; // the entries the bank has or may have, and those put back
    // The rows drawn apart: the bank has them, or they may be ones it has
    // (the send asks about those, Enter sends nothing).
    QList<int> grey;
    // What the next send takes without asking: the total shown.
    TOfflineList toSend;
    QString roadProblem;  // the road cannot be read: nothing can be sent
};

TOfflineListView offlineListView(const TOffLineFile& file);

} // namespace vortel
