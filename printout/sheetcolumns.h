#pragma once
// The item columns of the house sheets ("Prehľad vyúčtovaní", "Prehľad
// predpisov"): the groups of the day's billings or prescriptions in the
// order first met, each with its items in the order first met; and the
// owner's item that fills a column's cell.
#include <QString>
#include <vector>

class Predpis;
struct PolozkaPredpisu;

struct TSheetColumnGroup {
    QString name;
    // Copies of the first item that made each column.
    std::vector<PolozkaPredpisu> items;
};

// Two items stand for the same column: the same name, the same type and the
// same unit (codes compared modulo 100, so a heat item's variant in the
// hundreds stays in its column).
bool sameSheetColumn(const PolozkaPredpisu& a, const PolozkaPredpisu& b);

// The column groups of the records, group names compared as they stand.
std::vector<TSheetColumnGroup> sheetColumnSet(const std::vector<const Predpis*>& records);

// The owner's item of the column filed under `groupName`: an item of that
// group that stands for the same column; null when the record has none.
const PolozkaPredpisu* sheetCellItem(const Predpis& record, const QString& groupName, const PolozkaPredpisu& column);
