#pragma once
// The small records the program keeps beside a journal (what a conversion
// still owes it, what its postings the data file lacks): named after the
// journal, written as lines of text between a first line that names the
// record for a person who finds it and a last one that shows nothing was
// cut off, read whole, and told apart as missing, read, or there but not to
// be taken.
#include "common/io/safesave.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace recordfile {

// The record of a data file's journal: the journal's name and the suffix;
// none when the data file has no journal (journalpath).
std::optional<QString> besideJournal(const QString& dataFile, const QString& suffix);

// The heading line, the lines of the body (each ending with a line feed)
// and the end line.
QByteArray framed(const QByteArray& heading, const QByteArray& body);
// The body's lines of a record with that heading; none when the bytes are
// not such a record whole (another heading, no end line, cut short).
std::optional<QList<QByteArray>> body(const QByteArray& bytes, const QByteArray& heading);

// A number as a record keeps it, to the last bit; read back only as a
// finite number.
QByteArray number(double value);
bool readNumber(const QByteArray& text, double& value);

// Whether bytes are small enough for a record: far more than a record of
// this program holds (a line per posting or per rounded payment of a year),
// little enough to be read at an opening without a wait. Larger ones are
// neither written nor read.
bool fits(const QByteArray& bytes);
// Why a record too large is refused, in the user's words.
QString tooLarge();

// Removes the record at the path; done when there is none. Not done, with
// the reason, when it could not be removed (a folder under its name).
safesave::Result remove(const QString& path);

enum class Status { Missing, Read, Damaged };

// Reads the record at the path and hands its bytes to `take`, which keeps
// what it can read and says whether it could. Missing when there is no such
// file; Damaged, with the reason in the user's words in `error`, when it
// cannot be read (also anything but an ordinary file, or one larger than a
// record may be) or `take` refuses it.
Status read(const QString& path, const std::function<bool(const QByteArray& bytes)>& take, QString& error);

} // namespace recordfile
