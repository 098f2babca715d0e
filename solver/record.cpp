/*
 * Puts together the log text of one solve from the coefficients as typed and the finished result.
 * The outcome picks between two layouts that share the title, equation and formula wording, and an
 * outcome without roots gives an empty text, which a caller can test before writing.
 */
#include "solver/record.h"

namespace zorkun {

namespace {

const QString kEquation = QStringLiteral("уровнение которое вы решали имело вид:");
const QString kSquare = QStringLiteral("x(квадрат)");
const QString kDiscriminant = QStringLiteral("дискриминант этого уровнения равен");
const QString kComplexNote = QStringLiteral("(Уровнение решалось с помощью компелексных чисел)");
const QString kFormula =
    QStringLiteral("корни уровнения которые вычисляются по формуле x1,x2=-b +/- корень из дискриминанта "
                   "делить на 2 умноженное на число перед x(Квадрат)");
const QString kComplexRoots = QStringLiteral("Корни этого уровнения:  ");
const QString kRealRoots = QStringLiteral("Корни этого уровнения x1=");

} // namespace

QString discriminantText(std::int32_t d)
{
    // Widened to 64 bits before the sign is changed, because 2147483648, the magnitude of the
    // lowest 32-bit value, does not fit in 32 bits.
    const qint64 magnitude = d < 0 ? -qint64{d} : qint64{d};
    return (d < 0 ? u'-' : u' ') + QString::number(magnitude) + u' ';
}

QString formatRecord(const Coefficients &typed, const SolveResult &result)
{
    const bool complex = result.outcome == SolveOutcome::ComplexRoots;
    if (!complex && result.outcome != SolveOutcome::RealRoots)
        return {};
    const QString &end = kRecordLineEnd;
    QString r;
    r += kRecordTitle + end;
    r += kEquation + typed.a + kSquare + typed.b + u'x' + typed.c + end;
    r += kDiscriminant + discriminantText(result.discriminant);
    // The discriminant's line is still open here: complex mode ends it with the note, real mode
    // with the bare line end.
    if (complex) {
        r += kComplexNote + end;
        r += kFormula + kComplexRoots + end;
        r += QStringLiteral("x1 =") + result.x1 + end;
        r += QStringLiteral("x2=") + result.x2 + end;
    } else {
        r += end;
        r += kFormula + kRealRoots + result.x1 + QStringLiteral("  x2=") + result.x2 + end;
    }
    return r;
}

} // namespace zorkun
