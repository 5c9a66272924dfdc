#pragma once
// The currency conversion a journal still has to follow, kept in a small
// record beside it ("dom.acc.prepocet"). The program converts the open data
// in memory; the data file takes the new amounts when it is saved, and the
// journal is converted right after it. A program ended between the two
// (killed, or ended by its own error rescue), or a journal that could not be
// written then, would leave the two files in two currencies with nothing on
// the disk to tell it. So the record is written before the data file is
// replaced and removed once the journal has followed; the next opening of
// the data file finds it and completes the conversion, once.
//
// Whether the journal still owes a conversion, and which, is read from the
// files themselves:
// - the journal as it was when the record was made (its SHA-256): a journal
//   that differs has followed already (the program ended after the journal's
//   file was put in place, before the record was removed);
// - the data file as it was before the save: while it is still that file,
//   the save never replaced it, and the journal owes only what it owed that
//   file (nothing, unless an earlier conversion had not reached it either);
//   any other data file is the one the save wrote, and the journal owes the
//   conversion recorded for it.
//
// A conversion also lists the payments it rounded to keep a settled month
// settled: the journal's entry that posted such a payment takes the
// payment's new amount, so that the two agree to the cent.
#include "kasor/recordfile.h"

#include "common/io/safesave.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// A payment of an owner that the conversion rounded, as the journal finds
// the entry that posted it: the owner, the day, and the entry's amount
// before the journal's conversion; after it the entry holds `amount`.
struct TFollowedPayment {
    uint32_t najID = 0;
    uint32_t najIDpor = 0;
    double datum = 0.0;
    double journalAmount = 0.0;
    double amount = 0.0;
};

// What the journal is to do: its amounts multiplied by the rate when the
// currency is the crown (0), divided by it when the euro (1), as the
// journal's conversion reads an association record; then the rounded
// payments followed.
struct TOwedConversion {
    int32_t hlavnaMena = 0;
    double kurz = 0.0;
    std::vector<TFollowedPayment> platby;
};

struct TJournalConversionRecord {
    // SHA-256 of the journal as it was; empty when it could not be read.
    QByteArray dennik;
    // SHA-256 of the data file before the save; empty when there was none.
    QByteArray udaje;
    // Owed while the data file is still the one before the save.
    std::optional<TOwedConversion> predUlozenim;
    // Owed once the save has put its data file in place.
    std::optional<TOwedConversion> poUlozeni;
};

namespace conversionrecord {

// The record of a data file's journal; none when the data file has no
// journal (journalpath).
std::optional<QString> pathFor(const QString& dataFile);

// A file as the record compares it.
struct FileState {
    bool exists = false;
    // Empty when it exists but could not be read.
    QByteArray sha256;
};
FileState stateOf(const QString& path);

QByteArray toBytes(const TJournalConversionRecord& record);
// None when the bytes are no record of this program (damaged, cut short).
std::optional<TJournalConversionRecord> parse(const QByteArray& bytes);

struct ReadResult {
    using Status = recordfile::Status;
    Status status = Status::Missing;
    TJournalConversionRecord record;
    // Why a record that is there could not be taken, in the user's words.
    QString error;
};
ReadResult read(const QString& path);

// Through the safe save; readable by its owner only, as it lists payments.
safesave::Result write(const QString& path, const TJournalConversionRecord& record);

// Where the journal stands against the data file, by the record.
struct Standing {
    enum class Kind {
        // Nothing to do: no journal, the two agree, or the journal has
        // followed already. The record has served.
        InLine,
        // The journal owes `owed`.
        Owes,
        // The journal could not be read, then or now: whether it followed
        // cannot be told.
        Unknown,
    };
    Kind kind = Kind::InLine;
    TOwedConversion owed;
};
Standing standing(const TJournalConversionRecord& record, const FileState& dataFile, const FileState& journal);

// The standing of the journal of a data file as its files are now; InLine
// without a record. A record that cannot be read is Unknown, with its reason
// in `error`.
Standing standingOf(const QString& dataFile, QString* error = nullptr);

} // namespace conversionrecord
