// Keys with Alt, Ctrl or Super never type into a box, and the box's own
// commands still work.
#include "desktop/modified_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace zorkun::desktop {
namespace {

// The fixture puts the filter on the application object, so it sees each event before the widget
// the event is sent to, and takes it off again before the member filter is destroyed.
class ModifiedKeyTest : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&filter); }
    void TearDown() override { qApp->removeEventFilter(&filter); }

    ModifiedKeyFilter filter;
};

TEST_F(ModifiedKeyTest, KeysWithAltCtrlOrSuperNeverTypeButBoxCommandsStillWork)
{
    QWidget window;
    auto *line = new QLineEdit(QStringLiteral("5"), &window);
    auto *text = new QPlainTextEdit(QStringLiteral("5"), &window);
    // The braced list needs one element type, hence the explicit conversions; the last pair is
    // already a flag set.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::MetaModifier), Qt::AltModifier | Qt::ShiftModifier}) {
        for (QWidget *box : {static_cast<QWidget *>(line), static_cast<QWidget *>(text)}) {
            // The letter is passed as the event's text, so the event carries something to type
            // despite the modifier. With nothing selected, Ctrl+X has nothing to cut either.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_T, QStringLiteral("t"), modifiers);
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_X, QStringLiteral("x"), modifiers);
        }
        EXPECT_EQ(line->text(), QStringLiteral("5")) << modifiers.toInt();
        EXPECT_EQ(text->toPlainText(), QStringLiteral("5")) << modifiers.toInt();
    }
    // Plain letters still type; Ctrl+A still selects all.
    QTest::keyClick(line, Qt::Key_T);
    // The cursor stands after the 5, so t lands behind it.
    EXPECT_EQ(line->text(), QStringLiteral("5t"));
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(line->selectedText(), QStringLiteral("5t"));
}

} // namespace
} // namespace zorkun::desktop
