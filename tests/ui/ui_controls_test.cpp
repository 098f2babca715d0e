// The shared controls: twips to pixels, system colours from the palette, the
// skinned button's access key, the plain label's line breaks and the picture
// rotation's frames.
#include "ui/design.h"
#include "ui/frame_box.h"
#include "ui/picture_rotation.h"
#include "ui/push_button.h"
#include "ui/skin_controls.h"
#include "ui/system_colors.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zorkun::ui {
namespace {

using namespace Qt::StringLiterals;

// A label of blanks, which the program skips drawing, looks as an empty one;
// an underlined one still draws its line.
TEST(PlainLabel, OfBlanksLooksEmptyButForAnUnderline)
{
    // The grab below runs the label's paintEvent, the code under test. Each label is deleted
    // before the next is made, so two pictures differ by text and underline alone.
    QWidget window;
    const auto grab = [&](const QString &text, bool underline) {
        QLabel *label = ui::plainLabel(&window, QStringLiteral("label"), text, QRect(0, 0, 60, 20));
        QFont face = label->font();
        face.setUnderline(underline);
        label->setFont(face);
        const QImage image = label->grab().toImage();
        delete label;
        return image;
    };
    EXPECT_EQ(grab(QStringLiteral("   "), false), grab(QString(), false));
    // Both sides are underlined. Three blanks make one line with a width, so the underline shows;
    // the empty text has no width to underline, and the two pictures differ.
    EXPECT_NE(grab(QStringLiteral("   "), true), grab(QString(), true));
    EXPECT_NE(grab(QStringLiteral(" x "), false), grab(QString(), false));
}

TEST(Twips, FifteenTwipsMakeOnePixelRoundedToNearest)
{
    static_assert(twips(1635) == 109 && twips(1920) == 128);
    static_assert(twips(4950) == 330 && twips(3270) == 218);
    // 350 / 15 is 23.33 and 1250 / 15 is 83.33, so both round down; 2925 / 15 is 195 exactly.
    static_assert(twips(350) == 23 && twips(1250) == 83 && twips(2925) == 195);
    static_assert(twipsRect(120, 240, 5175, 2415) == QRect(8, 16, 345, 161));
}

// The palette is changed after the controls are made, as a desktop theme
// change while the program runs would.
TEST(SystemColors, FollowAPaletteChangeWhileRunning)
{
    QWidget window;
    auto *border = new QLabel(QStringLiteral("10"), &window);
    setSystemBackground(border, kActiveBorder);
    auto *menuText = new QLabel(QStringLiteral("4 and 8"), &window);
    setSystemBackground(menuText, kMenu);
    setSystemForeground(menuText, kWindowText);

    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // otherwise tests run later in this process would see the dark colours.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Button, QColor(1, 2, 3));
    dark.setColor(QPalette::ButtonText, QColor(250, 251, 252));
    dark.setColor(QPalette::Window, QColor(4, 5, 6));
    dark.setColor(QPalette::WindowText, QColor(240, 241, 242));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents(); // the widgets hear of the change from posted events

    const auto colours = [](const QWidget *w) {
        return std::pair(w->palette().color(w->backgroundRole()), w->palette().color(w->foregroundRole()));
    };
    EXPECT_TRUE(border->autoFillBackground());
    EXPECT_EQ(colours(border), std::pair(QColor(1, 2, 3), QColor(250, 251, 252))) << "text contrasts with 10";
    EXPECT_EQ(colours(menuText), std::pair(QColor(4, 5, 6), QColor(240, 241, 242)));
    // The palette alone does not prove painting. The label's bottom left pixel, clear of the
    // vertically centred text, must carry the new background too.
    EXPECT_EQ(border->grab().toImage().pixelColor(0, border->height() - 1), QColor(1, 2, 3));
    EXPECT_EQ(systemColor(kButtonFace), QColor(1, 2, 3));

    QApplication::setPalette(saved);
}

TEST(SkinButton, AmpersandMakesAnAccessKey)
{
    QWidget window;
    auto *button = new SkinButton(&window, QStringLiteral("SkinButton1"), QStringLiteral("О&чистить"),
                                  QFont(QStringLiteral("Times New Roman"), 9), QRect(0, 0, 65, 25));
    window.show();
    window.activateWindow();
    // Access keys go through Qt's shortcut handling, which wants the button's window active;
    // without that the click would not come, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);
    // The key goes to the window, not the button, so it has to find the button by its access key.
    // Qt's key code for a letter is that of its capital, hence Ч with the typed text ч.
    QTest::sendKeyEvent(QTest::Click, &window, static_cast<Qt::Key>(u'Ч'), QStringLiteral("ч"),
                        Qt::AltModifier);
    // The access key presses the button visibly and clicks it a moment later.
    EXPECT_TRUE(clicked.count() == 1 || clicked.wait(5000));
    EXPECT_EQ(button->objectName(), QStringLiteral("SkinButton1"));
}

// Enter and Return click a focused button, as Space does; it is no default
// button, so Esc and Enter elsewhere in the window leave it alone.
TEST(PushButton, EnterClicksItWhileFocused)
{
    QWidget window;
    auto *button = new PushButton(QStringLiteral("ОК"), &window);
    auto *other = new QLineEdit(&window);
    other->move(0, 40);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicked(button, &QPushButton::clicked);

    // The keypad's Enter is a key of its own in Qt and comes with KeypadModifier, so it is tried
    // apart from Return.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier},
                                                              {Qt::Key_Space, Qt::NoModifier}};
    for (const auto &[key, modifiers] : keys) {
        button->setFocus();
        QTest::keyClick(button, key, modifiers);
        EXPECT_EQ(clicked.count(), 1) << key;
        // Emptied after each key, so each count starts from 0, and so does the count of stray
        // clicks checked after the loop.
        clicked.clear();
    }
    QTest::keyClick(button, Qt::Key_Escape);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
    // Default buttons are served by QDialog, and this window is a plain QWidget, so the two flags
    // are checked directly.
    EXPECT_FALSE(button->isDefault() || button->autoDefault());
}

