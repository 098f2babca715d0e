/*
 * Gives screen readers the text, caret, selection and on-screen lines of a LongLineTextBox. Once
 * installLongLineBoxAccessibility() has run, Qt asks boxFactory for an interface and gets a
 * BoxAccessible for such a box. That object keeps no copy of the text or the selection: it works
 * on the box's document through text cursors, many of them from cursorAt(), which brings offsets
 * into range. Positions count document characters, and text cut from the document passes through
 * asLines().
 */
#include "ui/box_accessible.h"

#include "ui/long_line_text_box.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <mutex>
#include <tuple>

namespace zorkun::ui {

namespace {

// A cursor's selected text marks line and paragraph ends with U+2028 and U+2029. Each is replaced
// by one line feed, so the length, and with it the offsets a reader counts, stays the same.
QString asLines(QString text)
{
    for (QChar &ch : text)
        if (ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator)
            ch = u'\n';
    return text;
}

class BoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit BoxAccessible(LongLineTextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the text interface lies at its own address inside the object, and
        // a void pointer can't be adjusted later, so the cast has to be made here.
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
            *start = cursor.selectionStart();
            *end = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    // The box has one selection at most, with index 0, so adding one replaces what was selected.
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
    int cursorPosition() const override { return box()->textCursor().position(); }
    void setCursorPosition(int position) override { box()->setTextCursor(cursorAt(position)); }

    // The text.
    QString text(int start, int end) const override { return asLines(cursorAt(start, end).selectedText()); }
    // Qt counts the end of the last paragraph as a character: "abc" counts 4, and this gives 3.
    int characterCount() const override { return box()->document()->characterCount() - 1; }

    // Lines as the screen shows them, words and characters: the units of
    // Qt's text boxes. Before and after: the unit that ends where the one at
    // the offset starts, and the one that starts where it ends.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return unitAt(offset, type, start, end);
    }
    // From Qt 6.11 on, Qt's boxes give the last unit that ends at or before
    // the offset and the first that starts after it, or none (-1, -1).
    static constexpr bool kUnitsBeyondTheOffset = QT_VERSION >= QT_VERSION_CHECK(6, 11, 0);
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override
    {
        if constexpr (kUnitsBeyondTheOffset)
            return unitBeyond(offset, type, start, end, QTextCursor::PreviousCharacter);
        // The first call is made for the start it writes: in single characters, offset 3 gives 3
        // to 4, and the second call at 2 gives 2 to 3.
        unitAt(offset, type, start, end);
        return unitAt(*start - 1, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override
    {
        if constexpr (kUnitsBeyondTheOffset)
            return unitBeyond(offset, type, start, end, QTextCursor::NextCharacter);
        unitAt(offset, type, start, end);
        return unitAt(*end, type, start, end);
    }

    // Where a character is on screen.
    QRect characterRect(int offset) const override
    {
        const QRect caret = box()->cursorRect(cursorAt(offset));
        const QRect next = box()->cursorRect(cursorAt(qMin(offset + 1, characterCount())));
        // The width runs to the next caret position: 10 and 17 give 7. Where that position is on
        // another line, or at the end of the text, it is 1.
        const int width = next.top() == caret.top() ? qMax(1, next.left() - caret.left()) : 1;
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(box()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int end) override
    {
        // Scrolling works by moving the box's real caret, so the user's caret and selection are
        // kept and put back. The start comes last, so it wins where the box can't show both ends.
        const QTextCursor keep = box()->textCursor();
        box()->setTextCursor(cursorAt(end));
        box()->ensureCursorVisible();
        box()->setTextCursor(cursorAt(start));
        box()->ensureCursorVisible();
        box()->setTextCursor(keep);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    LongLineTextBox *box() const { return static_cast<LongLineTextBox *>(widget()); }

    QString unitAt(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const
    {
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(offset);
        std::tie(*start, *end) = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
        return text(*start, *end);
    }

    QString unitBeyond(int offset, QAccessible::TextBoundaryType type, int *start, int *end,
                       QTextCursor::MoveOperation step) const
    {
        const bool back = step == QTextCursor::PreviousCharacter;
        QTextCursor cursor = box()->textCursor();
        cursor.setPosition(offset);
        auto unit = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
        // Going back from offset 3 in single characters: the unit 3 to 4 ends after 3, so the
        // cursor goes to 3 and steps to 2, whose unit 2 to 3 ends at the offset and is taken.
        const auto beyond = [&] { return back ? unit.second <= offset : unit.first > offset; };
        if (!beyond())
            cursor.setPosition(back ? unit.first : unit.second);
        while (!beyond()) {
            if (!cursor.movePosition(step)) {
                *start = *end = -1;
                return {};
            }
            unit = QAccessible::qAccessibleTextBoundaryHelper(cursor, type);
        }
        std::tie(*start, *end) = unit;
        return text(*start, *end);
    }

    QTextCursor cursorAt(int position, int anchorEnd = -1) const
    {
        QTextCursor cursor(box()->document());
        const int last = characterCount();
        // Both ends are clamped: in a text of 5 characters, 2 and 99 select 2 to 5, with the caret
        // at 5. A negative anchorEnd selects nothing.
        cursor.setPosition(qBound(0, position, last));
        if (anchorEnd >= 0)
            cursor.setPosition(qBound(0, anchorEnd, last), QTextCursor::KeepAnchor);
        return cursor;
    }
};

QAccessibleInterface *boxFactory(const QString &, QObject *object)
{
    // Qt offers the factory other objects too; null leaves them to the next factory.
    auto *box = dynamic_cast<LongLineTextBox *>(object);
    return box ? new BoxAccessible(box) : nullptr;
}

} // namespace

void installLongLineBoxAccessibility()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(boxFactory); });
}

} // namespace zorkun::ui
