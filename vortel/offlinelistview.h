#pragma once
// What the offline page shows of the list: its rows, which of them are the
// bank's, and the total of what waits to be sent. Read as the next send reads
// it: the orders' road says which order each entry is and where it stands
// (its marks rebuilt from the road, offlinelistfile.h), and the list file
// holds what each order says. So the page and the send cannot tell two
// stories.
#include "vortel/listhandover.h"
#include "vortel/offlinelistfile.h"

#include <QList>
#include <QString>

namespace vortel {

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
