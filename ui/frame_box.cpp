#include "ui/frame_box.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace zorkun::ui {

namespace {

constexpr int kCaptionLeft = 8; // pixels from the frame's left edge
constexpr int kCaptionGap = 2;  // the line stops this far either side of the caption

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

QRect FrameBox::captionRect() const
{
    const QFontMetrics metrics(font());
    return {QPoint(kCaptionLeft, 0), metrics.size(Qt::TextShowMnemonic, title())};
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect caption = captionRect();
    // Etched, in the palette's shadow and light colours: a Windows group box.
    // (Styles draw their own group-box frame below the caption, not through it.)
    const QRect line = rect().adjusted(0, caption.height() / 2, 0, 0);
    painter.save();
    if (!title().isEmpty())
        painter.setClipRegion(QRegion(rect()).subtracted(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0)));
    qDrawShadeRect(&painter, line, palette(), true, 1, 0);
    painter.restore();
    style()->drawItemText(&painter, caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), foregroundRole());
}

} // namespace zorkun::ui
