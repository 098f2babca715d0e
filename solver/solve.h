// The Solve command's computation, apart from any window: a function of the
// three coefficient texts, the complex-mode flag and the decimal separator.
// The window shows a refusal and blanks its boxes, or shows the result's root
// texts and hands the coefficients and the result to the solution log.
#pragma once

#include <QString>
#include <cstdint>

namespace zorkun {

enum class SolveOutcome {
    Failure,      // silent: nothing changes
    TooLarge,     // refused: the coefficients are too large
    NoRealRoots,  // refused: negative discriminant outside complex mode
    ComplexRoots, // x1, x2 hold complex texts; complex-mode record
    RealRoots,    // x1, x2 hold whole numbers; real-roots record
};

// The three coefficient texts as typed, unchanged: the record repeats them.
struct Coefficients {
    QString a, b, c;
    bool operator==(const Coefficients &) const = default;
};

struct SolveResult {
    SolveOutcome outcome = SolveOutcome::Failure;
    std::int32_t discriminant = 0; // D, set for ComplexRoots and RealRoots
    QString x1;                    // set for ComplexRoots and RealRoots
    QString x2;
    bool operator==(const SolveResult &) const = default;
};

// The coefficients are the boxes' texts as typed. A text that is not numeric, or
// whose value is beyond the double range, is a silent failure. The size guard
// refuses (TooLarge) when b*b or c*(a*4), rounded half to even, lies outside
// the 32-bit range (infinite or NaN counts as outside), or when the difference
// of the two rounded integers does. a = 0 and roots beyond the 32-bit range
// (or complex parts beyond the double range) are silent failures.
[[nodiscard]] SolveResult solveQuadratic(const Coefficients &coefficients, bool complexMode, QChar separator);

} // namespace zorkun
