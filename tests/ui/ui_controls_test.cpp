// The shared controls: twips to pixels, system colours from the palette, the
// skinned button's access key, the plain label's line breaks and the picture
// rotation's frames.
#include "ui/design.h"
#include "ui/picture_rotation.h"
#include "ui/skin_controls.h"
#include "ui/system_colors.h"
#include "ui/twips.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zorkun::ui {
namespace {

TEST(Twips, FifteenTwipsMakeOnePixelRoundedToNearest)
{
    static_assert(twips(1635) == 109 && twips(1920) == 128);
    static_assert(twips(4950) == 330 && twips(3270) == 218);
    static_assert(twips(350) == 23 && twips(1250) == 83 && twips(2925) == 195);
    static_assert(twipsRect(120, 240, 5175, 2415) == QRect(8, 16, 345, 161));
}

TEST(SystemColors, FollowTheDesktopPalette)
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    palette.setColor(QPalette::Window, QColor(4, 5, 6));
    palette.setColor(QPalette::WindowText, QColor(7, 8, 9));
    QApplication::setPalette(palette);

    EXPECT_EQ(systemColor(kActiveBorder), QColor(1, 2, 3));
    EXPECT_EQ(systemColor(kMenu), QColor(4, 5, 6));
    EXPECT_EQ(systemColor(kWindowText), QColor(7, 8, 9));
    QWidget widget;
    setSystemBackground(&widget, kActiveBorder);
    EXPECT_TRUE(widget.autoFillBackground());
    EXPECT_EQ(widget.palette().color(QPalette::Window), QColor(1, 2, 3));

    QApplication::setPalette(saved);
}

TEST(SkinButton, AmpersandMakesAnAccessKey)
{
    QWidget window;
    auto *button = new SkinButton(&window, QStringLiteral("SkinButton1"), QStringLiteral("О&чистить"),
                                  QFont(QStringLiteral("Times New Roman"), 9), QRect(0, 0, 65, 25));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::sendKeyEvent(QTest::Click, &window, static_cast<Qt::Key>(u'Ч'), QStringLiteral("ч"),
                        Qt::AltModifier);
    // The access key presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(clicked.count() == 1 || clicked.wait(5000));
    EXPECT_EQ(button->objectName(), QStringLiteral("SkinButton1"));
}

TEST(PictureRotation, FirstFrameShowsForTwoIntervalsThenTheFramesAlternate)
{
    QWidget window;
    QPixmap red(32, 32), black(32, 32);
    red.fill(Qt::red);
    black.fill(Qt::black);
    QLabel *i = pictureImage(&window, QStringLiteral("i"), QRect(0, 0, 25, 33), QStringLiteral("Дискета"));
    QLabel *holder1 = pictureHolder(&window, QStringLiteral("Рисунок1"), QRect(), red);
    QLabel *holder2 = pictureHolder(&window, QStringLiteral("Рисунок2"), QRect(), black);
    PictureRotation rotation(i, holder1, holder2);

    const auto shows = [](QLabel *label) { return label->pixmap().cacheKey(); };
    rotation.load();
    EXPECT_EQ(shows(i), red.cacheKey());
    EXPECT_FALSE(holder1->isVisibleTo(&window));

    // i, holder 1, holder 2 after each step.
    const QPixmap *expected[][3] = {
        {&red, &black, &red}, {&black, &red, &black}, {&red, &black, &red}, {&black, &red, &black}};
    for (const auto &frame : expected) {
        rotation.step();
        EXPECT_EQ(shows(i), frame[0]->cacheKey()) << "no picture is copied or decoded";
        EXPECT_EQ(shows(holder1), frame[1]->cacheKey());
        EXPECT_EQ(shows(holder2), frame[2]->cacheKey());
    }
}

// Widths are given as the width of a sample text, so the cases hold in any
// font.
TEST(PlainLabel, BreaksLinesOnlyAtBlanks)
{
    const QFontMetrics metrics(QApplication::font());
    struct Case {
        const char16_t *text;
        const char16_t *widthOf;
        QStringList lines;
    };
    const Case cases[] = {
        {u"aaaa bbbb cccc", u"aaaa bbbb", {u"aaaa bbbb"_qs, u"cccc"_qs}},
        {u"aa-bb+-cc/dd", u"aa-bb", {u"aa-bb+-cc/dd"_qs}}, // no break after - + /
        {u"X(1,2)=-b+-(x y)", u"X(1,2)=-b+-(x", {u"X(1,2)=-b+-(x"_qs, u"y)"_qs}},
        {u"     aa bb", u"     aa", {u"     aa"_qs, u"bb"_qs}}, // leading blanks stay
        {u"aa    bb", u"aa", {u"aa"_qs, u"bb"_qs}},             // blanks at a break go
        {u"aaaaaaaa bb", u"aa", {u"aaaaaaaa"_qs, u"bb"_qs}},    // a long word stands alone
        {u"aa\nbb cc", u"aa bb cc", {u"aa"_qs, u"bb cc"_qs}},
        {u"", u"aa", {u""_qs}},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(blankWrappedLines(text, metrics, metrics.horizontalAdvance(QString::fromUtf16(c.widthOf))),
                  c.lines)
            << text.toStdString();
    }
}

TEST(PlainLabel, PaintsNoLineThatOnlyAHyphenBreakWouldMake)
{
    QWidget window;
    const QFontMetrics metrics(window.font());
    const int width = metrics.horizontalAdvance(QStringLiteral("aaaa-")) + 2;
    QLabel *label = plainLabel(&window, QStringLiteral("Метка1"), QStringLiteral("aaaa-bbbb"),
                               QRect(0, 0, width, 3 * metrics.lineSpacing()));
    const QImage image = label->grab().toImage();
    const auto inkInRows = [&](int top, int bottom) {
        const QRgb ground = image.pixel(image.width() - 1, image.height() - 1);
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != ground)
                    return true;
        return false;
    };
    EXPECT_TRUE(inkInRows(0, metrics.lineSpacing()));
    EXPECT_FALSE(inkInRows(metrics.lineSpacing(), image.height())) << "the word is cut off, not broken";
}

} // namespace
} // namespace zorkun::ui
