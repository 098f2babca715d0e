// Numeric text and the number conversions of the Solve command.
//
// A numeric text is: any number of blanks (U+0020); an optional sign "+" or
// "-"; digits with at most one decimal separator before, among or after them,
// at least one digit in all; optionally an exponent (E or e, an optional sign,
// at least one digit); any number of blanks. The separator is passed in (the
// user's locale decides it), so nothing here reads the locale.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace zorkun {

// True when the whole text is numeric text with the given separator.
[[nodiscard]] bool isNumericText(QStringView text, QChar separator);

// The value written in a numeric text, to double precision. Empty when the
// text is not numeric or its value lies beyond the double range (an underflow
// gives zero or a subnormal, not a failure).
[[nodiscard]] std::optional<double> textToDouble(QStringView text, QChar separator);

// The value of a numeric text rounded to the nearest integer, halfway to even.
// Empty when not numeric or outside -2147483648..2147483647.
[[nodiscard]] std::optional<std::int32_t> textToInt32(QStringView text, QChar separator);

// Rounded to the nearest integer, halfway to even (0.5 -> 0, 2.5 -> 2,
// -0.5 -> 0). Empty when infinite, NaN or outside the 32-bit range.
[[nodiscard]] std::optional<std::int32_t> doubleToInt32(double value);

// Minus sign for a negative value, then the digits; nothing else.
[[nodiscard]] QString int32ToText(std::int32_t value);

// Rounded to 15 significant digits, shortest form (no trailing fraction zeros,
// no separator without fraction digits, "0" before the separator below 1).
// Exponent form "d[,ddd]E+xx" when the decimal exponent is below -4 or 15 or
// more. Negative zero is written "0".
[[nodiscard]] QString doubleToText(double value, QChar separator);

} // namespace zorkun
