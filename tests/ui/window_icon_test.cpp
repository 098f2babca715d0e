// The icon's window sizes are the shipped PNGs' pixels exactly, at every size
// a window lists.
#include "ui/pictures.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace zorkun::ui {
namespace {

TEST(WindowIcon, ListsTheShippedPngs)
{
    for (int size : windowIconSizes()) {
        SCOPED_TRACE(size);
        const QImage png = QImage(QStringLiteral(":/icons/zorkun-%1.png").arg(size))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(png.size(), QSize(size, size));
        const QImage shown = programIcon()
                                 .pixmap(QSize(size, size), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(shown == png);
    }
}

} // namespace
} // namespace zorkun::ui
