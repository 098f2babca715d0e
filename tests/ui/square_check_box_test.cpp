// The windows' check boxes at their design sizes (13 × 13 and 13 × 15
// pixels): the square drawn whole, all four edges, in Fusion and in the
// Windows style, at 1, 1.5 and 2 device pixels to a pixel, each edge as the
// style draws its own square; a click toggles it where it toggles a plain
// check box.
#include "ui/square_check_box.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorkun::ui {
namespace {

// The control as drawn on a screen of the given density.
QImage drawn(QWidget &control, qreal ratio)
{
    QImage image(control.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(control.palette().color(control.backgroundRole()));
    control.render(&image);
    return image;
}

// The image as text, a character a pixel: '.' the background, '#' darker,
// 'o' lighter.
std::string picture(const QImage &image, QRgb background)
{
    std::string out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            out += pixel == background ? '.' : (qGray(pixel) < qGray(background) ? '#' : 'o');
        }
        out += '\n';
    }
    return out;
}

// The style's own square, whole, at its own size, with room around it.
QImage ownSquare(const QStyle &style, QRgb background, qreal ratio)
{
    const int side = style.pixelMetric(QStyle::PM_IndicatorWidth);
    QImage image(QSize(side + 4, side + 4) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QStyleOptionButton option;
    option.rect = QRect(2, 2, side, side);
    option.state = QStyle::State_Enabled | QStyle::State_Off;
    option.palette = QApplication::palette();
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
    return image;
}

// Along the middle line from one side inwards, the first pixel that is not
// the background: the square's edge on that side, or its inside where the
// square is cut off there.
QRgb firstFrom(const QImage &image, QRgb background, QPoint step)
{
    const QRect bounds(QPoint(), image.size());
    QPoint at(step.x() > 0 ? 0 : (step.x() < 0 ? image.width() - 1 : image.width() / 2),
              step.y() > 0 ? 0 : (step.y() < 0 ? image.height() - 1 : image.height() / 2));
    while (bounds.contains(at) && image.pixel(at) == background)
        at += step;
    return bounds.contains(at) ? image.pixel(at) : background;
}

TEST(SquareCheckBox, DrawsItsSquareWholeInsideTheControl)
{
    for (const char *styleName : {"Fusion", "Windows"}) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(styleName)));
        ASSERT_TRUE(style) << styleName;
        for (const QSize size : {QSize(13, 13), QSize(13, 15)}) {
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                SquareCheckBox box(QStringLiteral("Проверка1"), nullptr);
                box.setStyle(style.get());
                box.resize(size);
                const QImage image = drawn(box, ratio);
                const QRgb background = box.palette().color(box.backgroundRole()).rgb();
                SCOPED_TRACE(testing::Message() << styleName << ' ' << size.width() << "×" << size.height()
                                                << " at " << ratio << ":\n"
                                                << picture(image, background));
                const QImage own = ownSquare(*style, background, ratio);
                // Each edge as the style draws it (within the shading a
                // smaller square may give an edge).
                for (const QPoint step : {QPoint(0, 1), QPoint(0, -1), QPoint(1, 0), QPoint(-1, 0)}) {
                    EXPECT_NEAR(qGray(firstFrom(image, background, step)),
                                qGray(firstFrom(own, background, step)), 40)
                        << "edge from " << step.x() << ',' << step.y() << "\nthe style's own square:\n"
                        << picture(own, background);
                }
                const QRect square = box.squareRect();
                EXPECT_TRUE(QRect(QPoint(), size).contains(square));
            }
        }
    }
}

// The click lands where it lands on a plain check box of the same size.
TEST(SquareCheckBox, IsClickedWhereAPlainCheckBoxIs)
{
    QWidget window;
    SquareCheckBox ours(QStringLiteral("Проверка1"), &window);
    QCheckBox plain(QStringLiteral("Проверка1"), &window);
    window.show();
    for (const QSize size : {QSize(13, 13), QSize(13, 15)}) {
        ours.resize(size);
        plain.resize(size);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const bool before = ours.isChecked();
                QTest::mouseClick(&ours, Qt::LeftButton, {}, QPoint(x, y));
                QTest::mouseClick(&plain, Qt::LeftButton, {}, QPoint(x, y));
                EXPECT_EQ(ours.isChecked(), plain.isChecked()) << x << ',' << y;
                ours.setChecked(before);
                plain.setChecked(before);
            }
        }
    }
}

} // namespace
} // namespace zorkun::ui
