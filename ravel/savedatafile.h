#pragma once
// Saving a data file safely: the file is written to a temporary file in the
// target folder and renamed over the old one only when every byte was
// written, so a failed save leaves the old file whole.
#include "ravel/datafilewriter.h"

#include <QString>

namespace ravel {

// Returns the absolute name of the file written, or an empty text when
// nothing was written (the old file, if any, is then unchanged); `why` then
// receives the system's reason when one is given. The bank password of the
// bundle is never written: its field is written empty.
QString saveDataFile(const QString& fileName, const TDataFile& bundle, const TYpx& ypx,
                     const WriteProgress& progress = {}, QString* why = nullptr);

} // namespace ravel
