#pragma once
// The heating-cost file: per-flat amounts settled outside the program, one
// record a line, fields separated by ";" (no quoting), code page 1250. The
// first line fixes the number of columns and names them; one column holds
// the owner's ID ("000123-007" or "000123-7"), another the amount in the
// locale's number form.
#include "common/model/modellists.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QLocale;
class TOwnerIdIndex;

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

// A record of the file that placed nothing: its line (from 1), the owner's
// ID as written and, for an amount that is no number, the amount's text.
struct RefusedRecord {
    int line = 0;
    QString id;
    QString amount;
};

struct Import {
    bool opened = false;
    // Stopped before the end: nothing of the file is to be placed.
    bool cancelled = false;
    // One for each owner named, in the order they are first named, with the
    // amount of the owner's last record: a flat named twice gets the last.
    std::vector<Amount> amounts;
    // Records whose ID matches no owner (the first line not counted); the
    // first kMaxListedLines of them.
    int unplaced = 0;
    std::vector<RefusedRecord> unplacedRecords;
    // Records of a known owner whose amount is no number: the owner's cell
    // keeps its value. The first kMaxListedLines of them, and how many.
    std::vector<RefusedRecord> notANumber;
    int notANumberCount = 0;
    // Lines whose field count differs from the first line's: skipped. The
    // first kMaxListedLines of them by number, and how many there were.
    std::vector<int> badLines;
    int badLineCount = 0;
    // The status line of the import dialog.
    QString status;
};

constexpr int kMaxColumns = 100;
constexpr int kMaxFieldLength = 255;
// A larger file is no heating-cost file of one house.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// The skipped lines the status names; the others are only counted, so that
// a file of another width gives a short status, not one of every line.
constexpr int kMaxListedLines = 10;

// Told how far the import is, in bytes of the file; answers false to stop
// it. Called now and then, from the thread the import runs on.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The file's bytes, or false when it cannot be read or is too large.
bool readFile(const QString& fileName, QByteArray& bytes);

Columns readColumns(const QString& fileName);
Columns columnsOf(const QByteArray& bytes);

// `idColumn` and `amountColumn` count from 1; `columns` is the first line's
// field count. One pass over the lines; each ID is looked up in `owners`.
Import importAmounts(const QByteArray& bytes, int columns, int idColumn, int amountColumn,
                     const TOwnerIdIndex& owners, const QLocale& locale, const Progress& progress = {});
// The same for a file (the status tells when it cannot be read).
Import importAmounts(const QString& fileName, int columns, int idColumn, int amountColumn, const NajomnikList& owners,
                     const QLocale& locale);

// The texts of the status line.
QString cannotOpenText(const QString& fileName);
QString cancelledText();

} // namespace heatcost
