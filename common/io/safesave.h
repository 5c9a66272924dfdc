#pragma once
// Every file that holds the user's data or settings is written through here.
// The bytes go to a temporary file beside the target; every write, the last
// buffered one included, is checked and the bytes are on the disk before the
// temporary file is renamed over the old one, and the folder is synced after
// the rename so that the new name survives a crash. Any failure drops the
// temporary file: the old file stays exactly as it was.
//
// The temporary file is named after the target with a mark of its own
// ("dom.ypx.ukladanie-Ab12Cd"), so that one a killed program left behind is
// known for what it is and removed by the next save of that file (or by
// removeLeftovers, which the opening of a data file calls). No other file is
// ever removed.
#include <QString>
#include <functional>

class QByteArray;
class QIODevice;

namespace safesave {

// Who may read the file written. A file saved over keeps the permissions
// it had unless the file is always owner-only.
enum class Access {
    Default,
    // A file made anew is readable by its owner only.
    OwnerOnlyWhenNew,
    // The file is readable by its owner only, however it was before.
    OwnerOnly,
};

struct Result {
    bool ok = false;
    // Why the save failed, for the trace; empty on success.
    QString error;

    explicit operator bool() const { return ok; }
};

// Writes the file's content into the device; false when any write failed
// (or the content cannot be written), which cancels the save. An exception
// leaves the save cancelled too, and goes on to the caller.
using Writer = std::function<bool(QIODevice& device)>;

Result save(const QString& fileName, const Writer& write, Access access = Access::Default);
Result save(const QString& fileName, const QByteArray& bytes, Access access = Access::Default);

// Removes the temporary files of an earlier save of that file that never
// reached its rename; returns how many were removed.
int removeLeftovers(const QString& fileName);

} // namespace safesave
