// A read-only plain text box that stays fast on text with very long lines.
// The box lays out a whole paragraph at once, in time that grows with the
// square of its length when it wraps (a megabyte without a line break takes
// minutes), but lays out only the paragraphs in view. So a line longer than
// kMaxParagraph characters is held as several paragraphs; they wrap on
// screen as one line would, and copying gives the line back whole.
//
// A box given a big text leaves its document's many small blocks of heap
// behind when it goes, which the C library keeps for later use: after the
// box's window is destroyed that heap is handed back to the system.
#pragma once

#include <QPlainTextEdit>

namespace zorkun::ui {

class LongLineTextBox : public QPlainTextEdit {
public:
    static constexpr qsizetype kMaxParagraph = 1024;

    explicit LongLineTextBox(QWidget *parent = nullptr);
    ~LongLineTextBox() override;

    // Shows text (line ends CR LF, CR or LF), each line cut into paragraphs
    // of at most kMaxParagraph characters.
    void setText(const QString &text);

protected:
    // The selection as the text holds it: no line end where a long line was
    // cut into paragraphs.
    QMimeData *createMimeDataFromSelection() const override;
};

} // namespace zorkun::ui
