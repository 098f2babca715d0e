#include "ui/long_line_text_box.h"

#include "ui/box_paragraphs.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QTextBlock>
#include <QTimer>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorkun::ui {

namespace {

// The user state of a paragraph that goes on the line of the one before.
constexpr int kContinuation = 1;

// Below this the heap left behind is not worth a walk through all of it.
constexpr int kReturnHeapAbove = 64 * 1024;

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

void LongLineTextBox::setText(QStringView text)
{
    BoxParagraphs paragraphs = layOutParagraphs(text);
    setPlainText(std::exchange(paragraphs.text, {}));
    for (const int number : paragraphs.continuations)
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