TEST(BoxText, ShownFromItsFirstCharacter)
{
    QLineEdit box;
    // At 40 pixels the box is too narrow for the 23 characters, so the caret's place decides which
    // end of the text shows.
    box.resize(40, 20);
    box.setReadOnly(true);
    setBoxText(&box, QStringLiteral("-0,5+0,866025403784439i"));
    EXPECT_EQ(box.cursorPosition(), 0);
    EXPECT_EQ(box.text(), QStringLiteral("-0,5+0,866025403784439i"));
}

// The top line runs through the caption's middle and breaks around it.
TEST(FrameBox, CaptionIsSetIntoTheTopLine)
{
    FrameBox frame(QStringLiteral("Действие"), nullptr);
    frame.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    frame.resize(153, 81);
    const QImage image = frame.grab().toImage();
    const QColor ground = image.pixelColor(frame.width() / 2, frame.height() / 2);
    const QRect caption = frame.captionRect();
    const auto ink = [&](int x, int y) { return image.pixelColor(x, y) != ground; };

    int line = 0; // the top line's first row, right of the caption
    // If no line is found, the count ends at the image's height, which no row can exceed, and the
    // check on bottom fails.
    while (line < image.height() && !ink(caption.right() + 20, line))
        ++line;
    int top = image.height(), bottom = -1; // rows with the caption's ink
    // The line's row and the one under it are left out, so a line drawn through the caption can't
    // pass for its letters. With no ink at all, top stays at the height and bottom at -1, and both
    // checks fail.
    for (int y = 0; y < image.height(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            if (ink(x, y) && y != line && y != line + 1) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    EXPECT_LT(top, line) << "caption above the line's row";
    EXPECT_GT(bottom, line) << "caption below it too";
    EXPECT_FALSE(ink(caption.left() - 1, line)) << "the line breaks before the caption";
    EXPECT_TRUE(ink(1, line + 10)) << "the left line runs on down";
}

TEST(PictureRotation, FirstFrameShowsForTwoIntervalsThenTheFramesAlternate)
{
    QWidget window;
    int ticks = 0;
    PictureRotation rotation(&window,
                             {QStringLiteral("i"),
                              QRect(0, 0, 25, 33),
                              QStringLiteral("Дискета"),
                              {QStringLiteral("Рисунок1"), QRect(), QStringLiteral(":/icons/zorkun-16.png")},
                              {QStringLiteral("Рисунок2"), QRect(), QStringLiteral(":/icons/zorkun-22.png")},
                              QStringLiteral("Часы1"),
                              100},
                             [&] { ++ticks; });
    const auto [i, holder1, holder2, timer] = rotation.controls();
    // Copies of a QPixmap keep its cacheKey, so these two, taken before load(), let the checks
    // below tell which picture a label shows. The sizes 16 and 22 prove that both files were
    // loaded and not swapped.
    const QPixmap red = holder1->pixmap(), black = holder2->pixmap();
    ASSERT_EQ(red.size(), QSize(16, 16));
    ASSERT_EQ(black.size(), QSize(22, 22));
    EXPECT_EQ(timer->objectName(), QStringLiteral("Часы1"));
    EXPECT_EQ(timer->interval(), 100);
    EXPECT_TRUE(timer->isActive());
    // Emits the signal at once. The test runs no event loop, so the timer itself can't add a tick
    // and the count is exactly 1.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_EQ(ticks, 1) << "a tick goes to the window's handler";

    const auto shows = [](QLabel *label) { return label->pixmap().cacheKey(); };
    rotation.load();
    EXPECT_EQ(shows(i), red.cacheKey());
    EXPECT_EQ(i->accessibleName(), QStringLiteral("Дискета"));
    EXPECT_FALSE(holder1->isVisibleTo(&window));

    // i, holder 1, holder 2 after each step.
    const QPixmap *expected[][3] = {
        {&red, &black, &red}, {&black, &red, &black}, {&red, &black, &red}, {&black, &red, &black}};
    // In each row i takes what holder 1 held before, and the holders swap. load() shows red and
    // the first step shows red again, which gives the first frame its two intervals; black first
    // comes with the second step.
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
    // A line exactly as wide as the label still fits: at the width of "aaaa bbbb" both words share
    // a line and just cccc moves on. The empty text gives one empty line, not none.
    const Case cases[] = {
        {u"aaaa bbbb cccc", u"aaaa bbbb", {u"aaaa bbbb"_s, u"cccc"_s}},
        {u"aa-bb+-cc/dd", u"aa-bb", {u"aa-bb+-cc/dd"_s}}, // no break after - + /
        {u"X(1,2)=-b+-(x y)", u"X(1,2)=-b+-(x", {u"X(1,2)=-b+-(x"_s, u"y)"_s}},
        {u"     aa bb", u"     aa", {u"     aa"_s, u"bb"_s}}, // leading blanks stay
        {u"aa    bb", u"aa", {u"aa"_s, u"bb"_s}},             // blanks at a break go
        {u"aaaaaaaa bb", u"aa", {u"aaaaaaaa"_s, u"bb"_s}},    // a long word stands alone
        {u"aa\nbb cc", u"aa bb cc", {u"aa"_s, u"bb cc"_s}},
        {u"", u"aa", {u""_s}},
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
    // Wide enough for "aaaa-" with 2 pixels to spare, so a wrap that breaks after hyphens would
    // put bbbb on the second row; the height leaves room for it to show.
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
