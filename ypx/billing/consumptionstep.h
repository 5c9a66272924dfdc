#pragma once
// The consumption step of the billing wizard without its window: the items
// whose quantity is entered flat by flat (view A) and the extraordinary
// items of every owner's billing (view B). A column holds one cell text per
// owner in list order; the texts are numbers in the locale's form, link
// markers ("-30" cold water, "-40" hot water, "-50" heat) or "-" where the
// owner's billing lacks the item.
#include <QString>
#include <QStringList>
#include <vector>

class TBillingSession;
struct PolozkaPredpisu;

namespace spotreba {

using Column = std::vector<QString>;

enum Marker { kStudena = -30, kTepla = -40, kTeplo = -50 };

// Items of view A: types SV, TUV and UK, and Z per "byt,Vh".
bool isViewAItem(const PolozkaPredpisu& item);
// A cell that holds a link marker cannot be edited.
bool isLinkCell(const QString& text);

// The names of both views in the order first met in the owners' billings
// of the key; names already listed are kept in front.
void collectItemNames(TBillingSession& session, QStringList& viewA, QStringList& viewB);

struct ItemColumn {
    Column cells;
    // The type code of the last item of that name met; 0 none.
    int typ = 0;
    // The quantity (as an integer) of that item in the last owner's billing
    // that has a wizard billing; 0 when it lacks the item.
    int marker = 0;
};

// View A's column of the item; a freshly prepared item (no quantity, no
// unit price) has its cost moved into its quantity first, as "not entered".
ItemColumn showItem(TBillingSession& session, const QString& name);
// Stores the column as the quantity of every item of that name in the
// owners' wizard billings; a cell that is no number stores 0.
void storeItem(TBillingSession& session, const QString& name, const Column& cells);

// Every cell set to the marker, or every cell holding it set to "0".
void setLink(Column& cells, Marker marker, bool on);
// The column holds the marker somewhere.
bool hasLink(const Column& cells, Marker marker);
// Cells reading "0" or nothing get the flat's area by the unit of the
// owner's first prescription item of that name and type (m2-UP, m2-CP,
// heated or non-heated rooms).
void fillAreas(TBillingSession& session, const QString& name, int typ, Column& cells);
// The heating item of the owners' billings, where the owner's prescription
// of the data year bills heating (UK) per m2-UP or m2-CP and the flat's
// quantity is not entered (0, or -1): the flat's usable or floor area, with
// two decimals. Linked flats keep their link. Returns the flats filled.
// Only the owner given, when one is.
int fillHeatingAreas(TBillingSession& session, int onlyOwner = -1);
// The person-months column copied over the item's column.
void copyPersonMonths(const Column& personMonths, Column& cells);

// View B: the item's amounts in the owners' extraordinary groups; the
// rows of owners without it keep their text.
void showExtra(TBillingSession& session, const QString& name, Column& cells);
void storeExtra(TBillingSession& session, const QString& name, const Column& cells);
// Adds the item to every owner's wizard billing (the group made where
// missing); false when no owner has a wizard billing.
bool addExtra(TBillingSession& session, const QString& name);
// Removes the last item of the name from every owner's group (and the group
// when it empties); false when none was removed.
bool deleteExtra(TBillingSession& session, const QString& name);
// Renames the last item of the name in every owner's group; false when none.
bool renameExtra(TBillingSession& session, const QString& oldName, const QString& newName);

// The person-months column of the page; a cell that is no integer stores 0.
void storePersonMonths(TBillingSession& session, const Column& cells);
Column showPersonMonths(TBillingSession& session);

// A number cell as the program reads it: the locale's form; 0 when no number.
double cellValue(const QString& text);
QString cellText(double value);
// A count cell (persons, months, person-months): its whole number; 0 when it
// holds none, a part of one ("2,5") included.
int wholeCellValue(const QString& text);

// One row of the person-months calculator: persons and months as typed.
struct TCalculatorRow {
    QString persons;
    QString months;
};
// Persons times months over the rows with both cells filled.
int calculatorSum(const std::vector<TCalculatorRow>& rows);

} // namespace spotreba
