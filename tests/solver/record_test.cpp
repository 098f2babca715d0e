/*
 * Checks the text formatRecord builds from typed coefficients and a solve result, comparing one
 * chosen line per row. Coefficients must appear exactly as typed, even with a leading blank, and
 * no plus is put between terms: 1, 3, 2 reads 1x(квадрат)3x2.
 */
#include "solver/record.h"

#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

TEST(FormatRecord, WritesTheBoxTextsUnchangedAndTheDiscriminantBetweenItsMarks)
{
    const auto real = [](std::int32_t d, const QString &x1, const QString &x2) {
        return SolveResult{SolveOutcome::RealRoots, d, x1, x2};
    };
    struct Case {
        Coefficients typed;
        SolveResult result;
        int line; // 0-based
        QString text;
    };
    const Case cases[] = {
        {{u" 1"_s, u"-3"_s, u"2"_s},
         real(1, u"2"_s, u"1"_s),
         1,
         u"уровнение которое вы решали имело вид: 1x(квадрат)-3x2"_s},
        {{u"1"_s, u"2,5"_s, u"1"_s},
         real(2, u"0"_s, u"-2"_s),
         1,
         u"уровнение которое вы решали имело вид:1x(квадрат)2,5x1"_s},
        {{u"1"_s, u"3"_s, u"2"_s},
         real(1, u"-1"_s, u"-2"_s),
         1,
         u"уровнение которое вы решали имело вид:1x(квадрат)3x2"_s},
        {{u"1"_s, u"2"_s, u"1"_s}, real(0, u"-1"_s, u"-1"_s), 2, u"дискриминант этого уровнения равен 0 "_s},
        {{u"1"_s, u"0"_s, u"0"_s},
         real(2147483647, u"0"_s, u"0"_s),
         2,
         u"дискриминант этого уровнения равен 2147483647 "_s},
    };
    for (const Case &c : cases) {
        const QStringList lines = formatRecord(c.typed, c.result).split(u"\r\n"_s);
        // ASSERT stops the test before the indexing below could run past the list; the fifth piece
        // is the empty one after the final line end.
        ASSERT_EQ(lines.size(), 5); // four lines, each ended
        EXPECT_EQ(lines[c.line], c.text);
        EXPECT_TRUE(lines.last().isEmpty());
    }

    // A copy, so the shared example stays unchanged. Here the number follows its word without a
    // blank, unlike in the real-root lines.
    SolveResult extreme = test::kComplexRoots.result;
    extreme.discriminant = -2147483647 - 1;
    EXPECT_TRUE(
        formatRecord(test::kComplexRoots.coefficients, extreme).contains(u"равен-2147483648 (Уровнение"_s));
}

} // namespace
