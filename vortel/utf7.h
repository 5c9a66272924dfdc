#pragma once
// Decoding of UTF-7 (RFC 2152), the encoding some of the bank service's
// replies declare: ASCII stands for itself, and "+" opens a run of modified
// base64 that carries UTF-16 code units, ended by "-" (which is dropped) or
// by any other character that is not a base64 letter; "+-" is a plus sign.
//
// A reply is read, never refused: a run that does not decode (a "+" that
// opens nothing, bits left over that are not zero, half a code unit, a lone
// surrogate) stays in the text as it was written, and a byte above 127,
// which UTF-7 never writes, is read as code page 1250, the service's own.
#include <QByteArray>
#include <QString>

namespace vortel {

QString fromUtf7(const QByteArray& bytes);

} // namespace vortel
