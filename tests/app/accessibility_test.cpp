// What a screen reader is shown of the four windows, read through QAccessible
// as Qt hands it to AT-SPI: each window a window named by its title, its
// controls by their captions or what they show, no object for a decoration
// or a hidden picture holder; and after Solve a notification with the
// roots.
#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "support/modal.h"
#include "support/program_run.h"
#include "support/worked_examples.h"

#include <QAccessible>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;
using test::MessageBoxAnswerer;

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : u"<none>"_s;
}

QString roleName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window:
        return u"Window"_s;
    case QAccessible::Graphic:
        return u"Graphic"_s;
    case QAccessible::StaticText:
        return u"StaticText"_s;
    case QAccessible::Button:
        return u"Button"_s;
    default:
        return QString::number(role, 16);
    }
}

// One line per exposed object below a window: "role name [objectName]".
void describeTree(QAccessibleInterface *node, int depth, QStringList &lines)
{
    const QString objectName = node->object() ? node->object()->objectName() : QString();
    lines << QString(depth * 2, u' ') + roleName(node->role()) + u' ' + node->text(QAccessible::Name)
                 + u" ["_s + objectName + u']';
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            describeTree(child, depth + 1, lines);
}
// Objects whose place among their parent's children does not lead back to
// them (a screen reader walks the tree by these places).
QStringList inconsistentChildren(QAccessibleInterface *node)
{
    QStringList wrong;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *child = node->child(i);
        if (!child || node->indexOfChild(child) != i || child->parent()->object() != node->object())
            wrong << (child && child->object() ? child->object()->objectName() : u"<none>"_s);
        else
            wrong << inconsistentChildren(child);
    }
    return wrong;
}

QStringList tree(QWidget *window)
{
    QStringList lines;
    describeTree(QAccessible::queryAccessibleInterface(window), 0, lines);
    return lines;
}

class AccessibilityTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        test::ProgramTest::SetUp();
        now = QTime(14, 5, 9);
    }
};

TEST_F(AccessibilityTest, WindowsAreWindowsNamedByTheirTitlesAndControlsByWhatTheyShow)
{
    main().Show();
    main().SkinButton3_Click();
    main().а_Click();
    main().abo_Click();
    const b &detail = *program().detailWindow();
    const a &about = *program().aboutWindow();
    const форма &formulas = *program().formulasWindow();

    struct Exposed {
        QObject *object;
        QAccessible::Role role;
        const char16_t *name;
    };
    const Exposed exposed[] = {
        {main().window(), QAccessible::Window, u"Зоркун квадратных  уравнений 1.3"},
        {main().SkinButton1, QAccessible::Button, u" Решить"},
        {main().x1, QAccessible::EditableText, u" X1="},
        {detail.window(), QAccessible::Window, u"Подробное решение"},
        {detail.SkinButton1, QAccessible::Button, u"Да"},
        {detail.SkinButton2, QAccessible::Button, u"Нет"},
        {detail.i, QAccessible::Graphic, u"Дискета"},
        {about.window(), QAccessible::Window, u"О программе"},
        {about.Комманда1, QAccessible::Button, u"Усе ясно!"},
        {about.i, QAccessible::Graphic, u"Голова тигра"},
        {formulas.window(), QAccessible::Window, u"Формулы"},
        {formulas.К1, QAccessible::Button, u"ОК"},
    };
    for (const Exposed &e : exposed) {
        ASSERT_NE(e.object, nullptr);
        SCOPED_TRACE(e.object->objectName().toStdString());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(e.object);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->role(), e.role);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf16(e.name));
    }
}

// The one button of the formulas and the About window, focused as the window
// opens, carries the window's texts, a line each in their order; b's buttons
// carry the question.
TEST_F(AccessibilityTest, TheFocusedButtonsCarryTheirWindowsTexts)
{
    main().Show();
    main().SkinButton3_Click();
    main().а_Click();
    main().abo_Click();
    const struct {
        QObject *button;
        QString description;
    } described[] = {
        {program().formulasWindow()->К1,
         u"Дискриминант: D=b2-4*a*c\nФормула вычисления корней: X(1,2)=-b+-(корень из дискиримината)/2*а"_s},
        {program().aboutWindow()->Комманда1,
         u"Зоркун уровнений 1.3\nАвтор: Тарховин\nВсе предложения, отзывы присылать на моё мыло:\n"_s
             + a::kContactAddress},
        {program().detailWindow()->SkinButton1, u"Сохранить решение ?"_s},
        {program().detailWindow()->SkinButton2, u"Сохранить решение ?"_s},
    };
    for (const auto &[button, description] : described) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Description), description);
    }
}

