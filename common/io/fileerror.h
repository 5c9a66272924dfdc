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

// What a name that is no regular file is, from its mode (st_mode):
// "priečinok", "zariadenie", "rúra (FIFO)", "soket" or "špeciálny súbor".
QString kindOfMode(unsigned mode);
// Why a name that is there cannot be read as a file, by what it is (a link
// followed): "pod týmto názvom je zariadenie, nie súbor"; the system's
// reason when it cannot even be looked at.
QString notAFile(const QString& path);

// The reasons the program gives where the system gave none.
QString writeFailed();
QString readFailed();

} // namespace fileerror
