/*
 * Pins down the conversions between text and numbers in both directions: which strings count as
 * numeric, which double or 32-bit integer they give, and how numbers are written back. Most checks
 * are tables: a struct holds one row, a parameterized fixture hands the rows one by one to a
 * TEST_P body, and the operator<< beside the struct labels the row in the output. A refused
 * conversion is an empty optional, so refusals and results share a table. The last test switches
 * the process-wide C locale and therefore has to put it back.
 */
#include "solver/numeric_text.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>

using namespace zorkun;

namespace {

constexpr QChar kComma = u',';
constexpr QChar kPoint = u'.';

// ---- The grammar of numeric text -------------------------------------------

struct GrammarCase {
    // Points at a string literal, which lives as long as the program, so GoogleTest may copy the
    // row freely.
    const char16_t *text;
    // Only this character separates the fraction in the row: "1,5" is numeric with a comma here
    // and not with a point.
    QChar separator;
    bool numeric;
};

// GoogleTest finds this operator through the argument's namespace when it names a failing row;
// without it the struct would be printed as raw bytes.
std::ostream &operator<<(std::ostream &os, const GrammarCase &c)
{
    return os << '"' << QString::fromUtf16(c.text).toStdString() << "\" with '"
              << QString(c.separator).toStdString() << "'";
}

class NumericTextGrammar : public testing::TestWithParam<GrammarCase> {};

TEST_P(NumericTextGrammar, AcceptsExactlyTheNumericForms)
{
    const GrammarCase &c = GetParam();
    // The recognizer and the converter are asked about the same text, so they cannot drift apart:
    // "1e+" has to be refused by the first and give an empty optional from the second.
    EXPECT_EQ(isNumericText(QStringView(c.text), c.separator), c.numeric);
    // Every numeric text converts (these are all within the double range).
    EXPECT_EQ(textToDouble(QStringView(c.text), c.separator).has_value(), c.numeric);
}

// The rows fix these rules: at least one digit stands before or after the separator (",5" and "5,"
// pass, "," and ",e5" fail), at most one sign stands directly before the number, an exponent needs
// a digit and takes no separator, and blanks are allowed only at the two ends.
INSTANTIATE_TEST_SUITE_P(Table, NumericTextGrammar,
                         testing::Values(
                             // digits, signs, blanks
                             GrammarCase{u"1", kComma, true}, GrammarCase{u"0", kComma, true},
                             GrammarCase{u"-3", kComma, true}, GrammarCase{u"+2", kComma, true},
                             GrammarCase{u"   12   ", kComma, true}, GrammarCase{u" -1", kComma, true},
                             GrammarCase{u"007", kComma, true},
                             // the separator before, among, after the digits
                             GrammarCase{u",5", kComma, true}, GrammarCase{u"5,", kComma, true},
                             GrammarCase{u"2,5", kComma, true}, GrammarCase{u"-,5", kComma, true},
                             GrammarCase{u"+5,", kComma, true},
                             // exponents
                             GrammarCase{u"1e5", kComma, true}, GrammarCase{u"1E5", kComma, true},
                             GrammarCase{u"1e+05", kComma, true}, GrammarCase{u"2,5E-3", kComma, true},
                             GrammarCase{u",5e3", kComma, true}, GrammarCase{u"5,e3", kComma, true},
                             GrammarCase{u" 1e5 ", kComma, true},
                             // the other separator
                             GrammarCase{u"1.5", kPoint, true}, GrammarCase{u".5", kPoint, true},
                             GrammarCase{u"1,5", kPoint, false}, GrammarCase{u"1.5", kComma, false},
                             GrammarCase{u".5", kComma, false},
                             // not numeric
                             GrammarCase{u"", kComma, false}, GrammarCase{u" ", kComma, false},
                             GrammarCase{u"    ", kComma, false}, GrammarCase{u"+", kComma, false},
                             GrammarCase{u"-", kComma, false}, GrammarCase{u",", kComma, false},
                             GrammarCase{u" , ", kComma, false}, GrammarCase{u"-,", kComma, false},
                             GrammarCase{u",,", kComma, false}, GrammarCase{u"1,2,3", kComma, false},
                             GrammarCase{u"1,,", kComma, false}, GrammarCase{u"++1", kComma, false},
                             GrammarCase{u"+-1", kComma, false}, GrammarCase{u"1e", kComma, false},
                             GrammarCase{u"1e+", kComma, false}, GrammarCase{u"1E-", kComma, false},
                             GrammarCase{u"e5", kComma, false}, GrammarCase{u",e5", kComma, false},
                             GrammarCase{u"1e5e5", kComma, false}, GrammarCase{u"1e1,5", kComma, false},
                             GrammarCase{u"1e5,", kComma, false}, GrammarCase{u"1 e5", kComma, false},
                             GrammarCase{u"1e 5", kComma, false}, GrammarCase{u"1 000", kComma, false},
                             GrammarCase{u"- 1", kComma, false}, GrammarCase{u"1-", kComma, false},
                             GrammarCase{u"(1)", kComma, false}, GrammarCase{u"1a", kComma, false},
                             GrammarCase{u"abc", kComma, false}, GrammarCase{u"0x1A", kComma, false},
                             GrammarCase{u"&H10", kComma, false}, GrammarCase{u"1d5", kComma, false},
                             GrammarCase{u"inf", kComma, false}, GrammarCase{u"nan", kComma, false},
                             GrammarCase{u"1р", kComma, false},
                             // blanks are U+0020 only; digits are ASCII only
                             GrammarCase{u"\t1", kComma, false}, GrammarCase{u"1\u00A0", kComma, false},
                             GrammarCase{u"1\u00A0000", kComma, false}, GrammarCase{u"\uFF11", kComma, false},
                             GrammarCase{u"\u0663", kComma, false}, GrammarCase{u"1\u2212", kComma, false},
                             GrammarCase{u"\u22121", kComma, false}));

// ---- text -> double --------------------------------------------------------

struct DoubleCase {
    const char16_t *text;
    // Empty means the conversion must fail, which differs from 0.0, the valid result for a number
    // too small to represent.
    std::optional<double> value;
};

std::ostream &operator<<(std::ostream &os, const DoubleCase &c)
{
    return os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class TextToDouble : public testing::TestWithParam<DoubleCase> {};

// The comparison is exact, so the text must round to the very double that the compiler makes of
// the literal. It also treats -0.0 and 0.0 as equal, so the "-1e-400" row leaves the sign of the
// zero open.
TEST_P(TextToDouble, ValueOrFailureAtTheRangeEdges)
{
    const DoubleCase &c = GetParam();
    EXPECT_EQ(textToDouble(QStringView(c.text), kComma), c.value);
}

// Decimal text overflows from halfway between this value and 2^1024, about
// 1.797693134862315808e308. Hence 1,7976931348623157e308 still rounds to it, while the row ending
// in 159e308 fails.
constexpr double kMax = std::numeric_limits<double>::max();

// Neither the exponent nor the number of digits may decide alone. A 1 in the thirtieth decimal
// place with e330 is 10^-30 * 10^330 = 1e300 and fits, while 1000000000e300 is 1e309 and does not.
// Leading zeros add nothing, a zero stays zero under a huge exponent, and exponents too long for a
// 64-bit integer must still end in failure or zero according to their sign.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToDouble,
    testing::Values(DoubleCase{u"2,5", 2.5}, DoubleCase{u"  -0,125 ", -0.125}, DoubleCase{u",5", 0.5},
                    DoubleCase{u"5,", 5.0}, DoubleCase{u"+1E3", 1000.0}, DoubleCase{u"0,1", 0.1},
                    DoubleCase{u"1,7976931348623157e308", kMax},
                    DoubleCase{u"4e-320", 4e-320}, // a subnormal, not a failure
                    // beyond the double range: a failure
                    DoubleCase{u"1e309", std::nullopt}, DoubleCase{u"-1e309", std::nullopt},
                    DoubleCase{u"1,7976931348623159e308", std::nullopt},
                    DoubleCase{u"1000000000e300", std::nullopt}, DoubleCase{u"0000001e309", std::nullopt},
                    DoubleCase{u"1e99999999999999999999", std::nullopt},
                    // below the smallest subnormal: zero
                    DoubleCase{u"1e-400", 0.0}, DoubleCase{u"-1e-400", 0.0},
                    DoubleCase{u"0,0000000001e-320", 0.0}, DoubleCase{u"1e-99999999999999999999", 0.0},
                    // the digits' position and the exponent together decide the magnitude
                    DoubleCase{u"0,000000000000000000000000000001e330", 1e300},
                    DoubleCase{u"100000000000000000000000000000e-330", 1e-301},
                    DoubleCase{u"0,001e311", 1e308}, DoubleCase{u"0e99999999999", 0.0},
                    DoubleCase{u"x", std::nullopt}, DoubleCase{u" ", std::nullopt}));

// ---- text -> 32-bit integer and double -> 32-bit integer -------------------

struct Int32Case {
    const char16_t *text;
    // Empty covers both a text that is not numeric and a number that does not fit after rounding;
    // the result does not tell the two apart.
    std::optional<std::int32_t> value;
};

std::ostream &operator<<(std::ostream &os, const Int32Case &c)
{
    return os << '"' << QString::fromUtf16(c.text).toStdString() << '"';
}

class TextToInt32 : public testing::TestWithParam<Int32Case> {};

TEST_P(TextToInt32, RoundsHalfToEvenWithinTheRange)
{
    const Int32Case &c = GetParam();
    EXPECT_EQ(textToInt32(QStringView(c.text), kComma), c.value);
}

// The range applies to the rounded value. 2147483646,5 is a tie that goes to the even 2147483646
// and fits; 2147483647,5 goes to 2147483648 and is refused; -2147483648,5 goes to the even
// -2147483648 and fits. That minimum is written as -2147483647 - 1 because 2147483648 is too large
// for an int literal before the minus is applied.
INSTANTIATE_TEST_SUITE_P(
    Table, TextToInt32,
    testing::Values(Int32Case{u"0,5", 0}, Int32Case{u"1,5", 2}, Int32Case{u"2,5", 2}, Int32Case{u"3,5", 4},
                    Int32Case{u"-0,5", 0}, Int32Case{u"-1,5", -2}, Int32Case{u"-2,5", -2},
                    Int32Case{u"2,6", 3}, Int32Case{u"-2,4", -2}, Int32Case{u" 42 ", 42},
                    Int32Case{u"1e3", 1000}, Int32Case{u"2147483647", 2147483647},
                    Int32Case{u"2147483646,5", 2147483646}, Int32Case{u"2147483647,5", std::nullopt},
                    Int32Case{u"2147483648", std::nullopt}, Int32Case{u"-2147483647,5", -2147483647 - 1},
                    Int32Case{u"-2147483648,5", -2147483647 - 1}, Int32Case{u"-2147483649", std::nullopt},
                    Int32Case{u"1e309", std::nullopt}, Int32Case{u"1e-400", 0}, Int32Case{u"", std::nullopt},
                    Int32Case{u"1,5,", std::nullopt}));

// The NaN row matters because NaN fails every ordered comparison: a check that refuses only values
// below the minimum or above the maximum would let it through to an undefined cast.
TEST(DoubleToInt32, RoundsHalfToEvenAndRefusesWhatDoesNotFit)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-0.0, 0},
        {0.49999999999999994, 0}, // floor(x + 0.5) would give 1
        {2147483647.4, 2147483647},
        {2147483646.5, 2147483646},
        {2147483647.5, std::nullopt},
        {-2147483648.5, -2147483647 - 1},
        {-2147483648.6, std::nullopt},
        {4503599627370497.0, std::nullopt},
        {1e308 * 10, std::nullopt}, // infinite
        {inf, std::nullopt},
        {-inf, std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    // The value is added to the message because these rows are not test parameters, so nothing
    // else would identify the failing one.
    for (const Case &c : cases)
        EXPECT_EQ(doubleToInt32(c.value), c.expected) << "value " << c.value;
}

