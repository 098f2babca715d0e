// The pictures and the program icon on a screen of twice the pixel density:
// this test runs with QT_SCALE_FACTOR=2. The frames are the ones drawn at
// twice the pixels, in the logical size of the plain ones; the icon is the
// drawn PNG at each shipped size and the SVG at any other.
#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/main_window_for1.h"
#include "support/program_run.h"
#include "ui/pictures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;

QImage rgb(const QPixmap &picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}
QImage rgb(const QString &resource)
{
    return QImage(resource).convertToFormat(QImage::Format_RGB32);
}
// With transparency: as a pixmap keeps it.
QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(HighDensity, RunsAtScaleTwo)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is set for this test";
}

TEST(HighDensity, FramesAreChosenByTheDevicePixelRatio)
{
    struct Case {
        const char16_t *path;
        qreal ratio;
        const char16_t *file; // the file whose pixels it holds
        QSize logical;
    };
    const Case cases[] = {
        {u":/pictures/floppy_red.jpg", 1, u":/pictures/floppy_red.jpg", {32, 32}},
        {u":/pictures/floppy_red.jpg", 1.25, u":/pictures/floppy_red@2x.jpg", {32, 32}},
        {u":/pictures/floppy_black.jpg", 2, u":/pictures/floppy_black@2x.jpg", {32, 32}},
        {u":/pictures/tiger_roar.jpg", 3, u":/pictures/tiger_roar@2x.jpg", {64, 64}},
        {u":/pictures/tiger_calm.jpg", 2, u":/pictures/tiger_calm@2x.jpg", {64, 64}},
        // No @2x file: the plain picture, left to be scaled.
        {u":/icons/zorkun-48.png", 2, u":/icons/zorkun-48.png", {48, 48}},
    };
    for (const Case &c : cases) {
        const QString path = QString::fromUtf16(c.path);
        SCOPED_TRACE(path.toStdString() + " at " + std::to_string(c.ratio));
        const QPixmap picture = ui::compiledPicture(path, c.ratio);
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), c.logical);
        EXPECT_EQ(rgb(picture), rgb(QString::fromUtf16(c.file)));
    }
}

TEST(HighDensity, TheIconIsDrawnForEverySizeItShipsInAndScalesFromItsSvg)
{
    const QIcon icon = ui::programIcon();
    QList<QSize> listed;
    for (const int size : ui::windowIconSizes())
        listed << QSize(size, size);
    EXPECT_EQ(icon.availableSizes(), listed) << "what a window hands to the window manager";

    for (const int size : ui::programIconSizes()) {
        SCOPED_TRACE(size);
        const QPixmap drawn = icon.pixmap(QSize(size, size), 1.0);
        EXPECT_EQ(argb(drawn.toImage()), argb(QImage(u":/icons/zorkun-%1.png"_s.arg(size))));
    }
    // A size between the shipped ones, and twice the largest, come from the
    // SVG, not from a shipped picture scaled.
    const QIcon svg(u":/icons/zorkun.svg"_s);
    ASSERT_FALSE(svg.isNull()) << "Qt's SVG icon plugin (libqt6svg6 on Debian 12, qt6-svg-plugins later)";
    for (const int size : {40, 512}) {
        SCOPED_TRACE(size);
        const QImage shown = icon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(shown.size(), QSize(size, size));
        EXPECT_EQ(argb(shown), argb(svg.pixmap(QSize(size, size), 1.0).toImage()));
    }
    // Drawn for this screen: a 24-pixel icon is the 48-pixel picture.
    const QPixmap onScreen = icon.pixmap(24);
    EXPECT_EQ(onScreen.devicePixelRatio(), 2.0);
    EXPECT_EQ(argb(onScreen.toImage()), argb(QImage(u":/icons/zorkun-48.png"_s)));
}

class HighDensityWindows : public test::ProgramTest {};

// Each window decodes its two frames once, at double density, and shows them
// in the design's logical size; the steps only move the decoded pictures.
TEST_F(HighDensityWindows, FramesAreDenseAtTheirLogicalSizeAndOnlyMoveBetweenHolders)
{
    main().Show();
    main().SkinButton3_Click();
    main().abo_Click();
    b &detail = *program().detailWindow();
    a &about = *program().aboutWindow();

    struct Rotation {
        const char *window;
        QLabel *i, *holder1, *holder2;
        const char16_t *first, *second;
        QSize logical;
        std::function<void()> tick;
    };
    const Rotation rotations[] = {
        {"b",
         detail.i,
         detail.Рисунок1,
         detail.Рисунок2,
         u":/pictures/floppy_red@2x.jpg",
         u":/pictures/floppy_black@2x.jpg",
         {32, 32},
         [&] { detail.Часы1_Timer(); }},
        {"a",
         about.i,
         about.Рисунок1,
         about.Рисунок2,
         u":/pictures/tiger_roar@2x.jpg",
         u":/pictures/tiger_calm@2x.jpg",
         {64, 64},
         [&] { about.Часы1_Timer(); }},
    };
    for (const Rotation &r : rotations) {
        SCOPED_TRACE(r.window);
        const QPixmap first = r.holder1->pixmap();
        const QPixmap second = r.holder2->pixmap();
        EXPECT_EQ(first.devicePixelRatio(), 2.0);
        EXPECT_EQ(first.deviceIndependentSize().toSize(), r.logical);
        EXPECT_EQ(rgb(first), rgb(QString::fromUtf16(r.first)));
        EXPECT_EQ(rgb(second), rgb(QString::fromUtf16(r.second)));
        EXPECT_EQ(r.i->pixmap().cacheKey(), first.cacheKey());
        // Drawn pixel for pixel: the image's top-left corner at this density
        // is the dense picture itself.
        const QImage drawn = r.i->grab().toImage();
        EXPECT_EQ(drawn.copy(QRect(QPoint(0, 0), first.size())).convertToFormat(QImage::Format_RGB32),
                  rgb(first));
        for (int tick = 0; tick < 3; ++tick)
            r.tick();
        EXPECT_EQ(r.i->pixmap().cacheKey(), first.cacheKey());
        EXPECT_EQ(r.holder1->pixmap().cacheKey(), second.cacheKey());
        EXPECT_EQ(r.holder2->pixmap().cacheKey(), first.cacheKey());
    }
    for (const WindowObject *w : std::initializer_list<const WindowObject *>{&main(), &detail, &about})
        EXPECT_EQ(w->window()->windowIcon().availableSizes().size(), ui::windowIconSizes().size());
}

} // namespace
} // namespace zorkun
