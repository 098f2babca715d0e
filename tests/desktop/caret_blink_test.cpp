// The caret stops blinking after a spell without input and blinks again at
// the next key press, click or wheel turn; the platform's blinking comes back
// when the watcher goes. The spell's end is called, not waited for.
#include "desktop/caret_blink.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace zorkun::desktop {
namespace {

TEST(CaretBlinkTimeout, StopsAfterTheSpellAndBlinksAgainAtTheNextInput)
{
    QStyleHints *hints = QGuiApplication::styleHints();
    hints->setCursorFlashTime(1000);
    QLineEdit box;
    box.show();
    {
        CaretBlinkTimeout timeout;
        EXPECT_TRUE(timeout.blinking());
        EXPECT_TRUE(timeout.waiting()) << "the spell runs from the start";

        timeout.timedOut();
        EXPECT_EQ(hints->cursorFlashTime(), 0);
        EXPECT_FALSE(timeout.waiting()) << "nothing more to wake for";

        QTest::mouseMove(&box, QPoint(5, 5));
        EXPECT_EQ(hints->cursorFlashTime(), 0) << "a passing pointer is no input";

        const std::function<void()> inputs[] = {
            [&] { QTest::keyClick(&box, Qt::Key_A); },
            [&] { QTest::mouseClick(&box, Qt::LeftButton); },
            [&] {
                QWheelEvent wheel(QPointF(5, 5), box.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(&box, &wheel);
            },
        };
        for (const auto &input : inputs) {
            timeout.timedOut();
            input();
            EXPECT_EQ(hints->cursorFlashTime(), 1000);
            EXPECT_TRUE(timeout.waiting()) << "a new spell";
        }
        timeout.timedOut();
    }
    EXPECT_EQ(hints->cursorFlashTime(), 1000) << "the platform's blinking is back";
}

} // namespace
} // namespace zorkun::desktop
