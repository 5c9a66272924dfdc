#pragma once
// The small records the program keeps beside a journal (what a conversion
// still owes it, what its postings the data file lacks): named after the
// journal, written as lines of text between a first line that names the
// record for a person who finds it and a last one that shows nothing was
// cut off, read whole, and told apart as missing, read, or there but not to
// be taken.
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

enum class Status { Missing, Read, Damaged };

// Reads the record at the path and hands its bytes to `take`, which keeps
// what it can read and says whether it could. Missing when there is no such
// file; Damaged, with the reason in the user's words in `error`, when it
// cannot be read (also anything but an ordinary file, or one far larger than
// a record) or `take` refuses it.
Status read(const QString& path, const std::function<bool(const QByteArray& bytes)>& take, QString& error);

} // namespace recordfile
