/*
 * Checks how a log's bytes are cut into items by running two implementations over one table: the
 * reader, which appends lines to a byte array, and a reference splitter, which returns a list.
 * Each row of the table goes through both whole, then through the reader again in two pieces, cut
 * at every possible byte. Helpers turn the reader's lines back into a list where the two forms
 * have to be compared. The last tests feed it records made by formatRecord, which ties the
 * writer's format to the reader's rules.
 */
#include "solver/log_items.h"
#include "solver/record.h"

#include "support/log_items_reference.h"
#include "support/printers.h"
#include "support/worked_examples.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace zorkun;
using namespace Qt::StringLiterals;

namespace {

using test::itemLines;
using test::itemsOfLines;
using test::kComplexRoots;
using test::kRealRoots;
using test::LogItems;
using test::splitLogItems;

// One row: the text to cut, the items expected from it, and whether the reading succeeds. The
// items are checked even when ok is false, because those completed before the failure must still
// be delivered.
struct ItemsCase {
    const char *name;
    const char16_t *text;
    QStringList items;
    bool ok = true;
};

// GoogleTest prints the parameter of a failing case through this operator, so the case shows up by
// its name.
std::ostream &operator<<(std::ostream &os, const ItemsCase &c)
{
    return os << c.name;
}

// The reader on a text's UTF-8 bytes: beyond ASCII they hold no delimiter,
// blank or quote, as in the log's code page.
QByteArray readLines(QStringView text, bool *ok = nullptr)
{
    QByteArray lines;
    // The flag true marks these bytes as the last ones; a negative result means the text could not
    // be read to its end.
    const bool whole = appendLogItemLines(text.toUtf8(), true, lines) >= 0;
    if (ok)
        *ok = whole;
    return lines;
}

// For texts whose items hold no line end of their own.
LogItems readItems(QStringView text)
{
    LogItems out;
    out.items = itemsOfLines(QString::fromUtf8(readLines(text, &out.ok)));
    return out;
}

// Instantiated cases get a prefix such as Delimiters/, so the plain tests below can share the
// suite's name.
class SplitLogItems : public testing::TestWithParam<ItemsCase> {};

// The reader, and the reference splitter the fuzz target checks it against.
TEST_P(SplitLogItems, CutsAtCommasAndLineEnds)
{
    const ItemsCase &c = GetParam();
    EXPECT_EQ(splitLogItems(QStringView(c.text)), (LogItems{c.items, c.ok}));
    bool ok = false;
    EXPECT_EQ(QString::fromUtf8(readLines(QStringView(c.text), &ok)), itemLines(c.items));
    EXPECT_EQ(ok, c.ok);
}

// The log's bytes cut straight into lines, after what the lines held before,
// in two pieces cut anywhere (inside a CR LF or a quoted item too): the
// items with CR LF after each.
TEST_P(SplitLogItems, AppendsTheItemsOfTheBytesAsLines)
{
    const ItemsCase &c = GetParam();
    // Latin-1 gives one byte for each character, so the no-break space of the Blanks cases is a
    // single byte here, unlike in the UTF-8 test above. The line already present must survive both
    // calls.
    const QByteArray expected = "before\r\n" + itemLines(c.items).toLatin1();
    const QByteArray bytes = QString::fromUtf16(c.text).toLatin1();
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        QByteArray lines = "before\r\n";
        // The flag false says more bytes follow, so a quote still open at the cut is no failure
        // yet. The second call starts at taken, not at cut: whatever the first call left unread is
        // handed over again. For a CR LF b cut after the CR, the result must still be a and b,
        // with no empty item between them.
        const qsizetype taken = appendLogItemLines(QByteArrayView(bytes).first(cut), false, lines);
        ASSERT_GE(taken, 0);
        EXPECT_EQ(appendLogItemLines(QByteArrayView(bytes).sliced(taken), true, lines) >= 0, c.ok);
        EXPECT_EQ(lines, expected) << "cut at " << cut;
    }
}

