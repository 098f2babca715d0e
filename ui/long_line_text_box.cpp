#include "ui/long_line_text_box.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorkun::ui {

namespace {

// The user state of a paragraph that goes on the line of the one before.
constexpr int kContinuation = 1;

// Below this the heap left behind is not worth a walk through all of it.
constexpr int kReturnHeapAbove = 64 * 1024;

bool isLineEnd(QChar ch)
{
    return ch == u'\r' || ch == u'\n';
}

bool hasLongLine(QStringView text, qsizetype limit)
{
    qsizetype run = 0;
    for (const QChar ch : text) {
        run = isLineEnd(ch) ? 0 : run + 1;
        if (run > limit)
            return true;
    }
    return false;
}

} // namespace

LongLineTextBox::LongLineTextBox(QWidget *parent) : QPlainTextEdit(parent) {}

// The document goes only after this body, with the rest of the window: the
// heap is handed back once the event that destroys them is done.
LongLineTextBox::~LongLineTextBox()
{
#ifdef __GLIBC__
    if (document()->characterCount() > kReturnHeapAbove)
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ::malloc_trim(0); });
#endif
}

void LongLineTextBox::setText(const QString &text)
{
    if (!hasLongLine(text, kMaxParagraph)) {
        setPlainText(text); // no copy of a big text made of short lines
        return;
    }
    // Cut where no line end is near; the paragraphs that continue a line are
    // marked for copying.
    QString paragraphs;
    paragraphs.reserve(text.size() + text.size() / kMaxParagraph);
    QList<int> continuations; // paragraph numbers
    int paragraph = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (isLineEnd(ch)) {
            run = 0;
        } else if (run == kMaxParagraph) {
            paragraphs += u'\n';
            ++paragraph;
            continuations.append(paragraph);
            run = 0;
        }
        if (ch == u'\n' || (ch == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++paragraph;
        paragraphs += ch;
        if (!isLineEnd(ch))
            ++run;
    }
    setPlainText(paragraphs);
    for (const int number : continuations)
        document()->findBlockByNumber(number).setUserState(kContinuation);
}

QMimeData *LongLineTextBox::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QString text;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (block.position() > start && block.userState() != kContinuation)
            text += u'\n';
        const int from = qMax(start, block.position()) - block.position();
        const int to = qMin(end, block.position() + block.length() - 1) - block.position();
        text += block.text().mid(from, to - from);
    }
    auto *data = new QMimeData;
    data->setText(text);
    return data;
}

} // namespace zorkun::ui
