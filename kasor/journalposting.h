#pragma once
// Recording, correcting and deleting journal entries, and the payment rows
// they post to owners' payment accounts in the program's data. The entry is
// checked first (every column must exist, a split must add up to the
// amount) and stored; only then is the owner's payment written, so the
// journal and the owner's account never diverge.
//
// A posted payment row is found again by its date compared by whole day and
// its amount compared in cents; its amount is the entry's cash, bank or
// internal income.
#include "kasor/journalrecords.h"
#include "kasor/postingrecord.h"

#include "common/model/datafile.h"
#include "common/model/platba.h"

#include <QString>
#include <vector>

namespace journalposting {

enum class Kniha { Pokladnica, Banka, Interny };
enum class Smer { Prijem, Vydavok };

// One part of the amount for one income or expense column, by the column's name.
struct ColumnPart {
    QString nazov;
    double suma = 0.0;
    int32_t fs = 1;
};

struct EntryInput {
    Kniha kniha = Kniha::Pokladnica;
    Smer smer = Smer::Prijem;
    // Date with the time of day.
    double datum = 0.0;
    QString doklad;
    QString popis;
    double suma = 0.0;
    // The bank account of a bank entry.
    int32_t ucet = -1;
    // "Príjem z priebežnej položky" / "Výdavok na priebežnú položku": the
    // amount moves through the clearing item and goes to no column.
    bool priebezna = false;
    // Split over several columns ("Platba podľa predpisu"); the parts must
    // add up to the amount.
    bool rozuctovat = false;
    std::vector<ColumnPart> stlpce;
    // The owner the entry belongs to (-1, 0, 0, -1 for none).
    int32_t kodYpx = -1;
    uint32_t najID = 0;
    uint32_t najIDpor = 0;
    int32_t cisloBytu = -1;
};

// Where the corrected entry's payment sits on the owner's account.
struct PaymentRow {
    int najomnik = -1;
    int riadok = -1;    // among the payment rows
    int riadok13 = -1;  // among the 13th-payment rows
    bool found() const { return najomnik >= 0 && (riadok >= 0 || riadok13 >= 0); }
};

struct Posting {
    // "Zapísať aj na osobný účet vlastníka" (only incomes post).
    bool zapisat = false;
    // The owner's index in the owner list (and the payment accounts); -1 none.
    int najomnik = -1;
    // The payment's purpose; the 13th-payment text puts it among the 13th
    // payments.
    QString ucel;
};

struct Outcome {
    enum class Status { Stored, ColumnMissing, SplitNotBalanced, PurposeMissing };
    Status status = Status::Stored;
    // The column that does not exist.
    QString chybajuci;
    // Where the entry now is in the list.
    int index = -1;
    // Where the payment now is on the owner's account (for a dialog kept
    // open, so that a next correction never rewrites another row).
    PaymentRow platba;
    // What changed on the owner's account, for the record of what the data
    // file does not hold yet; none when no account changed.
    std::optional<TJournalPosting> zapis;
    bool stored() const { return status == Status::Stored; }
};

// Builds the entry as the entry dialog describes it; `missing` gets the
// first column name the definition lacks (the entry is then not storable).
TDennik buildEntry(const EntryInput& input, const TDefHlavickaDennik& def, QString* missing = nullptr);

// Checks, stores (appended, or in place of the entry at `opravaIndex` when
// it is 0 or more) and posts. The journal flag of the bundle is raised only
// when an owner's account changed. A payment written to an owner's account
// must carry a purpose: the late-payment computation and the billing count
// a payment by it, and the data file's reader reports a row without one.
// Without it nothing is stored (PurposeMissing).
Outcome recordEntry(const EntryInput& input, int opravaIndex, const PaymentRow& corrected, const Posting& posting,
                    const TDefHlavickaDennik& def, TDennikList& entries, TDataFile& bundle);

// Whether recording the entry writes (or rewrites) a payment row on an
// owner's account: an income with the posting asked for, for a chosen owner
// or for the row a correction found.
bool writesOwnerRow(const EntryInput& input, const PaymentRow& corrected, const Posting& posting,
                    const TDataFile& bundle);

// Whether what the entry would record is there already, as a statement
// brought in twice would make it: an entry of the journal in the same book,
// direction and bank account, of the same day and amount and for the same
// owner; or, for a payment the entry posts, a payment row of that owner of
// the same day and amount.
bool alreadyRecorded(const EntryInput& input, const Posting& posting, const TDennikList& entries,
                     const TDataFile& bundle);

// The owner's index by the two-part id; -1 when none.
int ownerIndex(uint32_t najID, uint32_t najIDpor, const NajomnikList* owners);

// Whether two amounts, each of its day, are the same payment: the same day,
// the same amount in cents.
bool samePayment(double datum, double suma, double otherDatum, double otherSuma);
// The value holding what an entry received, which is the amount of the
// payment it posted: its valid cash, bank or internal income; null when it
// has none.
TDennikStlpec* postedIncome(TDennik& entry);
const TDennikStlpec* postedIncome(const TDennik& entry);
// The entry's date (with the time of day).
double entryDate(const TDennik& entry);

// The payment the entry posted to its owner's account: its cash, bank or
// internal income on its date; not found when it has none.
PaymentRow findPostedPayment(const TDennik& entry, const TDataFile& bundle);
// Removes that payment row of the entry and raises the journal flag; what
// changed on the owner's account, none when nothing was removed. What the
// journal holds without the entry is counted (postingrecord::markJournal)
// once the caller has deleted it.
std::optional<TJournalPosting> removePostedPayment(const PaymentRow& row, const TDennik& entry, TDataFile& bundle);

// The row of the owner's account (the payment rows first, then the 13th
// payments) of that very date (with the time of day, to the last bit) and
// amount in cents: the payment a journal entry of that date made. A payment
// of the same day and amount at another moment is never it; not found when
// none.
PaymentRow findPayment(int najomnik, double datum, double suma, const PlatbaList& platby);
// Whether the purpose puts a payment among the 13th payments.
bool isThirteenth(const QString& ucel, const TPlText& texts);
// A payment row as the journal writes one: its month, day, amount and
// purpose (cut to a short string).
PlatbaLine row(double datum, double suma, const QString& ucel);
// Appends the row to the owner's payment rows or 13th-payment rows; where it
// went (not found for an owner outside the list).
PaymentRow addRow(int najomnik, const PlatbaLine& line, bool thirteenth, PlatbaList& platby);
// The row at that place; null when there is none.
const PlatbaLine* rowAt(const PaymentRow& at, const PlatbaList& platby);
// Puts the line in place of the row: in its place while it stays a payment
// of the same kind, else moved to the end of the other kind's rows. Where it
// now is; not found when there was no row.
PaymentRow rewriteRow(const PaymentRow& at, const PlatbaLine& line, bool thirteenth, PlatbaList& platby);
// Removes the row; false when there is none.
bool removeRow(const PaymentRow& at, PlatbaList& platby);

// The purpose of the owner's row (kind 100 payment rows, 101 13th-payment
// rows); empty when out of range.
QString getPlatbaText(int najomnik, int riadok, int druh, const PlatbaList& platby);

} // namespace journalposting