// A delimiter ends an item, and the end of the text adds none after it: "a," gives only a. In
// "a,\r\nb" the comma ends a and the line end then ends an empty item, hence a, empty, b.
INSTANTIATE_TEST_SUITE_P(
    Delimiters, SplitLogItems,
    testing::Values(ItemsCase{"empty_text", u"", {}}, ItemsCase{"one_item_without_line_end", u"abc", {"abc"}},
                    ItemsCase{"crlf_is_one_line_end", u"a\r\nb\r\n", {"a", "b"}},
                    ItemsCase{"lone_cr", u"a\rb", {"a", "b"}}, ItemsCase{"lone_lf", u"a\nb", {"a", "b"}},
                    ItemsCase{"lf_then_cr_is_two_line_ends", u"a\n\rb", {"a", "", "b"}},
                    ItemsCase{"comma", u"a,b", {"a", "b"}}, ItemsCase{"two_commas", u"a,,b", {"a", "", "b"}},
                    ItemsCase{"comma_at_line_end", u"a,\r\nb", {"a", "", "b"}},
                    ItemsCase{"comma_at_end_of_file", u"a,", {"a"}},
                    ItemsCase{"empty_lines", u"a\r\n\r\n\r\nb", {"a", "", "", "b"}},
                    ItemsCase{"only_a_line_end", u"\r\n", {""}}, ItemsCase{"leading_comma", u",a", {"", "a"}},
                    ItemsCase{
                        "long_items",
                        u"abcdefghijklmnopq,rstuvwxyz0123456789\r\nABCDEFGHI\rJKLMNOPQRSTU\nVWXYZ",
                        {"abcdefghijklmnopq", "rstuvwxyz0123456789", "ABCDEFGHI", "JKLMNOPQRSTU", "VWXYZ"}}));

// Only spaces and tabs are trimmed, and only at an item's ends; an item made of blanks stays as an
// empty item.
INSTANTIATE_TEST_SUITE_P(
    Blanks, SplitLogItems,
    testing::Values(ItemsCase{"dropped_at_both_ends_kept_inside", u"  x1=2  x2=1  \r\n", {"x1=2  x2=1"}},
                    ItemsCase{"tabs_count_as_blanks", u"\ta\t,\t b \t", {"a", "b"}},
                    ItemsCase{"blanks_next_to_a_comma", u"1 , 2", {"1", "2"}},
                    ItemsCase{"blank_item", u"a,   ,b", {"a", "", "b"}},
                    ItemsCase{"other_spaces_stay", u"\u00A0a\u00A0", {"\u00A0a\u00A0"}}));

// A quote opens a quoted item only when nothing but blanks stands before it; in a"b it is an
// ordinary character. After the closing quote everything up to the next comma or line end is
// dropped. An unclosed quote yields no item for itself: "cd,e adds neither cd nor e, while a and b
// before it stay.
INSTANTIATE_TEST_SUITE_P(
    Quotes, SplitLogItems,
    testing::Values(ItemsCase{"commas_and_line_ends_inside", u"\"x, y\r\nz\",w", {"x, y\r\nz", "w"}},
                    ItemsCase{"blanks_inside_kept", u"  \" a \"  ,b", {" a ", "b"}},
                    ItemsCase{"empty_quoted_item", u"\"\"\r\n", {""}},
                    ItemsCase{"after_closing_quote_dropped", u"\"a\"junk,b", {"a", "b"}},
                    ItemsCase{"after_closing_quote_dropped_to_line_end", u"\"a\" x\ny", {"a", "y"}},
                    ItemsCase{"quote_inside_an_item_is_plain", u"a\"b,c", {"a\"b", "c"}},
                    ItemsCase{"unclosed_quote_keeps_items_before", u"a,b\r\n\"cd,e", {"a", "b"}, false},
                    ItemsCase{"lone_quote", u"\"", {}, false}));

TEST(SplitLogItems, ReadsTheRealRootsRecordAsFiveItems)
{
    const QString record = formatRecord(kRealRoots.coefficients, kRealRoots.result);
    EXPECT_EQ(readItems(record), (LogItems{kRealRoots.items, true}));
}

TEST(SplitLogItems, ReadsTheComplexRecordAsSevenItems)
{
    const QString record = formatRecord(kComplexRoots.coefficients, kComplexRoots.result);
    EXPECT_EQ(readItems(record), (LogItems{kComplexRoots.items, true}));
}

TEST(SplitLogItems, CutsAtTheCommaOfADecimalCoefficient)
{
    // The second coefficient brings its own comma into the record. The reader cuts there too, so
    // 2,5 ends up as the 2 closing item 1 and the 5 opening item 2, and everything after it moves
    // one place on.
    const QString record =
        formatRecord({u"1"_s, u"2,5"_s, u"1"_s}, {SolveOutcome::RealRoots, 2, u"0"_s, u"-2"_s});
    const LogItems read = readItems(record);
    ASSERT_TRUE(read.ok);
    // Stops the test before the indexing below could run past the list's end.
    ASSERT_GE(read.items.size(), 3);
    EXPECT_EQ(read.items[1], u"уровнение которое вы решали имело вид:1x(квадрат)2");
    EXPECT_EQ(read.items[2], u"5x1");
}

} // namespace
