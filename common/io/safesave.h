#pragma once
// Every file that holds the user's data or settings is written through here.
// The bytes go to a temporary file beside the target; every write, the last
// buffered one included, is checked and the bytes are on the disk before the
// temporary file is renamed over the old one, and the folder is synced after
// the rename so that the new name survives a crash. Any failure before the
// rename drops the temporary file: the old file stays exactly as it was.
// Once renamed, the new file is in place and the save is done; a folder that
// cannot be synced then only leaves its durability in doubt.
//
// The temporary file is named after the target with a mark of its own
// ("dom.ypx.ukladanie-Ab12Cd"), so that one a killed program left behind is
// known for what it is and removed by the next save of that file (or by
// removeLeftovers, which the opening of a data file calls). No other file is
// ever removed.
#include <QString>
#include <QStringList>
#include <functional>

class QByteArray;
class QIODevice;

namespace safesave {

// Who may read the file written. Every file the program writes holds the
// association's data, its payment orders, the user's settings or a trace of
// what was done, so a file made anew is readable by its owner only (0600).
// A file saved over keeps the permissions its owner gave it, unless the file
// is always owner-only.
//
// A file its owner may not write (made read-only on purpose) is never
// replaced: the save fails and says so, as it does in a folder that cannot
// be written.
enum class Access {
    Default,
    // The same as Default, for callers that say it.
    OwnerOnlyWhenNew,
    // The file is readable by its owner only, however it was before.
    OwnerOnly,
};

struct Result {
    // The new content stands in the file's place. A save that fails before
    // that (ok false) leaves the old file exactly as it was, or no file
    // where there was none.
    bool ok = false;
    // Why the save failed, in Slovak whatever the desktop's language (a
    // phrase of common/io/fileerror, or the check's refusal); empty on
    // success.
    QString error;
    // Set when the new content stands in the file's place but the folder
    // could not be synced after the rename (the system's reason): the save
    // is done, only whether it survives a crash of the system soon after is
    // in doubt.
    QString unsynced;

    explicit operator bool() const { return ok; }
};

// Writes the file's content into the device; false when any write failed
// (or the content cannot be written), which cancels the save. An exception
// leaves the save cancelled too, and goes on to the caller.
using Writer = std::function<bool(QIODevice& device)>;

// Looks at the written file, by its temporary name, once every byte is on
// the disk and before it takes the target's place; a non-empty answer is
// why it must not be kept, and cancels the save.
using Check = std::function<QString(const QString& writtenFile)>;

Result save(const QString& fileName, const Writer& write, Access access = Access::Default);
Result save(const QString& fileName, const Writer& write, const Check& check, Access access = Access::Default);
Result save(const QString& fileName, const QByteArray& bytes, Access access = Access::Default);

// The reason a save gives for a file its owner may not write.
QString readOnlyReason();

// The two moments of a save where a program that ends leaves something
// else behind: the new content complete in the temporary file, the old file
// still in place; and the new file in place.
enum class Moment { Written, Replaced };
// Called at both moments of every save with the file's name. A seam for the
// tests that end the program there to see what the next run finds; none is
// set in the program.
void setMomentObserver(std::function<void(Moment moment, const QString& fileName)> observer);

// The one file kept by appending (a record of steps, each flushed before the
// step it announces): the bytes are added at the end and are on the disk
// before it returns; a file made anew is owner-only and its folder synced.
// `validLength` is how much of the file its reader took for whole (-1: all
// of it); a longer file ends in a write a killed run tore, which is cut off
// first. A failed write or sync cuts the file back to what it was, so a
// failure never leaves part of `bytes` behind (short of a crash meanwhile,
// which the reader recognises). Anything but a regular file is refused.
// The moment observer sees Written before the bytes go and Replaced once
// they are on the disk.
Result append(const QString& fileName, const QByteArray& bytes, qint64 validLength = -1);

// Writes `bytes` over the same number of bytes at `offset` of a file that
// already holds them (a place an earlier append reserved), and puts them on
// the disk: the file does not grow, so a full disk cannot refuse it. The
// file is refused when it is no regular file or shorter than that.
Result overwriteInPlace(const QString& fileName, qint64 offset, const QByteArray& bytes);

// The temporary files of earlier saves of that file that never reached
// their rename (full paths): each holds what a save was writing, perhaps
// not all of it, and is removed by the next save of the file.
QStringList leftovers(const QString& fileName);
// Removes the temporary files of an earlier save of that file that never
// reached its rename; returns how many were removed.
int removeLeftovers(const QString& fileName);

// Whether a file of that name (without its folder) is one a save names its
// temporary file: the next save of the file it was named after removes it,
// so nothing meant to stay may be kept under such a name.
bool isTemporaryName(const QString& name);

} // namespace safesave
