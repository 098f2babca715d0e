#include "solver/solve.h"

#include "printers.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zorkun;

namespace {

struct SolveCase {
    const char *name;
    const char16_t *a, *b, *c;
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

const SolveResult kFailure{};
const SolveResult kTooLarge{SolveOutcome::TooLarge, 0, {}, {}};
const SolveResult kNoRealRoots{SolveOutcome::NoRealRoots, 0, {}, {}};

class Solve : public testing::TestWithParam<SolveCase> {};

TEST_P(Solve, GivesTheOutcomeDiscriminantAndRootTexts)
{
    const SolveCase &c = GetParam();
    EXPECT_EQ(solveQuadratic(QStringView(c.a), QStringView(c.b), QStringView(c.c), c.complexMode, u','),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    RealRoots, Solve,
    testing::Values(
        SolveCase{"two_integer_roots", u"1", u"-3", u"2", false, real(1, u"2", u"1")},
        SolveCase{"complex_mode_changes_nothing_when_D_is_not_negative", u"1", u"-3", u"2", true,
                  real(1, u"2", u"1")},
        SolveCase{"irrational_roots_rounded", u"1", u"1", u"-1", false, real(5, u"1", u"-2")},
        SolveCase{"half_root_rounds_to_even_zero", u"4", u"-2", u"0", false, real(4, u"0", u"0")},
        SolveCase{"one_and_a_half_rounds_to_two", u"4", u"-6", u"0", false, real(36, u"2", u"0")},
        SolveCase{"double_root", u"1", u"2", u"1", false, real(0, u"-1", u"-1")},
        SolveCase{"fraction_squared_is_rounded_before_D", u"1", u"0,5", u"0", false, real(0, u"0", u"0")},
        SolveCase{"blanks_around_the_digits", u" 1 ", u" -3", u"2 ", false, real(1, u"2", u"1")},
        SolveCase{"largest_b_accepted", u"1", u"46340", u"0", false, real(2147395600, u"0", u"-46340")},
        SolveCase{"negative_a", u"-1", u"0", u"4", false, real(16, u"-2", u"2")}));

INSTANTIATE_TEST_SUITE_P(
    ComplexRoots, Solve,
    testing::Values(
        SolveCase{"integer_parts", u"1", u"2", u"5", true, complex(-16, u"-1+2i", u"-1-2i")},
        SolveCase{"fifteen_digits_with_comma", u"1", u"1", u"1", true,
                  complex(-3, u"-0,5+0,866025403784439i", u"-0,5-0,866025403784439i")},
        SolveCase{"zero_b_gives_unsigned_zero_real_part", u"1", u"0", u"4", true,
                  complex(-16, u"0+2i", u"0-2i")},
        SolveCase{"negative_a_gives_negative_imaginary_part", u"-2", u"2", u"-1", true,
                  complex(-4, u"0,5+-0,5i", u"0,5--0,5i")},
        SolveCase{"negative_a_and_zero_b", u"-1", u"0", u"-4", true, complex(-16, u"0+-2i", u"0--2i")},
        SolveCase{"imaginary_part_beyond_the_double_range", u"4e-309", u"0", u"1,7e308", true, kFailure}));

INSTANTIATE_TEST_SUITE_P(
    Refusals, Solve,
    testing::Values(SolveCase{"negative_D_without_complex_mode", u"1", u"0", u"1", false, kNoRealRoots},
                    SolveCase{"b_squared_beyond_32_bits", u"1", u"46341", u"0", false, kTooLarge},
                    SolveCase{"negative_b_squared_beyond_32_bits", u"1", u"-46341", u"0", true, kTooLarge},
                    SolveCase{"four_ac_beyond_32_bits", u"1", u"0", u"536870912", true, kTooLarge},
                    SolveCase{"four_ac_at_the_32_bit_minimum_but_D_beyond", u"1", u"0", u"-536870912", false,
                              kTooLarge},
                    SolveCase{"difference_beyond_32_bits", u"1", u"46340", u"-536870911", false, kTooLarge},
                    SolveCase{"huge_c", u"1", u"1", u"1e300", false, kTooLarge},
                    SolveCase{"b_squared_infinite", u"1", u"1e200", u"1", false, kTooLarge},
                    SolveCase{"a_times_four_infinite", u"1e308", u"1", u"1", false, kTooLarge},
                    SolveCase{"infinity_times_zero_is_NaN", u"1e308", u"1", u"0", false, kTooLarge}));

INSTANTIATE_TEST_SUITE_P(
    SilentFailures, Solve,
    testing::Values(SolveCase{"starting_blanks", u" ", u" ", u" ", false, kFailure},
                    SolveCase{"empty_a", u"", u"1", u"1", false, kFailure},
                    SolveCase{"empty_c", u"1", u"2", u"", true, kFailure},
                    SolveCase{"not_numeric_b", u"1", u"x", u"1", false, kFailure},
                    SolveCase{"point_under_comma_settings", u"1", u"1.5", u"0", false, kFailure},
                    SolveCase{"coefficient_beyond_the_double_range", u"1e309", u"1", u"1", false, kFailure},
                    SolveCase{"beyond_the_double_range_before_the_guard", u"1", u"1e999", u"1e300", false,
                              kFailure},
                    SolveCase{"a_zero_divides_by_zero", u"0", u"1", u"1", false, kFailure},
                    SolveCase{"all_zero", u"0", u"0", u"0", true, kFailure},
                    SolveCase{"root_beyond_32_bits", u"1e-10", u"1", u"0", false, kFailure}));

TEST(Solve, UsesTheGivenSeparator)
{
    EXPECT_EQ(solveQuadratic(u"1", u"1", u"1", true, u'.'),
              complex(-3, u"-0.5+0.866025403784439i", u"-0.5-0.866025403784439i"));
    EXPECT_EQ(solveQuadratic(u"1", u"0.5", u"0", false, u'.'), real(0, u"0", u"0"));
    EXPECT_EQ(solveQuadratic(u"1", u"0,5", u"0", false, u'.'), kFailure);
}

TEST(Solve, LargestNegativeDiscriminantGivesComplexRoots)
{
    // 4ac = 2147483647, the largest that fits: -D cannot overflow.
    const SolveResult r = solveQuadratic(u"1", u"0", u"536870911,75", true, u',');
    EXPECT_EQ(r.outcome, SolveOutcome::ComplexRoots);
    EXPECT_EQ(r.discriminant, -2147483647);
    EXPECT_TRUE(r.x1.startsWith(u"0+23170,47")) << r.x1.toStdString();
}

} // namespace