// The shapes, the rule and the hidden holders are drawn or hold their
// pictures as before, but no object stands for them; every object that is
// shown finds itself at its place among its parent's children.
TEST_F(AccessibilityTest, DecorationsAndHiddenPictureHoldersAreNotExposed)
{
    main().Show();
    main().SkinButton3_Click();
    main().а_Click();
    main().abo_Click();
    const QStringList notExposed{u"Форма1"_s, u"Форма2"_s, u"Строка1"_s, u"Рисунок1"_s, u"Рисунок2"_s};

    for (WindowObject *w : program().madeWindows()) {
        SCOPED_TRACE(w->window()->objectName().toStdString());
        const QString shown = tree(w->window()).join(u'\n');
        for (const QString &name : notExposed) {
            EXPECT_FALSE(shown.contains(u'[' + name + u']')) << name.toStdString();
        }
        EXPECT_EQ(inconsistentChildren(QAccessible::queryAccessibleInterface(w->window())), QStringList());
    }
    EXPECT_NE(program().detailWindow()->Рисунок1, nullptr) << "the holders are still there";
    EXPECT_EQ(tree(program().aboutWindow()->window()),
              (QStringList{u"Window О программе [a]"_s, u"  Graphic Голова тигра [i]"_s,
                           u"  StaticText Зоркун уровнений 1.3 [SkinLabel1]"_s,
                           u"  StaticText Автор: Тарховин [SkinLabel2]"_s,
                           u"  StaticText Все предложения, отзывы присылать на моё мыло: [SkinLabel3]"_s,
                           u"  StaticText "_s + a::kContactAddress + u" [SkinLabel4]"_s,
                           u"  Button Усе ясно! [Комманда1]"_s}));
}

TEST_F(AccessibilityTest, TheClockLabelIsNamedByTheTimeItShows)
{
    main().Show();
    main().Проверка2->setChecked(true);
    main().Часы1_Timer();
    EXPECT_EQ(accessibleName(main().Метка8), u"14:05:09"_s);
    now = QTime(14, 5, 10);
    main().Часы1_Timer();
    EXPECT_EQ(accessibleName(main().Метка8), u"14:05:10"_s);
    main().Проверка2->setChecked(false);
    main().Часы1_Timer();
    EXPECT_EQ(accessibleName(main().Метка8), QString());
}

// After Solve a notification carries the roots as the boxes show them; a
// screen reader speaks it as it is shown (scripts/orca_check.sh hears Orca
// say it). It takes no pixel of the window and no focus. Blank boxes (Clear,
// a refusal) hide it: nothing to speak.
TEST_F(AccessibilityTest, SolveAnnouncesTheRootsThroughAnInvisibleNotification)
{
    MessageBoxAnswerer answerer;
    main().Show();
    const QImage before = main().window()->grab().toImage();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(main().rootsAnnouncement);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    const auto announced = [&] {
        return accessible->state().invisible ? u"<hidden>"_s : accessible->text(QAccessible::Name);
    };
    const auto solve = [&](const Coefficients &typed, bool complex) {
        main().Текст1->setText(typed.a);
        main().Текст2->setText(typed.b);
        main().Текст3->setText(typed.c);
        main().Проверка1->setChecked(complex);
        main().SkinButton1->click();
        return announced();
    };
    EXPECT_EQ(announced(), u"<hidden>"_s);
    const Coefficients &real = test::kRealRoots.coefficients;
    EXPECT_EQ(solve({u"1"_s, u"1"_s, u"1"_s}, true),
              u"X1=-0,5+0,866025403784439i X2=-0,5-0,866025403784439i"_s);

    // Shown with the roots, it changes no pixel and takes no focus.
    EXPECT_TRUE(main().rootsAnnouncement->isVisible());
    EXPECT_TRUE(main().rootsAnnouncement->geometry().isEmpty());
    EXPECT_EQ(main().rootsAnnouncement->focusPolicy(), Qt::NoFocus);
    main().Текст1->setText(QString());
    main().Текст2->setText(QString());
    main().Текст3->setText(QString());
    main().x1->setText(u" "_s);
    main().x2->setText(u" "_s);
    main().Проверка1->setChecked(false);
    EXPECT_EQ(main().window()->grab().toImage(), before);

    EXPECT_EQ(solve(real, false), u"X1=2 X2=1"_s);
    EXPECT_EQ(solve({u"1"_s, u"1"_s, u"1"_s}, false), u"<hidden>"_s)
        << "no real roots: the boxes are blanked";
    EXPECT_EQ(solve(real, false), u"X1=2 X2=1"_s);
    main().SkinButton2->click(); // Clear
    EXPECT_EQ(announced(), u"<hidden>"_s);
}

} // namespace
} // namespace zorkun
