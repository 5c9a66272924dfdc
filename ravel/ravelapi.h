#pragma once
// The functions the program binds by name from the file library ravel, with
// the types of their pointers. Texts cross as zero-terminated UTF-8; the text
// a function returns belongs to ravel and stays valid until the next call of
// that function (the program copies it at once).
#include "common/statement/paymentsymbol.h"

class QProgressBar;
class QStatusBar;
class TYpx;
struct TDataFile;

extern "C" {

// Writes the association year to the data file `fileName` (an empty name
// asks for one, starting in the bundle's `priecinok`); shows its progress on
// the progress bar when one is given. Returns the full name of the file
// written, or "" when nothing was written.
using UlozitAkoFn = const char* (*)(const char* fileName, TDataFile* bundle, const TYpx* ypx,
                                    QStatusBar* statusBar, QProgressBar* progressBar);
// The payment-symbol decoder: the entrance and flat numbers that the mask
// picks out of the symbol.
using IDPlDecodeFn = TVchodByt (*)(const char* mask, const char* symbol);
// The file's last change as a date value; -1.0 when the file does not exist.
using GetFileChangeDateFn = double (*)(const char* fileName);

} // extern "C"

// The exported names, as the program looks them up.
inline constexpr char kRavelUlozitAko[] = "UlozitAko";
inline constexpr char kRavelIDPlDecode[] = "IDPlDecode";
inline constexpr char kRavelGetFileChangeDate[] = "getFileChangeDate";
