// Enter pressed on a focused button clicks it, in every window, the
// refusals' message box included.
#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "support/modal.h"
#include "support/program_run.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

class EnterKeyTest : public test::ProgramTest {
protected:
    // Gives the button the keyboard focus and presses Enter (Return, or the
    // keypad's Enter) where the focus is; true when that clicked the button.
    static bool enterClicks(QPushButton *button, Qt::Key key = Qt::Key_Return)
    {
        QWidget *window = button->window();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        button->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), button) << button->objectName().toStdString();
        QSignalSpy clicked(button, &QPushButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), key,
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        return clicked.count() == 1;
    }
};

TEST_F(EnterKeyTest, ClicksTheFocusedButtonInEveryWindow)
{
    main().Show();
    EXPECT_TRUE(enterClicks(main().SkinButton1)); // the starting blanks: Solve does nothing
    EXPECT_TRUE(enterClicks(main().SkinButton2, Qt::Key_Enter));
    ASSERT_TRUE(enterClicks(main().SkinButton3));
    b &detail = *program().detailWindow();
    ASSERT_TRUE(detail.isLoaded());
    detail.dialog->setAnswerer([] { return QString(); }); // cancelled
    EXPECT_TRUE(enterClicks(detail.SkinButton1));
    EXPECT_FALSE(detail.isLoaded());
    main().SkinButton3_Click();
    EXPECT_TRUE(enterClicks(detail.SkinButton2));
    EXPECT_FALSE(detail.isLoaded());

    main().abo_Click();
    EXPECT_TRUE(enterClicks(program().aboutWindow()->Комманда1));
    EXPECT_FALSE(program().aboutWindow()->isLoaded());
    main().а_Click();
    EXPECT_TRUE(enterClicks(program().formulasWindow()->К1));
    EXPECT_FALSE(program().formulasWindow()->isLoaded());
}

TEST_F(EnterKeyTest, ClosesTheRefusal)
{
    main().Show();
    main().Текст1->setText(QStringLiteral("1"));
    main().Текст2->setText(QStringLiteral("0"));
    main().Текст3->setText(QStringLiteral("1"));
    test::MessageBoxAnswerer answerer(test::MessageBoxAnswerer::Answer::Enter);
    main().SkinButton1_Click();
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_TRUE(answerer.seen().front().closedByEnter);
}

} // namespace
} // namespace zorkun
