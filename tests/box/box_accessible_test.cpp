// What a screen reader reads of the long-line text box, against Qt's own
// interface of a plain box holding the same text: every offset, every kind of
// unit, at, before and after it, with the caret away from the start; the
// text's attributes as one run that holds each offset; and a line longer than
// the box keeps in one paragraph, counted and read as the text has it.
#include "box/box_accessible.h"
#include "box/long_line_text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <functional>

namespace zorkun::box {
namespace {

const QAccessible::TextBoundaryType kUnits[] = {
    QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary,
};

struct Answer {
    QString text;
    int start;
    int end;
    bool operator==(const Answer &) const = default;
};

void PrintTo(const Answer &answer, std::ostream *out)
{
    *out << '[' << answer.start << ", " << answer.end << ") \"" << answer.text.toStdString() << '"';
}

using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;

Answer ask(QAccessibleTextInterface *text, Ask question, int offset, QAccessible::TextBoundaryType unit)
{
    Answer answer{{}, -7, -7};
    answer.text = (text->*question)(offset, unit, &answer.start, &answer.end);
    return answer;
}

// The two boxes side by side in one window, read-only, as wide as window b's.
class BoxAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installLongLineBoxAccessibility(); // as the program does at start-up
        for (QPlainTextEdit *box : {static_cast<QPlainTextEdit *>(&ours), &plain}) {
            box->setReadOnly(true);
            box->setGeometry(0, 0, 345, 800);
        }
        window.resize(345, 800);
    }

    void show(const QString &text)
    {
        ours.setText(text);
        plain.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        window.show();
        a = QAccessible::queryAccessibleInterface(&ours)->textInterface();
        b = QAccessible::queryAccessibleInterface(&plain)->textInterface();
        ASSERT_TRUE(a && b);
    }

    QWidget window;
    LongLineTextBox ours{&window};
    QPlainTextEdit plain{&window};
    QAccessibleTextInterface *a = nullptr;
    QAccessibleTextInterface *b = nullptr;
};

// Two of window b's records: lines that wrap, a line that ends in a blank,
// and more lines than the box keeps in its first paragraphs.
TEST_F(BoxAccessibleTest, AnswersAsAPlainBoxAtEveryOffsetForEveryUnit)
{
    const QString record = QStringLiteral(
        "Решение уровнения\r\n"
        "уровнение которое вы решали имело вид:1x(квадрат)-3x2\r\n"
        "дискриминант этого уровнения равен 1 \r\n"
        "корни уровнения которые вычисляются по формуле x1,x2=-b +/- корень из дискриминанта делить на 2 "
        "умноженное на число перед x(Квадрат)Корни этого уровнения x1=2  x2=1\r\n");
    show(record + record);
    ASSERT_LT(ours.document()->blockCount(), plain.document()->blockCount());
    const int count = b->characterCount();
    ASSERT_EQ(a->characterCount(), count);
    EXPECT_EQ(a->text(0, count), b->text(0, count));

    // The caret in the middle: an offset out of range stands for it.
    a->setCursorPosition(count / 2);
    b->setCursorPosition(count / 2);
    for (int offset = -2; offset <= count + 2; ++offset) {
        for (const auto unit : kUnits) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", unit " << unit);
            EXPECT_EQ(ask(a, &QAccessibleTextInterface::textAtOffset, offset, unit),
                      ask(b, &QAccessibleTextInterface::textAtOffset, offset, unit));
            EXPECT_EQ(ask(a, &QAccessibleTextInterface::textBeforeOffset, offset, unit),
                      ask(b, &QAccessibleTextInterface::textBeforeOffset, offset, unit));
            EXPECT_EQ(ask(a, &QAccessibleTextInterface::textAfterOffset, offset, unit),
                      ask(b, &QAccessibleTextInterface::textAfterOffset, offset, unit));
        }
    }

    // Every line of b's text is read whole, to its last character.
    const QStringList lines = QString(record + record).split(QStringLiteral("\r\n"));
    for (int offset = 0; offset < count; ++offset) {
        SCOPED_TRACE(offset);
        const Answer line =
            ask(a, &QAccessibleTextInterface::textAtOffset, offset, QAccessible::ParagraphBoundary);
        EXPECT_TRUE(lines.contains(line.text)) << line.text.toStdString();
        int start = -7, end = -7;
        a->attributes(offset, &start, &end);
        EXPECT_LE(start, offset);
        EXPECT_LT(offset, end);
    }
    int start = -7, end = -7;
    a->attributes(count, &start, &end); // the end stands for the last character
    EXPECT_EQ(std::pair(start, end), std::pair(0, count));
    a->attributes(count + 1, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));
}

