// A read-only plain text box that stays fast on big texts and on text with
// very long lines: it holds the text in few paragraphs of many lines, and a
// very long line in several paragraphs (ui/box_paragraphs.h). It shows and
// moves the caret over them as over the text's own lines, and copying gives
// the text back with every line end as '\n' and every long line whole.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace zorkun::ui {

class LongLineTextBox : public QPlainTextEdit {
public:
    explicit LongLineTextBox(QWidget *parent = nullptr);

    // Shows text (line ends CR LF, CR or LF).
    void setText(QStringView text);
    // The same for a text of length characters that piece() gives a part at
    // a time (count characters from at): a big text need never be held
    // whole as a QString.
    using TextPiece = std::function<QString(qsizetype at, qsizetype count)>;
    void setText(qsizetype length, const TextPiece &piece);

protected:
    // The selection as the text holds it: no line end where a long line was
    // cut into paragraphs, '\n' for each of the text's own.
    QMimeData *createMimeDataFromSelection() const override;
};

} // namespace zorkun::ui
