#pragma once
// The rolling trace: a traced function creates a dbgLog at its start, whose
// constructor appends one line to an in-memory buffer of at most 50 lines.
// The buffer reaches the disk only when the unhandled-error handler writes
// "err.rpt".
//
// The format is always a fixed text with printf conversions; text that comes
// from the user or from data is passed only as an argument, never as the
// format (the compiler checks the arguments against the format). The method
// text is taken literally. Never trace a password.
#include <QString>
#include <QStringList>

class dbgLog {
public:
    // Line: stamp "%Y%m%d.%H%M%S" (15 blanks for a second line in the same
    // second), " >> ", owner, "::", method followed by the expanded format
    // (cut to 254 characters), and one blank.
    dbgLog(const QString& owner, const QString& method, const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 4, 5)))
#endif
        ;
};

namespace dbgtrace {

constexpr int kMaxLines = 50;

// A copy of the buffer, oldest line first.
QStringList lines();
void clear();
// Where the unhandled-error handler puts the report: "err.rpt" in the
// per-user data folder.
QString reportPath();

} // namespace dbgtrace

// Writes the buffer to the file, replacing it: each line followed by one blank
// and CR LF. The buffer is not changed. False when the file cannot be written
// (nothing is reported: the caller is already handling an error).
bool WriteTraceFile(const QString& fileName);
