/*
 * Solves a quadratic from its coefficient texts: they are parsed to doubles, a 32-bit integer
 * discriminant is computed, and its sign and the mode choose the root formula. Each helper hands a
 * failure up as an empty optional, which ends the solve in a default result or, for the
 * discriminant, in TooLarge.
 */
#include "solver/solve.h"

#include "solver/numeric_text.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zorkun {

namespace {

constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

bool fitsInt32(std::int64_t value)
{
    return value >= kInt32Min && value <= kInt32Max;
}

// A product or quotient that is infinite or NaN is a failure.
std::optional<double> checked(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The zero test comes first, so a leading coefficient of 0 ends here, after the discriminant has
// already been computed.
std::optional<double> divide(double numerator, double denominator)
{
    if (denominator == 0.0)
        return std::nullopt;
    return checked(numerator / denominator);
}

// D = b*b - c*(a*4), each product rounded half to even. Empty when the
// coefficients are too large for the 32-bit arithmetic: the size guard and the
// discriminant are one and the same computation.
std::optional<std::int32_t> discriminant(double a, double b, double c)
{
    // Rounding comes before the subtraction: a=1, b=2.5, c=1 gives 6 - 4 = 2, not 2.25.
    const std::optional<std::int32_t> squareB = doubleToInt32(b * b);
    const std::optional<std::int32_t> fourAC = doubleToInt32(c * (a * 4.0));
    if (!squareB || !fourAC)
        return std::nullopt;
    // Two 32-bit values can differ by more than 32 bits hold, so the subtraction is done in 64.
    const std::int64_t d = std::int64_t{*squareB} - std::int64_t{*fourAC};
    if (!fitsInt32(d))
        return std::nullopt;
    return static_cast<std::int32_t>(d);
}

SolveResult complexRoots(double a, double b, std::int32_t d, QChar separator)
{
    // A discriminant of -2147483648 negates to 2147483648, which the range check turns down.
    const std::int64_t negD = -std::int64_t{d};
    if (!fitsInt32(negD))
        return {};
    const std::optional<double> twoA = checked(2.0 * a);
    if (!twoA)
        return {};
    const std::optional<double> re = divide(-b, *twoA);
    const std::optional<double> im = divide(std::sqrt(static_cast<double>(negD)), *twoA);
    if (!re || !im)
        return {};
    const QString reText = doubleToText(*re, separator);
    const QString imText = doubleToText(*im, separator);
    // For a=1, b=2, c=5 the discriminant is -16, giving -1+2i and -1-2i.
    return {SolveOutcome::ComplexRoots, d, reText + u'+' + imText + u'i', reText + u'-' + imText + u'i'};
}

SolveResult realRoots(double a, double b, std::int32_t d)
{
    // The caller passes no negative d, so the root is real; 0 gives two equal roots.
    const double s = std::sqrt(static_cast<double>(d));
    const std::optional<double> twoA = checked(2.0 * a);
    if (!twoA)
        return {};
    const std::optional<double> x1 = divide(-b + s, *twoA);
    const std::optional<double> x2 = divide(-b - s, *twoA);
    if (!x1 || !x2)
        return {};
    // Real roots are shown as whole numbers: a=2, b=-5, c=2 has roots 2 and 0.5, written 2 and 0.
    const std::optional<std::int32_t> root1 = doubleToInt32(*x1);
    const std::optional<std::int32_t> root2 = doubleToInt32(*x2);
    if (!root1 || !root2)
        return {};
    return {SolveOutcome::RealRoots, d, int32ToText(*root1), int32ToText(*root2)};
}

} // namespace

SolveResult solveQuadratic(const Coefficients &coefficients, bool complexMode, QChar separator)
{
    const std::optional<double> a = textToDouble(coefficients.a, separator);
    const std::optional<double> b = textToDouble(coefficients.b, separator);
    const std::optional<double> c = textToDouble(coefficients.c, separator);
    if (!a || !b || !c)
        return {};

    const std::optional<std::int32_t> d = discriminant(*a, *b, *c);
    if (!d)
        return {SolveOutcome::TooLarge, 0, {}, {}};

    if (*d < 0) {
        if (complexMode)
            return complexRoots(*a, *b, *d, separator);
        return {SolveOutcome::NoRealRoots, 0, {}, {}};
    }
    return realRoots(*a, *b, *d);
}

} // namespace zorkun
