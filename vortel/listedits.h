#pragma once
// The person's changes to the orders of the offline list, each on the
// orders' road before the list file changes, with the list's version and
// its entries (TOrderRoad::saveList). Every order of the list has its road
// (one typed, one put back into the list from a batch, one the folder held
// when the road began, or the bank's own standing in the list, each named by
// its mark) and gets its edit or its removal as a step of it; a run that
// ends between the writes leaves the road saying the change began, and the
// list as it was or as it became, its marks rebuilt from the road. Only an
// order that may be one the bank has (equal to one whose mark was lost) has
// none: the list file, rewritten whole, is its one state.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>

namespace vortel {

// Deletes the entry `index` (-1: none chosen, as TOffLineFile::remove).
// Of an order the bank has or may have only its row goes: its road keeps
// what the bank has, out of the list.
TListResult removeListedOrder(const TOffLineFile& file, int index);

// Puts `order` in place of the entry `index` (keeping its Klient and Doklad,
// as TOffLineFile::replace). An order the bank has or may have is never
// changed in place: refused, with the reason.
TListResult editListedOrder(const TOffLineFile& file, int index, const TPlatbaData& order);

// The steps that say the orders of the list leave it as a whole (the list
// deleted, or replaced by an import): each its removal. Written before the
// list goes. The bank's own orders standing in the list are left as they
// are: a list that holds an order equal to one of them later is asked about.
QList<orderroadformat::Frame> wholeListRemoved(const TOffLineFile& file);
// "Vymazať zoznam": the list becomes the old generation, its orders
// removed on their roads and the old generation named there first; a list
// that cannot be moved keeps its orders, the steps that said they went
// taken back. `roadProblem`: where not even that could be written, what
// the person must be told of it besides.
TListResult removeWholeList(const TOffLineFile& file, QString* roadProblem = nullptr);

// Appends `order` to the list as a new order on a road of its own (a new
// identity, which its mark names in the list): one the person typed, or
// the changed copy of an order the bank has or may have, which stays as it
// was. Written as a return into the list is: the road says it is on its
// way into the list, the list is written, then the road says it is there;
// a run that ends between them leaves the next opening to finish it
// (finishReturnsLeftHalfWay), knowing by the file whether the list holds it.
TListResult addListedOrder(const TOffLineFile& file, const TPlatbaData& order);

// An edit ("Použiť") or a removal of one order of the list that a run left
// half way: its step and the list's layout on the road, the list file as it
// was. Finished when the list the road announced can be made again, byte
// for byte, from the list as it is and the step; otherwise the road is
// brought back to what the list holds. What the person is told of it, or
// nothing when there was none.
QString finishListEditLeftHalfWay(const TOffLineFile& file);
// The edit or removal of the order `order` could not write the list: the
// road, which announced it, is brought back to the list as it is (nothing
// when the road never said it, or the list holds it after all). False, with
// the reason, when the road could not be written.
TListResult listChangeNotWritten(const TOffLineFile& file, quint64 order);

} // namespace vortel
