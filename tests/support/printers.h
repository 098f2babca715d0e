// Readable gtest failure output for the Qt and core types the tests compare.
#pragma once

#include "solver/solve.h"

#include <QByteArray>
#include <QString>
#include <ostream>

// A failed gtest comparison prints these values readably through PrintTo, found by
// argument-dependent lookup, so each overload must stay in its type's namespace.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Hex shows unprintable bytes: CR LF gives "2 bytes: 0d 0a".
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.size() << " bytes: " << bytes.toHex(' ').toStdString();
}

namespace zorkun {

inline void PrintTo(const SolveResult &r, std::ostream *os)
{
    // Indexed by the outcome's numeric value, so the order must match SolveOutcome's.
    static const char *const names[] = {"Failure", "TooLarge", "NoRealRoots", "ComplexRoots", "RealRoots"};
    *os << "{" << names[static_cast<int>(r.outcome)] << ", D=" << r.discriminant << ", x1=\""
        << r.x1.toStdString() << "\", x2=\"" << r.x2.toStdString() << "\"}";
}

} // namespace zorkun
