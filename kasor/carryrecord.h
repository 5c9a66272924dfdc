#pragma once
// "Uložiť ako" writes the data file under its new name first and copies the
// journal beside it after: a program ended between the two would leave the
// new data file with no journal, or beside one from elsewhere, and nothing
// to tell it. So before the data file is written a small record stands
// beside the new file's journal name ("a1.acc.kopia") naming the journal to
// be copied and the data file it belongs to; it goes once the copy is done
// or the person has been told why not. The opening of a data file whose
// record stands says that its journal never came and where it is.
#include "kasor/recordfile.h"

#include "common/io/safesave.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct TJournalCarry {
    // The journal to be copied and the data file it stays beside.
    QString dennik;
    QString udaje;
};

namespace carryrecord {

// The record beside the data file's journal; none without a journal path.
std::optional<QString> pathFor(const QString& dataFile);

QByteArray toBytes(const TJournalCarry& carry);
// None when the bytes are no record of this program (damaged, cut short).
std::optional<TJournalCarry> parse(const QByteArray& bytes);

struct ReadResult {
    using Status = recordfile::Status;
    Status status = Status::Missing;
    TJournalCarry carry;
    // Why a record that is there could not be taken, in the user's words.
    QString error;
};
ReadResult read(const QString& path);

// Through the safe save, readable by its owner only.
safesave::Result write(const QString& path, const TJournalCarry& carry);

} // namespace carryrecord
