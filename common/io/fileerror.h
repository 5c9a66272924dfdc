#pragma once
// Why the system refused to read or write a file, in the words the user
// reads. The system words its reasons in the desktop's language, so on a
// desktop in the C locale a Slovak sentence would end in "No space left on
// device"; every message about a failed save or read takes its reason from
// here instead. A reason is a lower-case phrase without a full stop, made to
// stand after a colon or in parentheses.
#include <QString>

class QFileDevice;

namespace fileerror {

// The reason for a system error number (errno).
QString reason(int systemError);

// The reason a file gives after a failed open, read, write or flush: the
// system's error read back from its text, else `systemError` (errno taken
// right after the failed step: Qt words some failures only as "Unknown
// error", a write cut short by a full disk among them), else what kind of
// step failed.
QString reason(const QFileDevice& file, int systemError = 0);

// The system's error number behind a reason text the system gave
// (strerror's or Qt's wording, in the desktop's language); 0 when the text
// names none.
int systemErrorOf(const QString& systemText);

// The reasons the program gives where the system gave none.
QString writeFailed();
QString readFailed();

} // namespace fileerror
