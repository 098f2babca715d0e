#include "ui/long_line_text_box.h"

#include <QMimeData>
#include <QTextBlock>

namespace zorkun::ui {

namespace {

// The user state of a paragraph that goes on the line of the one before.
constexpr int kContinuation = 1;

// How much of a text goes into the document at once.
constexpr qsizetype kPiece = qsizetype{64} * 1024;

} // namespace

LongLineTextBox::LongLineTextBox(QWidget *parent) : QPlainTextEdit(parent) {}

void LongLineTextBox::setText(QStringView text)
{
    fill(text.size(), [text](ParagraphLayout &layout, qsizetype at, qsizetype count, BoxParagraphs &out) {
        layout.add(text.sliced(at, count), out);
    });
}

void LongLineTextBox::setText(QByteArrayView bytes, const ByteCharacters &characters)
{
    fill(bytes.size(),
         [bytes, &characters](ParagraphLayout &layout, qsizetype at, qsizetype count, BoxParagraphs &out) {
             layout.add(bytes.sliced(at, count), characters, out);
         });
}

// Into the document a piece at a time, as one edit: a big text is never
// held twice over, and is laid out once.
void LongLineTextBox::fill(qsizetype length, const PieceLayout &lay)
{
    setPlainText(QString());
    QTextDocument *const doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    // The box's own caret stays at the start while the text goes in: moved
    // back from the end, it would have the paragraphs there laid out.
    QTextCursor caret = textCursor();
    caret.setKeepPositionOnInsert(true);
    setTextCursor(caret);
    QTextCursor end(doc);
    end.beginEditBlock();
    ParagraphLayout layout(length);
    BoxParagraphs paragraphs;
    for (qsizetype at = 0; at < length; at += kPiece) {
        paragraphs.text.clear();
        lay(layout, at, qMin(kPiece, length - at), paragraphs);
        end.insertText(paragraphs.text);
    }
    end.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    for (const int number : paragraphs.continuations)
        doc->findBlockByNumber(number).setUserState(kContinuation);
    // Only the caret's position stayed; its anchor went along with the text,
    // which would show all of it selected.
    caret = textCursor();
    caret.setKeepPositionOnInsert(false);
    caret.clearSelection();
    setTextCursor(caret);
}

QMimeData *LongLineTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString text;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        const int from = qMax(start, block.position()) - block.position();
        const int to = qMin(end, block.position() + block.length() - 1) - block.position();
        giveBackPart(text, QStringView(block.text()).sliced(from, qMax(0, to - from)),
                     block.position() > start && block.userState() != kContinuation);
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

} // namespace zorkun::ui