// The minimum is the edge case: its digits, 2147483648, exceed the largest 32-bit integer, so
// negating the value in 32 bits before writing it would overflow. The million shows that digits
// are not grouped.
TEST(Int32ToText, MinusThenDigitsAndNothingElse)
{
    EXPECT_EQ(int32ToText(0), u"0");
    EXPECT_EQ(int32ToText(7), u"7");
    EXPECT_EQ(int32ToText(-16), u"-16");
    EXPECT_EQ(int32ToText(1000000), u"1000000");
    EXPECT_EQ(int32ToText(2147483647), u"2147483647");
    EXPECT_EQ(int32ToText(-2147483647 - 1), u"-2147483648");
}

// ---- double -> text --------------------------------------------------------

struct TextCase {
    double value;
    const char16_t *text;
};

// std::to_string writes six decimals, so 5e-324 appears as 0.000000; the expected text beside it
// is what tells such rows apart.
std::ostream &operator<<(std::ostream &os, const TextCase &c)
{
    return os << std::to_string(c.value) << " -> \"" << QString::fromUtf16(c.text).toStdString() << '"';
}

class DoubleToText : public testing::TestWithParam<TextCase> {};

TEST_P(DoubleToText, FifteenDigitsShortestOrExponentForm)
{
    EXPECT_EQ(doubleToText(GetParam().value, kComma), QString::fromUtf16(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleToText,
    testing::Values(
        TextCase{0.0, u"0"}, TextCase{-0.0, u"0"}, TextCase{2.0, u"2"}, TextCase{100.0, u"100"},
        TextCase{-0.5, u"-0,5"}, TextCase{-1234.5, u"-1234,5"}, TextCase{0.1 + 0.2, u"0,3"},
        TextCase{1.0 / 3, u"0,333333333333333"}, TextCase{0.866025403784439, u"0,866025403784439"},
        TextCase{0.8660254037844386, u"0,866025403784439"}, TextCase{999999999999999.0, u"999999999999999"},
        TextCase{1e15, u"1E+15"}, TextCase{999999999999999.9, u"1E+15"}, // rounding moves the exponent
        TextCase{123456789012345678.0, u"1,23456789012346E+17"}, TextCase{-2.5e20, u"-2,5E+20"},
        TextCase{1e100, u"1E+100"}, TextCase{0.0001, u"0,0001"}, TextCase{0.000123456, u"0,000123456"},
        TextCase{0.00001, u"1E-05"}, TextCase{-0.000015, u"-1,5E-05"}, TextCase{1.5e-300, u"1,5E-300"},
        TextCase{5e-324, u"4,94065645841247E-324"}));

// Covers both output forms, since the separator also appears in the mantissa before an exponent.
TEST(DoubleToText, UsesTheGivenSeparator)
{
    EXPECT_EQ(doubleToText(2.5, kPoint), u"2.5");
    EXPECT_EQ(doubleToText(1.5e20, kPoint), u"1.5E+20");
}

// The Qt application sets the C library's locale from the environment; the
// conversions must not follow it.
TEST(NumericText, IgnoresTheCLibraryLocale)
{
    // A null name only asks for the current setting. The returned string may be overwritten by a
    // later setlocale call, so it is copied before the loop.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char *const commaLocales[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8",
                                        "fr_FR.UTF-8"};
    bool found = false;
    // The short circuit stops calling setlocale after the first success, so that locale stays
    // active for the checks below.
    for (const char *name : commaLocales)
        found = found || std::setlocale(LC_NUMERIC, name) != nullptr;
    // A failed setlocale leaves the locale as it was, so skipping here needs no restoring.
    if (!found)
        GTEST_SKIP() << "no locale with a decimal comma is installed";

    // Under a comma locale printf would write 2,5 here, and strtod would stop at the point in 2.5
    // and return 2.
    EXPECT_EQ(doubleToText(2.5, kPoint), u"2.5");
    EXPECT_EQ(textToDouble(u"2.5", kPoint), 2.5);
    EXPECT_EQ(textToDouble(u"2,5", kComma), 2.5);
    // The checks above are EXPECT, not ASSERT, so a failed one still reaches this line and later
    // tests in the process keep their locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

} // namespace
