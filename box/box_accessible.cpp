#include "box/box_accessible.h"

#include "box/long_line_text_box.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <algorithm>
#include <mutex>

namespace zorkun::box {

namespace {

QString asLines(QString text)
{
    for (QChar &ch : text)
        if (ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = u'\n';
    return text;
}

// How Qt's own text boxes find the unit before and after an offset: from Qt
// 6.10 they step a character at a time to the next unit that ends before it
// (starts after it), with none past either end of the text; before, they take
// the unit at the character before the unit's start (at its end), which is
// the first unit again before the first.
constexpr bool kStepsToTheNextUnit = QT_VERSION >= QT_VERSION_CHECK(6, 10, 0);

// A unit of the text (a character, word, line, ...): its offsets.
struct Unit {
    int start;
    int end;
};

class BoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BoxAccessible(LongLineTextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                               : QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? box()->toPlainText() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        s.multiLine = true;
        s.readOnly = box()->isReadOnly();
        return s;
    }

    // The selection.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        const QTextCursor cursor = box()->textCursor();
        if (index == 0 && cursor.hasSelection()) {
            *start = box()->textOffset(cursor.selectionStart());
            *end = box()->textOffset(cursor.selectionEnd());
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index != 0)
            return;
        QTextCursor cursor = box()->textCursor();
        cursor.clearSelection();
        box()->setTextCursor(cursor);
    }
    void setSelection(int index, int start, int end) override
    {
        if (index != 0)
            return;
        box()->setTextCursor(cursorAt(start, end));
    }

    // The caret.
    int cursorPosition() const override { return box()->textOffset(box()->textCursor().position()); }
    void setCursorPosition(int position) override { box()->setTextCursor(cursorAt(position)); }

    // The text, in the text's own offsets: no break where a long line was
    // cut into paragraphs, '\n' at each of the text's line ends.
    QString text(int start, int end) const override
    {
        const QTextCursor range = cursorAt(start, end);
        const int from = range.selectionStart();
        const int to = range.selectionEnd();
        QString text = range.selectedText();
        const QList<int> &breaks = box()->continuationBreaks();
        auto cut = std::lower_bound(breaks.cbegin(), breaks.cend(), to);
        while (cut != breaks.cbegin() && *(cut - 1) >= from)
            text.remove(*--cut - from, 1); // from the back, so the earlier ones stay in place
        return asLines(std::move(text));
    }
    int characterCount() const override { return box()->textLength(); }

