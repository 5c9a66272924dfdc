#pragma once
// The functions the program binds by name from this library: C linkage,
// texts as QString, the signatures of the program's binding table.
#include <QString>

class QProgressBar;
class QStatusBar;
class TYpx;
struct TDataFile;
struct TVchodByt;

extern "C" {

// Writes the association year; an empty name asks for one in the bundle's
// last folder. Returns the full name written, or an empty text when nothing
// was written (the old file is then whole).
QString UlozitAko(const QString& fileName, TDataFile& bundle, TYpx ypx, QStatusBar* status,
                  QProgressBar* progress);
// Why the last UlozitAko wrote nothing, in the system's words; empty after
// a save that succeeded or whose name dialog was cancelled.
QString UlozitAkoChyba();
// The entrance and flat numbers the mask picks out of the payment symbol.
TVchodByt IDPlDecode(const QString& mask, const QString& symbol);
// The file's last change as a date; -1.0 when there is no such file.
double getFileChangeDate(const QString& fileName);

} // extern "C"
