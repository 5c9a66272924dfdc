#pragma once
// Writes one association year as a data file of the current version (2.08):
// the header with the record counts, the association with its payment texts
// and masks, the page footer, the owner blocks (owner, payment account, heat
// items), prescriptions, constants, billings, house consumption, water
// items, price periods and the penalty settings, field for field in the
// order the reader reads them.
#include <QtGlobal>
#include <functional>

class QIODevice;
class TYpx;
struct TDataFile;

namespace ravel {

inline constexpr double kDataFileVersion = 2.08;

// Called after each record with the records done and the records in all
// (the sum of the header's seven counts).
using WriteProgress = std::function<void(qint64 done, qint64 total)>;

// The largest piece handed to the device at once.
inline constexpr qsizetype kWriteBufferBytes = 1024 * 1024;

// Writes the whole file to the device in pieces of at most
// kWriteBufferBytes; false when the device refused one. Missing lists and objects in the bundle are written as empty
// ones.
bool writeDataFile(QIODevice& device, const TDataFile& bundle, const TYpx& ypx,
                   const WriteProgress& progress = {});

} // namespace ravel
