#include "ui/design.h"

#include "ui/screen_reader.h"

#include <QPainter>
#include <QStyle>

namespace zorkun::ui {

namespace {

// QLabel's own word wrap breaks wherever Unicode allows a break, after a
// hyphen too, which splits a formula like "X(1,2)=-b" at its minus sign.
// This label paints its text (text only, no picture) in the lines of
// blankWrappedLines() instead. A text of blanks alone draws no ink, and is
// not drawn: its face is then not even loaded (the clock's, until it shows
// the time).
class PlainLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QFont &face = font();
        if (text().trimmed().isEmpty() && !face.underline() && !face.strikeOut() && !face.overline())
            return;
        QPainter painter(this);
        const QRect area = contentsRect();
        painter.setClipRect(area);
        const QFontMetrics metrics(font());
        QRect line(area.left(), area.top(), area.width(), metrics.height());
        for (const QString &text : blankWrappedLines(this->text(), metrics, area.width())) {
            if (line.top() >= area.bottom())
                break;
            style()->drawItemText(&painter, line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                                  palette(), isEnabled(), text, foregroundRole());
            line.translate(0, metrics.lineSpacing());
        }
    }
};

} // namespace

QStringList blankWrappedLines(const QString &text, const QFontMetrics &metrics, int width)
{
    QStringList lines;
    for (const QString &paragraph : text.split(u'\n')) {
        const qsizetype n = paragraph.size();
        const auto skipBlanks = [&](qsizetype k) {
            while (k < n && paragraph[k] == u' ')
                ++k;
            return k;
        };
        const auto wordEnd = [&](qsizetype k) {
            while (k < n && paragraph[k] != u' ')
                ++k;
            return k;
        };
        qsizetype start = 0; // the first line keeps the leading blanks
        do {
            // The first word whatever its width, then word after word while
            // the line, blanks between included, still fits.
            qsizetype end = wordEnd(skipBlanks(start));
            while (skipBlanks(end) < n) {
                const qsizetype next = wordEnd(skipBlanks(end));
                if (metrics.horizontalAdvance(paragraph.mid(start, next - start)) > width)
                    break;
                end = next;
            }
            lines.append(paragraph.mid(start, end - start));
            start = skipBlanks(end);
        } while (start < n);
    }
    return lines;
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QString &text, QRect geometry)
{
    auto *label = place(new PlainLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    return label;
}

void setBoxText(QLineEdit *box, const QString &text)
{
    box->setText(text);
    box->setCursorPosition(0);
}

QFrame *rectangleShape(QWidget *parent, const QString &name, QRect geometry)
{
    auto *shape = place(new QFrame(parent), name, geometry);
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(1);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromScreenReader(shape); // a decoration, no object of its own
    return shape;
}

} // namespace zorkun::ui
