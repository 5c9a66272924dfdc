#pragma once
// The heating-cost file: per-flat amounts settled outside the program, one
// record a line, fields separated by ";" (no quoting), code page 1250. The
// first line fixes the number of columns and names them; one column holds
// the owner's ID ("000123-007" or "000123-7"), another the amount in the
// locale's number form.
#include "common/model/modellists.h"

#include <QString>
#include <QStringList>
#include <vector>

class QLocale;

namespace heatcost {

struct Columns {
    bool opened = false;
    // The fields of the first line (at most kMaxColumns).
    QStringList names;
};

struct Amount {
    int owner = -1;   // index in the owner list
    double value = 0; // 0 for a text that is no number
};

struct Import {
    bool opened = false;
    // In file order; a flat named twice appears twice (the last one counts).
    std::vector<Amount> amounts;
    // Records whose ID matches no owner (the first line not counted).
    int unplaced = 0;
    // Lines whose field count differs from the first line's: skipped.
    std::vector<int> badLines;
    // The status line of the import dialog.
    QString status;
};

constexpr int kMaxColumns = 100;
constexpr int kMaxFieldLength = 255;
// A larger file is no heating-cost file of one house.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

Columns readColumns(const QString& fileName);
// `idColumn` and `amountColumn` count from 1; `columns` is the first line's
// field count.
Import importAmounts(const QString& fileName, int columns, int idColumn, int amountColumn, const NajomnikList& owners,
                     const QLocale& locale);

// The texts of the status line.
QString cannotOpenText(const QString& fileName);

} // namespace heatcost