// A line of 3,001 characters and a short one: the box parts the long one into
// paragraphs, and a screen reader still gets 3,001 + 1 + 5 characters, each
// where the plain box has it, the line whole as a paragraph, and every
// character in a screen line of its own text.
TEST_F(BoxAccessibleTest, ReadsALongLineAsTheTextHasIt)
{
    QString longLine;
    while (longLine.size() < 3001)
        longLine += QStringLiteral("корень%1 ").arg(longLine.size());
    longLine.truncate(3001);
    show(longLine + QStringLiteral("\r\nx2=1\r\n"));
    ASSERT_EQ(ours.continuationBreaks().size(), 2);
    const int count = b->characterCount();
    ASSERT_EQ(count, 3001 + 1 + 4 + 1);
    ASSERT_EQ(a->characterCount(), count);
    EXPECT_EQ(a->text(0, count), b->text(0, count));
    EXPECT_EQ(a->text(1000, 2100), b->text(1000, 2100));

    for (int offset = 0; offset <= count; ++offset) {
        SCOPED_TRACE(offset);
        for (const auto unit : {QAccessible::CharBoundary, QAccessible::ParagraphBoundary}) {
            EXPECT_EQ(ask(a, &QAccessibleTextInterface::textAtOffset, offset, unit),
                      ask(b, &QAccessibleTextInterface::textAtOffset, offset, unit));
        }
        const Answer line =
            ask(a, &QAccessibleTextInterface::textAtOffset, offset, QAccessible::LineBoundary);
        EXPECT_LE(line.start, offset);
        EXPECT_LE(offset, line.end);
        EXPECT_EQ(line.text, b->text(line.start, line.end));
        EXPECT_FALSE(line.text.contains(u'\n'));
    }
    a->setCursorPosition(2500);
    EXPECT_EQ(a->cursorPosition(), 2500);
    EXPECT_EQ(ours.textCursor().block().text().at(ours.textCursor().positionInBlock()), longLine.at(2500));
    a->setSelection(0, 1000, 2100);
    int start = -7, end = -7;
    a->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1000, 2100));
}

// A screen reader gets of the long-line box what it gets of a plain box
// holding the same text a paragraph a line: the text with '\n' line ends,
// its lines as the screen shows them (a long one wrapped), its words and
// characters, the caret and the selection. (The log's lines never end in a
// blank; before a line separator one, the word next to it ends one place
// off.)
TEST(LongLineTextBox, GivesAScreenReaderWhatAPlainBoxGives)
{
    QString text;
    for (int line = 0; line < 70; ++line)
        text += (line % 9 == 4 ? QStringLiteral("a long line of many words, that wraps").repeated(4)
                               : QStringLiteral("line %1").arg(line))
                + QStringLiteral("\r\n");
    installLongLineBoxAccessibility(); // as the program does at start-up
    QWidget window;
    LongLineTextBox ours(&window);
    QPlainTextEdit plain(&window);
    ours.setText(text);
    plain.setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (QPlainTextEdit *box : {static_cast<QPlainTextEdit *>(&ours), &plain}) {
        box->setReadOnly(true);
        box->setGeometry(0, 0, 300, 4000);
    }
    window.resize(300, 4000);
    window.show();
    ASSERT_NE(ours.document()->blockCount(), plain.document()->blockCount());

    QAccessibleInterface *const a = QAccessible::queryAccessibleInterface(&ours);
    QAccessibleInterface *const b = QAccessible::queryAccessibleInterface(&plain);
    ASSERT_TRUE(a && b && a->textInterface() && b->textInterface());
    QAccessibleTextInterface *const at = a->textInterface();
    QAccessibleTextInterface *const bt = b->textInterface();
    EXPECT_EQ(a->role(), b->role());
    EXPECT_EQ(a->state().multiLine, b->state().multiLine);
    EXPECT_EQ(a->state().readOnly, b->state().readOnly);
    EXPECT_EQ(a->text(QAccessible::Value), b->text(QAccessible::Value));
    ASSERT_EQ(at->characterCount(), bt->characterCount());
    EXPECT_EQ(at->text(0, at->characterCount()), bt->text(0, bt->characterCount()));

    for (int offset = 0; offset <= at->characterCount(); offset += 7) {
        SCOPED_TRACE(offset);
        for (const auto type :
             {QAccessible::LineBoundary, QAccessible::WordBoundary, QAccessible::CharBoundary}) {
            int as = 0, ae = 0, bs = 0, be = 0;
            EXPECT_EQ(at->textAtOffset(offset, type, &as, &ae), bt->textAtOffset(offset, type, &bs, &be));
            EXPECT_EQ(std::pair(as, ae), std::pair(bs, be)) << "at, boundary " << type;
            EXPECT_EQ(at->textBeforeOffset(offset, type, &as, &ae),
                      bt->textBeforeOffset(offset, type, &bs, &be));
            EXPECT_EQ(std::pair(as, ae), std::pair(bs, be)) << "before, boundary " << type;
            EXPECT_EQ(at->textAfterOffset(offset, type, &as, &ae),
                      bt->textAfterOffset(offset, type, &bs, &be));
            EXPECT_EQ(std::pair(as, ae), std::pair(bs, be)) << "after, boundary " << type;
        }
        at->setCursorPosition(offset);
        bt->setCursorPosition(offset);
        EXPECT_EQ(at->cursorPosition(), bt->cursorPosition());
        at->setSelection(0, offset / 2, offset);
        bt->setSelection(0, offset / 2, offset);
        int as = 0, ae = 0, bs = 0, be = 0;
        at->selection(0, &as, &ae);
        bt->selection(0, &bs, &be);
        EXPECT_EQ(std::pair(as, ae), std::pair(bs, be));
        EXPECT_EQ(at->selectionCount(), bt->selectionCount());
    }
}

} // namespace
} // namespace zorkun::box
