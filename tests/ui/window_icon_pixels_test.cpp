// The icon's window sizes, decoded at build time, are the shipped PNGs'
// pixels exactly (premultiplied, as a pixmap holds them), at every size a
// window lists and in its order; a pixmap of them shares them.
#include "ui/pictures.h"
#include "ui/window_icon_pixels.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace zorkun::ui {
namespace {

TEST(WindowIconPixels, AreTheShippedPngsDecoded)
{
    QList<int> sizes;
    for (const IconPixels &pixels : windowIconPixels()) {
        SCOPED_TRACE(pixels.size);
        sizes << pixels.size;
        const QImage png = QImage(QStringLiteral(":/icons/zorkun-%1.png").arg(pixels.size))
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(png.size(), QSize(pixels.size, pixels.size));
        const QImage compiled(reinterpret_cast<const uchar *>(pixels.argb), pixels.size, pixels.size,
                              qsizetype{pixels.size} * 4, QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(compiled == png);
        const QPixmap shown = programIcon().pixmap(QSize(pixels.size, pixels.size), 1.0);
        EXPECT_EQ(shown.toImage().constBits(), compiled.constBits()) << "a copy of the pixels on the heap";
    }
    EXPECT_EQ(sizes, windowIconSizes());
}

} // namespace
} // namespace zorkun::ui
