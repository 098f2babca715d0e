// Numeric text against a second formulation of its grammar, and the value
// every numeric text converts to.
//
// Input: the first byte picks the decimal separator (',' or '.'), the rest is
// the text as UTF-8. Properties:
//   - isNumericText() agrees with a regular expression written from the
//     rules: blanks (U+0020)*, an optional sign, digits with at most one
//     separator and at least one digit, an optional exponent (E or e, an
//     optional sign, digits), blanks*;
//   - a numeric text converts to a double unless its value lies beyond the
//     double range, and then to the correctly rounded value, the same as
//     strtod() gives; a text that is not numeric converts to nothing;
//   - its 32-bit integer, when there is one, is the double rounded to the
//     nearest integer with halfway values going to the even one.
#include "solver/numeric_text.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

void fail(const char *what, const std::string &text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

const std::regex &grammar(char separator)
{
    static const std::regex comma(R"( *[+-]?([0-9]+,?[0-9]*|,[0-9]+)([eE][+-]?[0-9]+)? *)");
    static const std::regex point(R"( *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *)");
    return separator == ',' ? comma : point;
}

// The text in the form strtod() reads in the C locale: no blanks, '.' as the
// separator.
std::string forStrtod(const std::string &text, char separator)
{
    std::string out;
    for (char ch : text) {
        if (ch == ' ')
            continue;
        out += ch == separator ? '.' : ch;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const char separator = (data[0] & 1) ? '.' : ',';
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const std::string utf8 = text.toStdString(); // invalid bytes became U+FFFD

    const bool numeric = zorkun::isNumericText(text, QChar::fromLatin1(separator));
    if (numeric != std::regex_match(utf8, grammar(separator)))
        fail(numeric ? "numeric, but not by the grammar" : "not numeric, but by the grammar", utf8);

    const std::optional<double> value = zorkun::textToDouble(text, QChar::fromLatin1(separator));
    if (!numeric) {
        if (value)
            fail("a text that is not numeric has a value", utf8);
        return 0;
    }

    const std::string plain = forStrtod(utf8, separator);
    errno = 0;
    const double expected = std::strtod(plain.c_str(), nullptr);
    if (std::isinf(expected)) {
        if (value)
            fail("a value beyond the double range converted", utf8);
        return 0;
    }
    if (!value)
        fail("a numeric text within the double range did not convert", utf8);
    if (std::bit_cast<std::uint64_t>(*value) != std::bit_cast<std::uint64_t>(expected))
        fail("converted to another double than strtod's", utf8);

    const std::optional<std::int32_t> whole = zorkun::textToInt32(text, QChar::fromLatin1(separator));
    if (whole) {
        const double v = *value;
        const double distance = std::fabs(v - *whole);
        if (distance > 0.5 || (distance == 0.5 && *whole % 2 != 0))
            fail("the integer is not the double rounded half to even", utf8);
    } else if (std::fabs(*value) < 2147483647.0) {
        fail("a value well inside the 32-bit range has no integer", utf8);
    }
    return 0;
}
