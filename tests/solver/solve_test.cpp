/*
 * Fixes what solveQuadratic returns for typed coefficients: an outcome, a 32-bit discriminant and
 * two root texts. The tables share one TEST_P body that uses a comma, and are grouped into real
 * roots, complex roots, refusals with an outcome of their own, and failures that give a default
 * result. Real roots and the parts of the discriminant are rounded to integers, so many expected
 * values differ from exact algebra. Two separate tests cover the point as separator and the most
 * negative discriminant reached.
 */
#include "solver/solve.h"

#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zorkun;
using namespace Qt::StringLiterals;
using test::kComplexRoots;
using test::kRealRoots;

namespace {

struct SolveCase {
    const char *name;
    Coefficients typed;
    bool complexMode;
    SolveResult expected;
};

std::ostream &operator<<(std::ostream &os, const SolveCase &c)
{
    return os << c.name;
}

SolveResult real(std::int32_t d, const char16_t *x1, const char16_t *x2)
{
    return {SolveOutcome::RealRoots, d, QString::fromUtf16(x1), QString::fromUtf16(x2)};
}

SolveResult complex(std::int32_t d, const char16_t *x1, const char16_t *x2)
{
    return {SolveOutcome::ComplexRoots, d, QString::fromUtf16(x1), QString::fromUtf16(x2)};
}

// A default SolveResult stands for failure, even when a discriminant could already be computed, as
// in the row root_beyond_32_bits, where D is 1.
const SolveResult kFailure{};
const SolveResult kTooLarge{SolveOutcome::TooLarge, 0, {}, {}};
const SolveResult kNoRealRoots{SolveOutcome::NoRealRoots, 0, {}, {}};

class Solve : public testing::TestWithParam<SolveCase> {};

TEST_P(Solve, GivesTheOutcomeDiscriminantAndRootTexts)
{
    const SolveCase &c = GetParam();
    EXPECT_EQ(solveQuadratic(c.typed, c.complexMode, u','), c.expected);
}

// x1 takes the plus before the square root, even when a negative a makes it the smaller root: -1,
// 0, 4 gives D = 16 and x1 = 4 / -2 = -2. Ties go to even: 4, -2, 0 gives (2 + 2) / 8 = 0,5 and so
// 0, while 4, -6, 0 gives 12 / 8 = 1,5 and so 2. With b = 0,5 the square 0,25 is rounded to 0
// first, so D is 0.
INSTANTIATE_TEST_SUITE_P(
    RealRoots, Solve,
    testing::Values(
        SolveCase{"two_integer_roots", kRealRoots.coefficients, false, kRealRoots.result},
        SolveCase{"complex_mode_changes_nothing_when_D_is_not_negative", kRealRoots.coefficients, true,
                  kRealRoots.result},
        SolveCase{"irrational_roots_rounded", {u"1"_s, u"1"_s, u"-1"_s}, false, real(5, u"1", u"-2")},
        SolveCase{"half_root_rounds_to_even_zero", {u"4"_s, u"-2"_s, u"0"_s}, false, real(4, u"0", u"0")},
        SolveCase{"one_and_a_half_rounds_to_two", {u"4"_s, u"-6"_s, u"0"_s}, false, real(36, u"2", u"0")},
        SolveCase{"double_root", {u"1"_s, u"2"_s, u"1"_s}, false, real(0, u"-1", u"-1")},
        SolveCase{
            "fraction_squared_is_rounded_before_D", {u"1"_s, u"0,5"_s, u"0"_s}, false, real(0, u"0", u"0")},
        SolveCase{"blanks_around_the_digits", {u" 1 "_s, u" -3"_s, u"2 "_s}, false, real(1, u"2", u"1")},
        SolveCase{
            "largest_b_accepted", {u"1"_s, u"46340"_s, u"0"_s}, false, real(2147395600, u"0", u"-46340")},
        SolveCase{"negative_a", {u"-1"_s, u"0"_s, u"4"_s}, false, real(16, u"-2", u"2")}));

// The sign between the parts is fixed text, and the imaginary part keeps its own: -2, 2, -1 gives
// D = -4 and 2 / -4 = -0,5, hence "+-" and "--". In the last row 4ac is 2,72 and rounds to 3, but
// the square root of 3 divided by 8e-309 is about 2,2e308, which no double holds.
INSTANTIATE_TEST_SUITE_P(
    ComplexRoots, Solve,
    testing::Values(
        SolveCase{"integer_parts", kComplexRoots.coefficients, true, kComplexRoots.result},
        SolveCase{"fifteen_digits_with_comma",
                  {u"1"_s, u"1"_s, u"1"_s},
                  true,
                  complex(-3, u"-0,5+0,866025403784439i", u"-0,5-0,866025403784439i")},
        SolveCase{"zero_b_gives_unsigned_zero_real_part",
                  {u"1"_s, u"0"_s, u"4"_s},
                  true,
                  complex(-16, u"0+2i", u"0-2i")},
        SolveCase{"negative_a_gives_negative_imaginary_part",
                  {u"-2"_s, u"2"_s, u"-1"_s},
                  true,
                  complex(-4, u"0,5+-0,5i", u"0,5--0,5i")},
        SolveCase{
            "negative_a_and_zero_b", {u"-1"_s, u"0"_s, u"-4"_s}, true, complex(-16, u"0+-2i", u"0--2i")},
        SolveCase{
            "imaginary_part_beyond_the_double_range", {u"4e-309"_s, u"0"_s, u"1,7e308"_s}, true, kFailure}));

// Each intermediate must fit in 32 bits, not only D. 46341 squared is 2147488281, too large, while
// 46340 squared fits. With c = -536870912, 4ac is exactly -2147483648 and fits, but subtracting it
// from 0 does not. The NaN row depends on a being multiplied by 4 before c: infinity times 0 is
// NaN, whereas 1e308 * 0 would be 0.
INSTANTIATE_TEST_SUITE_P(
    Refusals, Solve,
    testing::Values(
        SolveCase{"negative_D_without_complex_mode", {u"1"_s, u"0"_s, u"1"_s}, false, kNoRealRoots},
        SolveCase{"b_squared_beyond_32_bits", {u"1"_s, u"46341"_s, u"0"_s}, false, kTooLarge},
        SolveCase{"negative_b_squared_beyond_32_bits", {u"1"_s, u"-46341"_s, u"0"_s}, true, kTooLarge},
        SolveCase{"four_ac_beyond_32_bits", {u"1"_s, u"0"_s, u"536870912"_s}, true, kTooLarge},
        SolveCase{"four_ac_at_the_32_bit_minimum_but_D_beyond",
                  {u"1"_s, u"0"_s, u"-536870912"_s},
                  false,
                  kTooLarge},
        SolveCase{"difference_beyond_32_bits", {u"1"_s, u"46340"_s, u"-536870911"_s}, false, kTooLarge},
        SolveCase{"huge_c", {u"1"_s, u"1"_s, u"1e300"_s}, false, kTooLarge},
        SolveCase{"b_squared_infinite", {u"1"_s, u"1e200"_s, u"1"_s}, false, kTooLarge},
        SolveCase{"a_times_four_infinite", {u"1e308"_s, u"1"_s, u"1"_s}, false, kTooLarge},
        SolveCase{"infinity_times_zero_is_NaN", {u"1e308"_s, u"1"_s, u"0"_s}, false, kTooLarge}));

// Conversion of the texts comes before the size check, so 1e999 fails here although c = 1e300
// alone would be too large. With a = 0 and b = c = 1, D is 1 and the roots become 0 / 0 and -2 /
// 0, neither of which is an integer.
INSTANTIATE_TEST_SUITE_P(
    SilentFailures, Solve,
    testing::Values(
        SolveCase{"starting_blanks", {u" "_s, u" "_s, u" "_s}, false, kFailure},
        SolveCase{"empty_a", {u""_s, u"1"_s, u"1"_s}, false, kFailure},
        SolveCase{"empty_c", {u"1"_s, u"2"_s, u""_s}, true, kFailure},
        SolveCase{"not_numeric_b", {u"1"_s, u"x"_s, u"1"_s}, false, kFailure},
        SolveCase{"point_under_comma_settings", {u"1"_s, u"1.5"_s, u"0"_s}, false, kFailure},
        SolveCase{"coefficient_beyond_the_double_range", {u"1e309"_s, u"1"_s, u"1"_s}, false, kFailure},
        SolveCase{
            "beyond_the_double_range_before_the_guard", {u"1"_s, u"1e999"_s, u"1e300"_s}, false, kFailure},
        SolveCase{"a_zero_divides_by_zero", {u"0"_s, u"1"_s, u"1"_s}, false, kFailure},
        SolveCase{"all_zero", {u"0"_s, u"0"_s, u"0"_s}, true, kFailure},
        SolveCase{"root_beyond_32_bits", {u"1e-10"_s, u"1"_s, u"0"_s}, false, kFailure}));

// One separator governs both reading and writing: with a point, 0.5 is accepted, 0,5 fails, and
// the complex parts are written with points.
TEST(Solve, UsesTheGivenSeparator)
{
    EXPECT_EQ(solveQuadratic({u"1"_s, u"1"_s, u"1"_s}, true, u'.'),
              complex(-3, u"-0.5+0.866025403784439i", u"-0.5-0.866025403784439i"));
    EXPECT_EQ(solveQuadratic({u"1"_s, u"0.5"_s, u"0"_s}, false, u'.'), real(0, u"0", u"0"));
    EXPECT_EQ(solveQuadratic({u"1"_s, u"0,5"_s, u"0"_s}, false, u'.'), kFailure);
}

TEST(Solve, LargestNegativeDiscriminantGivesComplexRoots)
{
    // 4ac = 2147483647, the largest that fits: -D cannot overflow.
    const SolveResult r = solveQuadratic({u"1"_s, u"0"_s, u"536870911,75"_s}, true, u',');
    EXPECT_EQ(r.outcome, SolveOutcome::ComplexRoots);
    EXPECT_EQ(r.discriminant, -2147483647);
    // The square root of 2147483647 is about 46340,95, and half of it is 23170,47...; the prefix
    // leaves the last digits open.
    EXPECT_TRUE(r.x1.startsWith(u"0+23170,47")) << r.x1.toStdString();
}

} // namespace
