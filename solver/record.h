// The record of one solve, the text the solution log holds for it: a title
// line, the equation as typed, the discriminant and the roots, every line
// ended by CR LF.
#pragma once

#include "solver/solve.h"

#include <QString>
#include <cstdint>

namespace zorkun {

// The end of every line of a record.
inline const QString kRecordLineEnd = QStringLiteral("\r\n");
// A record's first line, without its line end: where a record starts.
inline const QString kRecordTitle = QStringLiteral("Решение уровнения");

// The discriminant as the record writes it: a blank or a minus sign, the
// digits, a blank (" 1 ", " 0 ", "-16 ").
[[nodiscard]] QString discriminantText(std::int32_t d);

// The record of one solve, its lines each ended by CR LF, exactly as written
// to the file: a complex-mode record for ComplexRoots, a real-roots record
// for RealRoots. An outcome without roots has no record (an empty text).
[[nodiscard]] QString formatRecord(const Coefficients &coefficients, const SolveResult &result);

} // namespace zorkun
