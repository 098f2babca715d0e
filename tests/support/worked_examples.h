// The two equations worked through by hand, shared by the tests and the
// benchmarks: what is typed, what the Solve computation gives, the record the
// log then holds and the items the detailed-solution window reads from it.
#pragma once

#include "solver/record.h"
#include "solver/solve.h"
#include "store/codepage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorkun::test {

struct WorkedExample {
    const char *name;
    Coefficients coefficients;
    bool complexMode;
    SolveResult result;
    QString record;        // formatRecord's text, CR LF after every line
    qsizetype recordBytes; // the record's size in the log, in Windows-1251
    QStringList items;     // the record read back as items, one a line
};

inline const QString kFormulaText =
    QStringLiteral("корни уровнения которые вычисляются по формуле x1,x2=-b +/- корень из дискриминанта "
                   "делить на 2 умноженное на число перед x(Квадрат)");

// 1x² - 3x + 2: D = 1, real roots 2 and 1.
inline const WorkedExample kRealRoots{
    "real roots",
    {QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2")},
    false,
    {SolveOutcome::RealRoots, 1, QStringLiteral("2"), QStringLiteral("1")},
    QStringLiteral("Решение уровнения\r\n"
                   "уровнение которое вы решали имело вид:1x(квадрат)-3x2\r\n"
                   "дискриминант этого уровнения равен 1 \r\n")
        + kFormulaText + QStringLiteral("Корни этого уровнения x1=2  x2=1\r\n"),
    279,
    {
        QStringLiteral("Решение уровнения"),
        QStringLiteral("уровнение которое вы решали имело вид:1x(квадрат)-3x2"),
        QStringLiteral("дискриминант этого уровнения равен 1"),
        QStringLiteral("корни уровнения которые вычисляются по формуле x1"),
        QStringLiteral("x2=-b +/- корень из дискриминанта делить на 2 умноженное на число перед "
                       "x(Квадрат)Корни этого уровнения x1=2  x2=1"),
    },
};

// 1x² + 2x + 5 in complex mode: D = -16, roots -1+2i and -1-2i.
inline const WorkedExample kComplexRoots{
    "complex roots",
    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")},
    true,
    {SolveOutcome::ComplexRoots, -16, QStringLiteral("-1+2i"), QStringLiteral("-1-2i")},
    QStringLiteral("Решение уровнения\r\n"
                   "уровнение которое вы решали имело вид:1x(квадрат)2x5\r\n"
                   "дискриминант этого уровнения равен-16 "
                   "(Уровнение решалось с помощью компелексных чисел)\r\n")
        + kFormulaText
        + QStringLiteral("Корни этого уровнения:  \r\n"
                         "x1 =-1+2i\r\n"
                         "x2=-1-2i\r\n"),
    341,
    {
        QStringLiteral("Решение уровнения"),
        QStringLiteral("уровнение которое вы решали имело вид:1x(квадрат)2x5"),
        QStringLiteral("дискриминант этого уровнения равен-16 "
                       "(Уровнение решалось с помощью компелексных чисел)"),
        QStringLiteral("корни уровнения которые вычисляются по формуле x1"),
        QStringLiteral("x2=-b +/- корень из дискриминанта делить на 2 умноженное на число перед "
                       "x(Квадрат)Корни этого уровнения:"),
        QStringLiteral("x1 =-1+2i"),
        QStringLiteral("x2=-1-2i"),
    },
};

// The example's record as the log holds it, made by the program's own
// formatting and code page.
inline QByteArray recordInLog(const WorkedExample &e)
{
    return encodeAnsi(formatRecord(e.coefficients, e.result));
}

} // namespace zorkun::test
