#pragma once
// Bank statement files in the fixed-width GPC (ABO) layout: header records
// (074) that give the statement period and item records (075), one
// turnover each. The banks differ only in the width of the ignored tail of
// each record. Read without any window; the import windows show the result.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QIODevice;
struct TImpPlatba;

namespace statement {

// The bank types that come as statement files, and the online one.
enum BankType : int {
    kVub = 1,
    kSlspOnline = 2,
    kTatrabanka = 3,
    kPrimaBanka = 4,
    kCsob = 5,
    kUniCredit = 6,
};

// Keeps every turnover; any other filter keeps the turnovers of that
// accounting code (2 credits, 1 debits).
constexpr int kAllKinds = 12;
constexpr int kCredits = 2;

// Results, as the windows tell them apart.
constexpr int kRead = -1;         // read (also: nothing chosen, no records)
constexpr int kBadFormat = 1;     // a record of another type or an impossible date; nothing kept
constexpr int kNotSupported = 2;  // the bank type is not served here
constexpr int kCannotOpen = 3;    // the chosen file cannot be opened

// Widths of the ignored tail of a header and of an item record, line end
// included; nothing for a bank type that has no statement files.
struct RecordTails {
    int header = 0;
    int item = 0;
};
std::optional<RecordTails> recordTails(int bankType);

using TurnoverList = std::vector<std::unique_ptr<TImpPlatba>>;

struct StatementContents {
    int result = kRead;
    TurnoverList turnovers;  // in file order; empty after a bad format
    // The period of the last header: its first and its second date (0.0
    // where the header gives none).
    std::optional<std::pair<double, double>> period;
    // After a bad format: which record was refused and why (Slovak).
    QString damage;
};

// Reads the records from the device's position to its end. Line ends and
// blanks after the last record are ignored; a record cut short at the end
// keeps what it has (cut fields empty, 0 or no date). A bank type without
// statement files gives an empty read.
StatementContents readStatement(QIODevice& file, int bankType, int kindFilter);

} // namespace statement
