#include "solver/numeric_text.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace zorkun {

namespace {

bool isDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// A numeric text recast in the form std::from_chars reads: ASCII, '.' as the
// separator, no '+' and no blanks. magnitude is the decimal exponent m with
// 10^(m-1) <= |value| < 10^m (meaningless when all digits are zero); it tells an
// overflow from an underflow, which from_chars reports alike.
struct PlainNumber {
    std::string ascii;
    long long magnitude = 0;
    bool zero = true;
};

// Keeps an exponent far beyond any double's, so that a text of any length
// cannot overflow the arithmetic below.
constexpr long long kExponentCap = 1'000'000'000;

std::optional<PlainNumber> parse(QStringView text, QChar separator)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    PlainNumber out;
    out.ascii.reserve(static_cast<std::size_t>(n) + 2);
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            out.ascii += '-';
        ++i;
    }

    long long digitsBeforeSeparator = 0;
    long long leadingZeros = 0; // zeros before the first non-zero digit
    bool seenSeparator = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const QChar ch = text[i];
        if (isDigit(ch)) {
            anyDigit = true;
            if (!seenSeparator)
                ++digitsBeforeSeparator;
            if (out.zero && ch == u'0')
                ++leadingZeros;
            else
                out.zero = false;
            out.ascii += static_cast<char>(ch.unicode());
        } else if (ch == separator && !seenSeparator) {
            seenSeparator = true;
            out.ascii += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out.ascii += 'e';
        ++i;
        bool negative = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            negative = text[i] == u'-';
            if (negative)
                out.ascii += '-';
            ++i;
        }
        if (i >= n || !isDigit(text[i]))
            return std::nullopt;
        for (; i < n && isDigit(text[i]); ++i) {
            out.ascii += static_cast<char>(text[i].unicode());
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (text[i].unicode() - u'0');
        }
        if (negative)
            exponent = -exponent;
    }

    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        return std::nullopt;

    out.magnitude = digitsBeforeSeparator - leadingZeros + exponent;
    return out;
}

} // namespace

bool isNumericText(QStringView text, QChar separator)
{
    return parse(text, separator).has_value();
}

std::optional<double> textToDouble(QStringView text, QChar separator)
{
    const std::optional<PlainNumber> number = parse(text, separator);
    if (!number)
        return std::nullopt;

    const char *first = number->ascii.data();
    const char *last = first + number->ascii.size();
    double value = 0.0;
    const std::from_chars_result result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ptr != last)
        return std::nullopt;
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond the double range is a failure; below its smallest subnormal
        // the value is zero.
        if (number->zero || number->magnitude <= 0)
            return number->ascii.front() == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<std::int32_t> textToInt32(QStringView text, QChar separator)
{
    const std::optional<double> value = textToDouble(text, separator);
    if (!value)
        return std::nullopt;
    return doubleToInt32(*value);
}

std::optional<std::int32_t> doubleToInt32(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // The default rounding mode rounds halfway to even.
    const double rounded = std::nearbyint(value);
    if (rounded < -2147483648.0 || rounded > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

QString int32ToText(std::int32_t value)
{
    return QString::number(value);
}

QString doubleToText(double value, QChar separator)
{
    if (value == 0.0)
        return QStringLiteral("0"); // negative zero included

    // to_chars ignores the locale, unlike printf once the program has called
    // setlocale. "general" with precision 15 is %.15g: the shortest form,
    // exponent form below 1e-4 and from 1e15 on, at least two exponent digits.
    char buffer[64];
    const std::to_chars_result result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text;
    text.reserve(result.ptr - buffer);
    for (const char *p = buffer; p != result.ptr; ++p) {
        if (*p == '.')
            text += separator;
        else if (*p == 'e')
            text += u'E';
        else
            text += QLatin1Char(*p);
    }
    return text;
}

} // namespace zorkun
