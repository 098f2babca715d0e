// Double to text: the text of every finite double is numeric text and reads
// back as the value rounded to 15 significant digits.
//
// Input: 8 bytes of a double's bit pattern, then one byte whose lowest bit
// picks the separator (',' or '.'). Properties, for finite values:
//   - the text is numeric text, with the separator asked for and 'E' for the
//     exponent, no trailing zeros in the fraction and no separator without a
//     fraction digit; exponent form exactly when the decimal exponent of the
//     rounded value is below -4 or 15 or more;
//   - textToDouble() reads it back as the value rounded to 15 significant
//     digits (worked out here with printf's %.14e and strtod), or, for the few
//     values next to the largest double whose rounding lies beyond the double
//     range, fails as it does for any such text.
#include "solver/numeric_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void fail(const char *what, double value, const std::string &text)
{
    std::fprintf(stderr, "%s: %.17g -> \"%s\"\n", what, value, text.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 8)
        return 0;
    double value = 0;
    std::memcpy(&value, data, 8);
    const QChar separator = size > 8 && (data[8] & 1) ? QChar(u'.') : QChar(u',');
    const QString text = zorkun::doubleToText(value, separator);
    const std::string utf8 = text.toStdString();
    if (!std::isfinite(value))
        return 0; // the program never writes these; only no crash

    if (!zorkun::isNumericText(text, separator))
        fail("not numeric text", value, utf8);
    const QChar other = separator == u',' ? QChar(u'.') : QChar(u',');
    if (text.contains(other) || text.contains(u'e') || text.contains(u' ')
        || text.contains(u'+') != text.contains(u"E+"))
        fail("a character that does not belong", value, utf8);

    // The rounded value and its decimal exponent, apart from the code under
    // test.
    char scientific[64];
    std::snprintf(scientific, sizeof scientific, "%.14e", value);
    const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
    const double rounded = std::strtod(scientific, nullptr);

    const qsizetype e = text.indexOf(u'E');
    const bool exponentForm = e >= 0;
    if (value != 0 && exponentForm != (exponent < -4 || exponent >= 15))
        fail("exponent form where plain or plain where exponent form belongs", value, utf8);
    const QStringView mantissa = exponentForm ? QStringView(text).first(e) : QStringView(text);
    if (mantissa.contains(separator) && (mantissa.endsWith(u'0') || mantissa.endsWith(separator)))
        fail("a trailing zero or separator", value, utf8);
    if (exponentForm && text.size() - e - 2 < 2)
        fail("fewer than two exponent digits", value, utf8);
    if (value == 0 && text != u"0")
        fail("zero not written as 0", value, utf8);

    const std::optional<double> back = zorkun::textToDouble(text, separator);
    if (std::isinf(rounded)) {
        if (back)
            fail("a text beyond the double range read back", value, utf8);
        return 0;
    }
    if (!back)
        fail("does not read back", value, utf8);
    if (*back != rounded)
        fail("reads back as another value than the 15-digit rounding", value, utf8);
    return 0;
}
