#pragma once
// The payments the journal wrote into owners' accounts that the data file
// has not taken yet, kept in a small record beside the journal
// ("dom.acc.platby"). The journal writes a payment into the program's data
// in memory and its entry into its own file; the data file takes the
// payment only when it is saved. A save declined, a program ended or killed
// before it would leave the two files apart with nothing to tell it, so the
// journal adds each posting to the record before it writes the entry into
// its file, and the program removes the record once it has saved the data
// file. The next opening of a data file whose record stands names the
// postings the data file lacks and the journal still holds, and offers to
// post them again.
//
// Whether a posting is still owed is read from the files themselves, never
// from the record alone: a posting the data file holds (it was saved after
// all) or one whose entry the journal no longer holds (deleted on purpose)
// is not owed. Neither file has a field to name a posting by, so a posting
// is known by what it left: the payment it made carries the entry's date to
// the last bit, which no other payment of the owner's account carries
// (recording keeps it so), and the journal holds entries like its own (the
// owner, the date to the last bit, the voucher, the description, the
// amount). An equal payment of the same day, two months paid at once or one
// deleted and not saved, is never taken for it.
#include "kasor/journalrecords.h"

#include "kasor/recordfile.h"

#include "common/io/safesave.h"
#include "common/model/modellists.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class TPlText;

// A payment row as the journal wrote or found it on an owner's account.
struct TPostedRow {
    double datum = 0.0;
    double suma = 0.0;
    QString ucel;
    // The owner's payments that are this row (its date to the last bit and
    // its cents) the account held just after the posting: with the one
    // written, without the one removed.
    uint32_t naUcte = 0;
};

// One change the journal made to an owner's account: a payment written
// (`po` only), a payment corrected (`pred` and `po`) or a payment removed
// with its entry (`pred` only).
struct TJournalPosting {
    uint32_t najID = 0;
    uint32_t najIDpor = 0;
    // The entry's voucher number and description, to name it by.
    QString doklad;
    QString popis;
    std::optional<TPostedRow> pred;
    std::optional<TPostedRow> po;
    // The entry's date to the last bit (with the time of day) and how many
    // entries like it (owner, date, voucher, description, the amount of the
    // row after, or of the row removed) the journal held just after the
    // posting.
    double datumZaznamu = 0.0;
    uint32_t zaznamov = 0;
};

namespace postingrecord {

// The record of a data file's journal; none when the data file has no
// journal (journalpath).
std::optional<QString> pathFor(const QString& dataFile);

QByteArray toBytes(const std::vector<TJournalPosting>& postings);
// None when the bytes are no record of this program (damaged, cut short).
std::optional<std::vector<TJournalPosting>> parse(const QByteArray& bytes);

struct ReadResult {
    using Status = recordfile::Status;
    Status status = Status::Missing;
    std::vector<TJournalPosting> postings;
    // Why a record that is there could not be taken, in the user's words.
    QString error;
};
ReadResult read(const QString& path);

// Through the safe save, readable by its owner only (it lists payments); an
// empty list removes the record. False with the reason when it failed, also
// when the record would be larger than a record may be (recordfile.h).
safesave::Result write(const QString& path, const std::vector<TJournalPosting>& postings);
// The postings added after those the record holds, each settled against
// them (compose); a record that cannot be read is replaced: what it held
// cannot be told any more.
safesave::Result add(const QString& path, const std::vector<TJournalPosting>& postings);

// The postings with `next` made after them. A posting that changes the very
// payment an earlier one left (the same owner, the row's date to the last
// bit and its cents) takes its place as one change from what the account
// held before the earlier one: a payment written and then removed is no
// change at all, written and then corrected is written as corrected.
std::vector<TJournalPosting> compose(std::vector<TJournalPosting> postings, const TJournalPosting& next);
// The posting that undoes it: the row after becomes the row before.
TJournalPosting inverse(const TJournalPosting& posting);

// Counts what the owner's account holds after the posting (TPostedRow::naUcte)
// and what the journal holds (TJournalPosting::zaznamov).
void markAccount(TJournalPosting& posting, const NajomnikList& owners, const PlatbaList& accounts);
void markJournal(TJournalPosting& posting, const TDennikList& entries);

// Whether the owner's account shows the posting done: it holds at least as
// many payments that are the row written as it did with the posting, at
// most as many that are the row removed as it did without it (and, when a
// correction kept the day and amount, a row with the purpose written).
bool isOnAccount(const TJournalPosting& posting, const NajomnikList& owners, const PlatbaList& accounts);
// Whether the journal still holds the entry behind it: for a payment written
// or corrected, at least as many entries like it as it held with it; for
// one removed, at most as many as were left without it.
bool isInJournal(const TJournalPosting& posting, const TDennikList& entries);

// Posts it to the owner's account again: the payment written, the corrected
// one rewritten (written when it is no longer there), the removed one
// removed; a row of the day and amount with the date to the last bit is
// taken before any other. The 13th-payment text puts a payment among the
// 13th payments. False when the owner is not in the list.
bool postAgain(const TJournalPosting& posting, const NajomnikList& owners, PlatbaList& accounts,
               const TPlText& texts);

} // namespace postingrecord
