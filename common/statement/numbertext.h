#pragma once
// Numbers as the bank files and payment symbols write them. The rules are
// those of the program's number conversions: blanks before the number are
// allowed, an optional sign, decimal digits, nothing after them (a decimal
// number may also have blanks after it). Anything else is no number.
#include <QStringView>
#include <cstdint>
#include <optional>

namespace statement {

// A signed 32-bit decimal integer.
std::optional<int32_t> parseInteger(QStringView text);
// A decimal number with the decimal separator of the user's regional
// settings (QLocale's default), an optional exponent, no group separators.
std::optional<double> parseDecimal(QStringView text);

} // namespace statement
