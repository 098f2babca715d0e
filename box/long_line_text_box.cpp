#include "box/long_line_text_box.h"

#include <QMimeData>
#include <QTextBlock>
#include <algorithm>

namespace zorkun::box {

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
    QTextCursor end(doc);
    ParagraphLayout layout(length);
    BoxParagraphs paragraphs;
    end.beginEditBlock();
    for (qsizetype at = 0; at < length; at += kPiece) {
        paragraphs.text.clear();
        lay(layout, at, qMin(kPiece, length - at), paragraphs);
        end.insertText(paragraphs.text);
    }
    end.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    m_breaks.clear();
    for (const int number : paragraphs.continuations) {
        QTextBlock block = doc->findBlockByNumber(number);
        block.setUserState(kContinuation);
        m_breaks.append(block.position() - 1);
    }
    // The caret went along to the end; moved back, it has the last paragraph
    // laid out, which the box lays out before it is first drawn anyway.
    moveCursor(QTextCursor::Start);
}

int LongLineTextBox::documentPosition(int textOffset) const
{
    // The k-th break (from 0) stands before the character of text offset
    // m_breaks[k] - k; count the breaks at or before textOffset.
    qsizetype low = 0;
    qsizetype high = m_breaks.size();
    while (low < high) {
        const qsizetype middle = (low + high) / 2;
        if (m_breaks[middle] - middle <= textOffset)
            low = middle + 1;
        else
            high = middle;
    }
    return textOffset + int(low);
}

int LongLineTextBox::textOffset(int documentPosition) const
{
    const auto before = std::upper_bound(m_breaks.cbegin(), m_breaks.cend(), documentPosition - 1);
    return documentPosition - int(before - m_breaks.cbegin());
}

bool LongLineTextBox::continuesLine(const QTextBlock &block)
{
    return block.userState() == kContinuation;
}

int LongLineTextBox::textLength() const
{
    return document()->characterCount() - 1 - int(m_breaks.size());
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
                     block.position() > start && !continuesLine(block));
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

} // namespace zorkun::box