    // Units as a plain box gives them: lines as the screen shows them, words
    // and characters as Qt's text cursor moves, sentences and paragraphs
    // within the text's own lines. An offset out of the text's range stands
    // for the caret.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return answer(unitAt(caretOr(offset), type), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override
    {
        Unit unit = unitAt(caretOr(offset), type);
        if constexpr (kStepsToTheNextUnit) {
            // Back a character at a time from the unit's start to the first
            // unit that ends at or before the offset; none before the first.
            for (int from = unit.start; unit.end > offset;) {
                if (--from < 0)
                    return none(start, end);
                unit = unitAt(from, type);
            }
            return answer(unit, start, end);
        }
        // The unit at the character before the unit's start; before the
        // first unit, the first one again.
        return answer(unit.start > 0 ? unitAt(unit.start - 1, type) : unit, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override
    {
        Unit unit = unitAt(caretOr(offset), type);
        if constexpr (kStepsToTheNextUnit) {
            // On a character at a time past the unit's end to the first unit
            // that starts after the offset; none after the last.
            for (int from = unit.end; unit.start <= offset;) {
                if (++from > characterCount())
                    return none(start, end);
                unit = unitAt(from, type);
            }
            return answer(unit, start, end);
        }
        // The unit at the unit's end.
        return answer(unitAt(unit.end, type), start, end);
    }

    // Where a character is on screen.
    QRect characterRect(int offset) const override
    {
        const QRect caret = box()->cursorRect(cursorAt(offset));
        const QRect next = box()->cursorRect(cursorAt(qMin(offset + 1, characterCount())));
        const int width = next.top() == caret.top() ? qMax(1, next.left() - caret.left()) : 1;
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->textOffset(
            box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position());
    }
    void scrollToSubstring(int start, int end) override
    {
        const QTextCursor keep = box()->textCursor();
        box()->setTextCursor(cursorAt(end));
        box()->ensureCursorVisible();
        box()->setTextCursor(cursorAt(start));
        box()->ensureCursorVisible();
        box()->setTextCursor(keep);
    }
    // The text has one look throughout: one run over all of it, for every
    // offset in it (-1 and the end stand for the last character, -2 for the
    // caret, as in Qt's boxes).
    QString attributes(int offset, int *start, int *end) const override
    {
        const int count = characterCount();
        if (offset == -2)
            offset = cursorPosition();
        if (offset == -1 || offset == count)
            offset = count - 1;
        if (offset < 0 || offset > count) {
            *start = *end = -1;
            return {};
        }
        *start = 0;
        *end = count;
        return {};
    }

private:
    LongLineTextBox *box() const { return static_cast<LongLineTextBox *>(widget()); }

    static QString none(int *start, int *end)
    {
        *start = *end = -1;
        return {};
    }

    QString answer(Unit unit, int *start, int *end) const
    {
        *start = unit.start;
        *end = unit.end;
        return text(unit.start, unit.end);
    }

    int caretOr(int offset) const
    {
        return offset >= 0 && offset <= characterCount() ? offset : cursorPosition();
    }

    Unit unitAt(int offset, QAccessible::TextBoundaryType type) const
    {
        if (type == QAccessible::ParagraphBoundary)
            return lineAt(offset);
        if (type == QAccessible::SentenceBoundary)
            return sentenceAt(offset);
        if (type == QAccessible::WordBoundary)
            return wordAt(offset);
        const auto [start, end] = QAccessible::qAccessibleTextBoundaryHelper(cursorAt(offset), type);
        return {box()->textOffset(start), box()->textOffset(end)};
    }

    // The text's own line around offset, without its line end: what a plain
    // box holds as a paragraph. A document paragraph holds several lines, and
    // a long line goes on over several paragraphs.
    Unit lineAt(int offset) const
    {
        const QTextDocument *doc = box()->document();
        const int position = box()->documentPosition(offset);
        QTextBlock block = doc->findBlock(position);
        int start = block.position();
        for (QTextBlock at = block;; at = at.previous()) {
            const QString text = at.text();
            const int from = at == block ? position - at.position() : int(text.size());
            const qsizetype separator = from > 0 ? text.lastIndexOf(QChar::LineSeparator, from - 1) : -1;
            if (separator >= 0) {
                start = at.position() + int(separator) + 1;
                break;
            }
            start = at.position();
            if (!LongLineTextBox::continuesLine(at))
                break;
        }
        int end = position;
        for (QTextBlock at = block;; at = at.next()) {
            const QString text = at.text();
            const int from = at == block ? position - at.position() : 0;
            const qsizetype separator = text.indexOf(QChar::LineSeparator, from);
            if (separator >= 0) {
                end = at.position() + int(separator);
                break;
            }
            end = at.position() + int(text.size());
            if (!at.next().isValid() || !LongLineTextBox::continuesLine(at.next()))
                break;
        }
        return {box()->textOffset(start), box()->textOffset(end)};
    }

    // The sentence around offset within its line, found as Qt's boxes find
    // it within their paragraph.
    Unit sentenceAt(int offset) const
    {
        const Unit line = lineAt(offset);
        const QString text = this->text(line.start, line.end);
        const int within = offset - line.start;
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence, text);
        finder.setPosition(within);
        qsizetype previous = within;
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            previous = finder.toPreviousBoundary();
        const qsizetype next = finder.toNextBoundary();
        Unit unit = line;
        if (next != -1)
            unit.end = line.start + int(next);
        if (previous != -1)
            unit.start = line.start + int(previous);
        return unit;
    }

    // The word around offset, found in its line alone as a plain box finds
    // it in its paragraph: the cursor's word moves take a line separator for
    // a blank, where the end of a paragraph ends every word.
    Unit wordAt(int offset) const
    {
        const Unit line = lineAt(offset);
        QTextDocument alone(text(line.start, line.end));
        QTextCursor cursor(&alone);
        cursor.setPosition(offset - line.start);
        const auto [start, end] =
            QAccessible::qAccessibleTextBoundaryHelper(cursor, QAccessible::WordBoundary);
        return {line.start + start, line.start + end};
    }

    // A cursor at the text's offset (and its selection up to anchorEnd),
    // held within the text.
    QTextCursor cursorAt(int position, int anchorEnd = -1) const
    {
        QTextCursor cursor(box()->document());
        const int last = characterCount();
        cursor.setPosition(box()->documentPosition(qBound(0, position, last)));
        if (anchorEnd >= 0)
            cursor.setPosition(box()->documentPosition(qBound(0, anchorEnd, last)), QTextCursor::KeepAnchor);
        return cursor;
    }
};

QAccessibleInterface *boxFactory(const QString &, QObject *object)
{
    auto *box = dynamic_cast<LongLineTextBox *>(object);
    return box ? new BoxAccessible(box) : nullptr;
}

} // namespace

void installLongLineBoxAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(boxFactory); });
}

} // namespace zorkun::box
