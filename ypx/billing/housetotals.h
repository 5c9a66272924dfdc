#pragma once
// The house totals of the billing (the wizard's step 5) without a window:
// the house unit of an item, the totals of the items whose value each flat
// has of its own, and the house costs taken over from the cash journal.
#include "common/model/modellists.h"

class Najomnik;
struct PolozkaPredpisu;
class TPredpis;
template <typename T> class OwningList;

namespace housetotals {

// An item of type Z whose unit is "byt,Vh": its house cost is the sum of the
// flats' own values and is not typed in.
bool isOwnValueItem(const PolozkaPredpisu& item);

// The item's unit code with the house unit replaced (`typ` a multiple of
// 100): the item's own unit stays. An item without a unit (-1) gets the
// house unit alone, so the house unit is never read from a negative code.
int withHouseUnit(int unitCode, int typ);
// The three-argument ZapisCelkTyp: nothing for an index outside the table.
void ZapisCelkTyp(TPredpis& house, int iSk, int iPol, int typ);
// The item's own unit or its house unit is `code`; false for an index
// outside the table.
bool isCelkTyp(const TPredpis& house, int iSk, int iPol, int code);

// aktualTabFaktura: each own-value item's house cost becomes the sum of the
// values of the same item (name, type, unit) in every owner's billing of
// the key, else the owner's billing under preparation. A value is the
// quantity, or the cost when there is neither quantity nor unit price (a
// cost of -1 is first set to 0 in the billing).
void aktualTabFaktura(TPredpis& house, double key, const OwningList<Najomnik>* owners, PredpisList* billings);

// The costs the journal gave (`journal`, a copy of `house` the journal
// service filled) taken into the house table: only items the journal found
// an expense for change; an item whose value each flat has of its own never
// does. Returns the number of items changed.
int applyJournalCosts(TPredpis& house, const TPredpis& journal);

// The months a house item's cost covers as the page shows them: a count
// outside 1 to 12, typed or stored, stands for the whole year.
int shownMonths(int months);

// Whether a house cell must be filled (column 1 cost, 2 consumption, 3
// months) and whether the item's house value is filled automatically.
bool isAutoPol(int typ, int unitCode);
bool isFieldRequire(int column, int typ, int unitCode, bool zakon630, bool automatic);

} // namespace housetotals
