// A read-only plain text box that stays fast on big texts and on text with
// very long lines, where Qt's (6.4) QPlainTextEdit holding a paragraph a
// line is slow: it holds the text in few paragraphs of many lines, and a
// very long line in several paragraphs (box/box_paragraphs.h). It shows and
// moves the caret over them as over the text's own lines, and copying gives
// the text back with every line end as '\n' and every long line whole.
#pragma once

#include "box/box_paragraphs.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>

namespace zorkun::box {

class LongLineTextBox : public QPlainTextEdit {
public:
    explicit LongLineTextBox(QWidget *parent = nullptr);

    // Shows text (line ends CR LF, CR or LF).
    void setText(QStringView text);
    // The same for a text in a single-byte code page, decoded a piece at a
    // time as it goes in: a big text is never held whole as a QString.
    void setText(QByteArrayView bytes, const ByteCharacters &characters);

    // The text's own offsets and the document's positions: each paragraph
    // that continues a long line adds a paragraph break the text does not
    // have. The break's position maps to the offset of the character after
    // it.
    [[nodiscard]] int documentPosition(int textOffset) const;
    [[nodiscard]] int textOffset(int documentPosition) const;
    // The text's length: the document's characters without those breaks.
    [[nodiscard]] int textLength() const;
    // Whether a paragraph of the document goes on with the line of the one
    // before it.
    [[nodiscard]] static bool continuesLine(const QTextBlock &block);
    // The document positions of those breaks, in order.
    [[nodiscard]] const QList<int> &continuationBreaks() const { return m_breaks; }

private:
    // Lays out a text of length characters into the document a piece at a
    // time: lay(layout, at, count, out) lays out count characters from at.
    using PieceLayout =
        std::function<void(ParagraphLayout &, qsizetype at, qsizetype count, BoxParagraphs &)>;
    void fill(qsizetype length, const PieceLayout &lay);

    QList<int> m_breaks; // document positions of the breaks inside long lines

protected:
    // The selection as the text holds it: no line end where a long line was
    // cut into paragraphs, '\n' for each of the text's own.
    QMimeData *createMimeDataFromSelection() const override;
};

} // namespace zorkun::box
