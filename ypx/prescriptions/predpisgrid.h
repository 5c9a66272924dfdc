#pragma once
// The prescription editor's grid as texts: one row of nine cells per item of
// the shown group. Showing a group writes the rows from the items; committing
// reads them back into the items, marking the cells that hold no number.
// The window copies the texts to and from its grid widget.
#include "common/text/numberinput.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

class Group;
class Najomnik;
struct PolozkaPredpisu;
struct PredpisPricing;

namespace predpisgrid {

enum Column {
    kColCislo = 0,  // "P.č."
    kColNazov,      // "Názov"
    kColPrepocet,   // "Prepočet cez"
    kColCena,       // "Cena za JM"
    kColJM,         // "JM"
    kColSpolu,      // "Spolu"
    kColTyp,        // "Typ"
    kColMJ,         // "MJ"
    kColFS,         // "FS"
    kColumnCount
};

using Row = std::array<QString, kColumnCount>;
using Rows = std::vector<Row>;

// The headings of the nine columns.
const std::array<QString, kColumnCount>& headings();

// Columns the user selects; the others are set from menus.
bool isEditableColumn(int column);
// Columns the user types into: the selectable ones but "Spolu", which is
// computed from the price and the quantity whenever the rows are taken.
bool isTypedColumn(int column);

// What "Cena za JM" takes (a price of either sign, empty for 0) and what
// "JM" takes (a count, empty for 1), as the rows are committed.
numinput::Limits priceLimits();
numinput::Limits quantityLimits();

// The row number cell: "n." for an own price, "n. *" for an item linked to
// a constant, "n. !" for a marked row.
QString rowNumberText(int row, bool linked);
QString warningNumberText(int row);

// The quantity "JM" shows for a basis code: the count itself, or what the
// owner has of the key (persons by the month of `platiOd`).
QString quantityText(int kluc, const Najomnik& owner, double platiOd, const PredpisPricing& pricing);

// The texts of item `index` (row number index + 1).
Row itemRow(const PolozkaPredpisu& item, int index, const Najomnik& owner, double platiOd,
            const PredpisPricing& pricing);

// "Spolu" of a row once its item is known: the count times the price, or for
// a key the amount (times the shown quantity when the item has its own price).
QString spoluText(const PolozkaPredpisu& item, const QString& quantity);

// An item linked to a constant made an item with its own price that
// prescribes the same for the owner: its count becomes the quantity "JM"
// shows, its price what "Cena za JM" shows (the constant's value for a count
// or a counted key, the owner's line for an area or a share).
void unlinkItem(PolozkaPredpisu& item, const Najomnik& owner, double refDate, const PredpisPricing& pricing);

// The count an item unlinked with no owner chosen keeps: what "JM" shows,
// read as a count typed there is (1 for an empty cell); nullopt, with the
// refusal that names "JM", for a text that is no count.
std::optional<int> unlinkedQuantity(const QString& shown, QString& refusal);

// The row a new item starts from (row number `rowCount` + "." when given).
Row newItemRow(int rowCount);

struct CellError {
    int col = 0;
    int row = 0;
    // Why the cell was refused, where it holds no letters ("1.000"); empty
    // for a text that is no number, told in the grid's own words.
    QString reason;
};

struct CommitResult {
    // The grid's new last row became an item of the group.
    bool appended = false;
    // Cells that hold no number, in the order they were read.
    std::vector<CellError> errors;
    // Rows whose "Prepočet cez" was typed to another key: their basis code
    // changed with it, and what "JM" shows of the owner must follow.
    std::vector<int> rekeyed;
};

// The key typed into "Prepočet cez" over an item whose basis code is
// `current`: the key's own code ("UP", "up" too), with the lift condition of
// the area it replaces kept; a count ("byt" or an empty cell) keeps the
// count it had, else takes `count`. `text` is the key as the picker writes
// it (empty for an empty cell). nullopt for a text that names no key.
struct TypedKey {
    int kluc = 1;
    QString text;
};
std::optional<TypedKey> basisOfKeyText(const QString& text, int current, int count);
// Why a text is refused as the key, naming the field.
QString keyRefusal(const QString& text);

// Reads the rows into the group. When the grid has one row more than the
// group has items, only that last row is read and becomes a new item when it
// has a name. Otherwise every row that has an item is written into it;
// `remembered` holds the basis codes the items had when the group was shown
// (a key stays a key whatever quantity its row shows); a key typed into
// "Prepočet cez" is the item's basis from then on, and `remembered` follows
// it. Cells the reading fills in or recomputes are written back into `rows`.
CommitResult commitRows(Group& group, Rows& rows, std::vector<int>& remembered);
CommitResult commitRows(Group& group, Rows& rows, const std::vector<int>& remembered);

} // namespace predpisgrid
