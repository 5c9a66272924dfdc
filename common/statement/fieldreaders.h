#pragma once
// Readers of fixed-width fields, as the bank statement files lay them out:
// each reads the next `length` bytes of an open file (fewer only at its end)
// and leaves the position behind them. Nothing is trimmed: leading zeros and
// blanks are part of a field.
#include <QByteArray>
#include <cstdint>
#include <stdexcept>

class QIODevice;

namespace statement {

// Raised by FRDate for a day or month the calendar does not have.
class DateConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The field's code page 1250 bytes up to the first zero byte; empty when
// fewer bytes than the width could be read.
QByteArray FRText(QIODevice& file, unsigned length);
// The field as a decimal number (regional decimal separator); 0 when it is
// no number, a short or empty field included.
double FRFloat(QIODevice& file, unsigned length);
// The field as a signed 32-bit integer; 0 when it is no integer.
int32_t FRInt(QIODevice& file, unsigned length);
// A DDMMYY field as a date value (days since 30.12.1899). Years above 90 are
// 19xx, the others 20xx; an unreadable part counts as 0. A day or month of 0,
// or a field cut short, gives 0.0. An impossible calendar date (31 April)
// raises DateConversionError.
double FRDate(QIODevice& file, unsigned length);

} // namespace statement
