// The main window, offscreen: its design, the numeric entry filter typed key
// by key, the Solve and Clear commands with their effects on the boxes and the
// log, and the clock display driven by an injected clock.
#include "app/main_window_for1.h"
#include "app/message_box.h"
#include "app/regional_settings.h"
#include "support/design_check.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/program_run.h"
#include "support/worked_examples.h"
#include "ui/whole_paste.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;
using test::MessageBoxAnswerer;

// Colour plays no part: one pixel with any alpha above zero is enough, so a solid white picture
// counts as ink. An image without pixels gives false because neither loop runs.
bool hasInk(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

// The window is already open, and the time fixed, when a test body starts. Tests drive the real
// widgets and slots, then read back the boxes and the log file. Whatever a test changes on the
// whole application, such as the palette or the menu font, it has to put back itself.
class MainWindowTest : public test::ProgramTest {
protected:
    // The base class prepares the run before main() is used. The 250 milliseconds in the time
    // matter later: the clock test derives its timer interval from them. A failed ASSERT here
    // makes GoogleTest skip the test body, so no test goes on with a window that did not load.
    void SetUp() override
    {
        test::ProgramTest::SetUp();
        now = QTime(3, 55, 58, 250);
        main().Show();
        ASSERT_TRUE(main().isLoaded());
    }

    // setText() sends no key events, so the coefficients reach the boxes without passing the
    // key-by-key filter. The click runs Solve before it returns, and callers read the results on
    // the next line. A test that expects a refusal must have its MessageBoxAnswerer in place
    // before calling this.
    void solve(const QString &a, const QString &b, const QString &c)
    {
        main().Текст1->setText(a);
        main().Текст2->setText(b);
        main().Текст3->setText(c);
        main().SkinButton1->click();
    }
    // A missing log and an empty one both come back as an empty array. Tests that care whether the
    // file is there ask QFile::exists() instead.
    [[nodiscard]] QByteArray logBytes() const { return test::bytesOf(logPath).value_or(QByteArray()); }
    // The order is part of the contract: the three coefficients first, then the two roots. Callers
    // slice by it, with mid(0, 3) for what was typed and mid(3) for the roots.
    [[nodiscard]] QStringList boxes()
    {
        return {main().Текст1->text(), main().Текст2->text(), main().Текст3->text(), main().x1->text(),
                main().x2->text()};
    }
};

TEST_F(MainWindowTest, OpensWithTheDesignValues)
{
    QWidget *w = main().window();
    // The two blanks before the third word are part of the title and are compared literally. The
    // refusal boxes carry a title that is spelt differently and has one blank there, so the two
    // strings cannot share a constant.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Зоркун квадратных  уравнений 1.3"));
    auto *client = w->findChild<QWidget *>(QStringLiteral("client"));
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->size(), QSize(330, 218));
    // This is the place of the client area on the screen, not of the window frame. The menu bar
    // test expects the same point and size after the bar has grown.
    EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(109, 128));
    test::expectFixedFrame(w);

    // Each row gives an object name, its rectangle and its caption, with the & of an access key
    // left in. A nullptr stands where a shape has no caption, which is different from the empty
    // caption of Проверка2. The single blanks in the boxes are real content that other tests start
    // from.
    test::expectDesign(client, {
                                   {u"Метка1", {88, 16, 169, 17}, u"Решение квадратных уровнений"},
                                   {u"Метка8", {24, 16, 49, 17}, u" "},
                                   {u"Метка2", {24, 40, 17, 17}, u"А="},
                                   {u"Текст1", {40, 40, 33, 19}, u" "},
                                   {u"Метка3", {136, 40, 17, 17}, u"B="},
                                   {u"Текст2", {152, 40, 33, 19}, u" "},
                                   {u"Метка4", {248, 40, 17, 17}, u"C="},
                                   {u"Текст3", {264, 40, 33, 19}, u" "},
                                   {u"Метка10", {88, 62, 161, 17}, u"Корни квадратного уровнения:"},
                                   {u"Метка5", {16, 80, 25, 17}, u" X1="},
                                   {u"x1", {40, 80, 83, 19}, u" "},
                                   {u"Метка6", {195, 80, 19, 17}, u"X2="},
                                   {u"x2", {216, 80, 83, 19}, u" "},
                                   {u"Метка7", {16, 120, 105, 25}, u"Решать при помощи комплексных чисел"},
                                   {u"Рамка1", {160, 120, 153, 81}, u"Действие"},
                                   {u"SkinButton1", {168, 136, 65, 25}, u" Р&ешить"},
                                   {u"SkinButton2", {240, 136, 65, 25}, u"О&чистить"},
                                   {u"Проверка1", {20, 152, 13, 13}, u"Проверка1"},
                                   {u"SkinButton3", {168, 168, 137, 25}, u"П&одробное решение"},
                                   {u"Метка9", {16, 168, 145, 17}, u"Показать системное время"},
                                   {u"Проверка2", {20, 184, 13, 15}, u""},
                                   {u"Форма1", {8, 8, 313, 201}, nullptr},
                                   {u"Форма2", {23, 16, 47, 15}, nullptr},
                               });
    EXPECT_TRUE(main().x1->isReadOnly());
    EXPECT_TRUE(main().x2->isReadOnly());
    EXPECT_FALSE(main().Проверка1->isChecked());
    EXPECT_FALSE(main().Проверка2->isChecked());
    // QWidget::focusWidget() names the child that would take the focus in this window, so the
    // check holds even when the offscreen window is not the active one.
    EXPECT_EQ(w->focusWidget(), main().Текст1.data());
    test::expectLetterByLetter(w);
}

TEST_F(MainWindowTest, TabOrderFollowsTheDesign)
{
    // The first box stands at both ends of the list, so the ten steps also prove that Tab returns
    // from the last control to the first.
    const QWidget *expected[] = {main().Текст1,      main().Текст2,    main().Текст3,      main().x1,
                                 main().x2,          main().Проверка1, main().SkinButton1, main().SkinButton2,
                                 main().SkinButton3, main().Проверка2, main().Текст1};
    const QWidget *current = main().Текст1;
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        // Qt's focus chain is a ring through all the child widgets, including those where Tab does
        // not stop. The loop moves at least one step, then passes over labels, hidden widgets, the
        // menu bar, the client area and the window itself. Without these exceptions, a step would
        // be compared with a widget that is not part of the design's order.
        do
            current = current->nextInFocusChain();
        while (current->focusPolicy() == Qt::NoFocus || !current->isVisibleTo(main().window())
               || qobject_cast<const QMenuBar *>(current) || current->objectName() == u"client"
               || current == main().window());
        EXPECT_EQ(current, expected[i]) << "step " << i << ": " << current->objectName().toStdString();
    }
}

// What a screen reader announces for each control and for the main().
TEST_F(MainWindowTest, ControlsAreNamedByTheirLabels)
{
    // Button names lose the & but keep a leading blank: " Р&ешить" is announced as " Решить". The
    // check boxes are named by the labels beside them, since their own captions say nothing
    // useful: one is "Проверка1", the other is empty.
    const std::pair<QObject *, const char16_t *> named[] = {
        {main().Текст1, u"А="},
        {main().Текст2, u"B="},
        {main().Текст3, u"C="},
        {main().x1, u" X1="},
        {main().x2, u"X2="},
        {main().Проверка1, u"Решать при помощи комплексных чисел"},
        {main().Проверка2, u"Показать системное время"},
        {main().SkinButton1, u" Решить"},
        {main().SkinButton2, u"Очистить"},
        {main().SkinButton3, u"Подробное решение"},
        {main().window(), u"Зоркун квадратных  уравнений 1.3"},
    };
    for (const auto &[object, name] : named) {
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
        ASSERT_NE(accessible, nullptr) << object->objectName().toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf16(name))
            << object->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, MenuHasTheDesignItems)
{
    EXPECT_EQ(main().vvvvvv->text(), QStringLiteral("файл"));
    EXPECT_EQ(main().а->text(), QStringLiteral("Показать формулы"));
    EXPECT_EQ(main().ыы->text(), QStringLiteral("Выход"));
    EXPECT_EQ(main().abo->text(), QStringLiteral("  О программе"));
    // Two entries stand on the bar itself; а and ыы are not among them.
    const QList<QAction *> bar = main().menuBar->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0], main().vvvvvv.data());
    EXPECT_EQ(bar[1], main().abo.data());
    for (QAction *action : {main().а.data(), main().ыы.data(), main().abo.data()})
        EXPECT_TRUE(action->shortcut().isEmpty());
}

// Each window object is made at its first use, of its own class, one for
// the run; the run lists those made in the order of Program::Window,
// whatever order they came in.
TEST_F(MainWindowTest, TheRunListsTheWindowsMadeInTheirOrder)
{
    WindowObject *const mainWindow = &main();
    EXPECT_EQ(program().madeWindows(), std::vector<WindowObject *>{mainWindow});
    main().Show();
    main().а_Click();
    main().abo_Click();
    // Asking for the window through detailWindow() does not make it: the answer stays null until
    // something needs the window. Program::window(), used further down, does make it.
    EXPECT_EQ(program().detailWindow(), nullptr);
    // The formulas window was opened before the about window, yet it is listed after it. This is
    // what separates the order of Program::Window from the order of making.
    const std::vector<WindowObject *> made{mainWindow, program().aboutWindow(), program().formulasWindow()};
    EXPECT_EQ(program().madeWindows(), made);
    main().abo_Click();
    EXPECT_EQ(program().madeWindows(), made);

    using W = Program::Window;
    EXPECT_EQ(&program().window(W::Main), mainWindow);
    EXPECT_NE(dynamic_cast<b *>(&program().window(W::Detail)), nullptr);
    EXPECT_NE(dynamic_cast<a *>(&program().window(W::About)), nullptr);
    EXPECT_NE(dynamic_cast<форма *>(&program().window(W::Formulas)), nullptr);
    // Of the four windows asked for, the detail window was the one not made yet, so the list grows
    // from three to four. The other calls returned objects that existed.
    EXPECT_EQ(program().madeWindows().size(), made.size() + 1);
}

// Typing goes key by key through the filter; pasting arrives whole.
TEST_F(MainWindowTest, NumericEntryFilterJudgesTheWholeText)
{
    struct Case {
        const char16_t *typed;
        const char16_t *expected;
    };
    // The filter judges the text after each key and empties the box when it is not a number; later
    // keys then start afresh. For "1e5", the 1 stays, "1e" is no number and is blanked, and the 5
    // lands in an empty box. "1.5" also ends as 5, because the decimal sign is the comma: "1." is
    // blanked, while "1," may stand.
    const Case cases[] = {
        {u"-", u""},      {u"12", u"12"},   {u"12a", u""}, {u"1e5", u"5"}, {u",5", u"5"},
        {u"0,5", u"0,5"}, {u"1,5", u"1,5"}, {u" 7", u"7"}, {u"1,,", u""},  {u"1.5", u"5"},
    };
    for (const Case &c : cases) {
        // The box opens with a blank in it, and an earlier case may have left text, so each case
        // starts from an empty one.
        main().Текст2->setText(QString());
        main().Текст2->setFocus();
        QTest::keyClicks(main().Текст2, QString::fromUtf16(c.typed));
        EXPECT_EQ(main().Текст2->text(), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST_F(MainWindowTest, PastedTextStaysWhenNumericAndMinusOrBlanksGoAroundDigits)
{
    // The same characters typed one by one leave just 5, as the test above shows. Pasted, they are
    // judged once, as a complete number.
    QApplication::clipboard()->setText(QStringLiteral("1e5"));
    main().Текст1->setText(QString());
    main().Текст1->paste();
    EXPECT_EQ(main().Текст1->text(), QStringLiteral("1e5"));

    // An unfinished exponent is refused in a paste too, and the box is left empty.
    QApplication::clipboard()->setText(QStringLiteral("1e"));
    main().Текст1->setText(QString());
    main().Текст1->paste();
    EXPECT_EQ(main().Текст1->text(), QString());

    main().Текст3->setText(QString());
    QTest::keyClicks(main().Текст3, QStringLiteral("25"));
    // A minus typed into an empty box is blanked, so a negative number is entered digits first.
    // With the cursor moved to the front, the filter sees "-25", which is a number.
    QTest::keyClick(main().Текст3, Qt::Key_Home);
    QTest::keyClick(main().Текст3, Qt::Key_Minus);
    EXPECT_EQ(main().Текст3->text(), QStringLiteral("-25"));
    QTest::keyClick(main().Текст3, Qt::Key_Home);
    QTest::keyClick(main().Текст3, Qt::Key_Space);
    QTest::keyClick(main().Текст3, Qt::Key_End);
    QTest::keyClick(main().Текст3, Qt::Key_Space);
    EXPECT_EQ(main().Текст3->text(), QStringLiteral(" -25 ")) << "blanks typed around the digits stay";
}

// Qt cut a paste at its length limit without a sign: "000…03" became 0 and
// another equation was solved. A paste that fits is kept whole; a longer one
// is refused whole and the box keeps what it held.
TEST_F(MainWindowTest, LongPasteIsKeptWholeOrRefusedNeverCut)
{
    // The size is that of the whole result, ending included: zerosThen(3, "3") gives "003".
    const auto zerosThen = [](qsizetype size, const QString &end) {
        return QString(size - end.size(), u'0') + end;
    };

    main().Текст1->setText(QStringLiteral("1"));
    main().Текст2->setText(QStringLiteral("-4"));
    // The only digit that matters is the last one, at exactly the greatest length allowed. With c
    // = 3 the equation x² - 4x + 3 = 0 has a discriminant of 16 - 12 = 4 and the roots 3 and 1.
    // Had the last character been lost, c would be 0 and the roots 4 and 0.
    QApplication::clipboard()->setText(zerosThen(ui::kLongestBoxText, QStringLiteral("3")));
    main().Текст3->setText(QString());
    main().Текст3->paste();
    EXPECT_EQ(main().Текст3->text().size(), ui::kLongestBoxText);
    main().SkinButton1->click();
    EXPECT_EQ(boxes().mid(3), QStringList({QStringLiteral("3"), QStringLiteral("1")}));

    struct Case {
        const char *what;
        QString before;
        bool allSelected;
        qsizetype pasted;
    };
    // The limit applies to the text that would result, not to the pasted part alone. In the third
    // case the paste would fit an empty box, but with the two characters already there the total
    // is one over the limit. In the last case the selected text must survive, although a paste
    // normally removes the selection first.
    const Case cases[] = {
        {"one character too many", QString(), false, ui::kLongestBoxText + 1},
        {"a mebibyte", QStringLiteral("5"), false, 1 << 20},
        {"too long with what the box held", QStringLiteral("12"), false, ui::kLongestBoxText - 1},
        {"too long in place of the selection", QStringLiteral("12"), true, ui::kLongestBoxText + 1},
    };
    for (const Case &c : cases) {
        QApplication::clipboard()->setText(zerosThen(c.pasted, QStringLiteral("3")));
        main().Текст3->setText(c.before);
        if (c.allSelected)
            main().Текст3->selectAll();
        // The spy is made after the box is filled, so it counts nothing but the paste. Zero
        // changes means that the text was not altered and then put back, which comparing the text
        // alone would miss.
        const QSignalSpy changes(main().Текст3.data(), &QLineEdit::textChanged);
        main().Текст3->paste();
        EXPECT_EQ(main().Текст3->text(), c.before) << c.what;
        EXPECT_EQ(changes.count(), 0) << c.what;
    }
    // setText() leaves the cursor at the end, so "003" goes after "12". A refusal must not leave
    // the box closed to later pastes.
    QApplication::clipboard()->setText(zerosThen(3, QStringLiteral("3")));
    main().Текст3->setText(QStringLiteral("12"));
    main().Текст3->paste();
    EXPECT_EQ(main().Текст3->text(), QStringLiteral("12003")) << "the box takes pastes again";
}

TEST_F(MainWindowTest, ResultBoxesRefuseTyping)
{
    QTest::keyClicks(main().x1, QStringLiteral("12"));
    EXPECT_EQ(main().x1->text(), QStringLiteral(" "));
}

TEST_F(MainWindowTest, SolveShowsRootsAndAppendsTheRecord)
{
    using test::kComplexRoots;
    using test::kRealRoots;
    // The check box is set before solving because it decides whether complex roots are given or
    // refused.
    const auto solveExample = [this](const test::WorkedExample &e) {
        main().Проверка1->setChecked(e.complexMode);
        solve(e.coefficients.a, e.coefficients.b, e.coefficients.c);
    };
    solveExample(kRealRoots);
    EXPECT_EQ(main().x1->text(), kRealRoots.result.x1);
    EXPECT_EQ(main().x2->text(), kRealRoots.result.x2);
    EXPECT_EQ(logBytes().size(), kRealRoots.recordBytes);
    // The log is compared as bytes, not as decoded text, so a change of its encoding fails here
    // even if the words stay the same.
    EXPECT_TRUE(logBytes().startsWith("\xD0\xE5\xF8\xE5\xED\xE8\xE5 "));

    solveExample(kComplexRoots);
    EXPECT_EQ(main().x1->text(), kComplexRoots.result.x1);
    EXPECT_EQ(main().x2->text(), kComplexRoots.result.x2);
    // The size is the sum of both records, which shows that the second Solve appended to the log
    // and did not replace it.
    EXPECT_EQ(logBytes().size(), kRealRoots.recordBytes + kComplexRoots.recordBytes);
    const Coefficients &typed = kComplexRoots.coefficients;
    EXPECT_EQ(boxes().mid(0, 3), (QStringList{typed.a, typed.b, typed.c}));
}

TEST_F(MainWindowTest, StartingBlanksMakeSolveDoNothing)
{
    // It is in place before the click, so a box that should not appear would be recorded in
    // seen().
    MessageBoxAnswerer answerer;
    main().SkinButton1->click();
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(boxes(), QStringList(5, u" "_s));
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(MainWindowTest, RefusalsShowTheMessageThenBlankTheFiveBoxes)
{
    struct Case {
        const char16_t *a, *b, *c;
        const QString &message;
    };
    // In the first row b² - 4ac = 0 - 4 = -4, and complex mode is off. In the second, b is refused
    // as too large although its square, about 1e10, would fit a double easily. In the third, 4ac =
    // 4e400 lies beyond the range of a double.
    const Case cases[] = {
        {u"1", u"0", u"1", kNoRealRootsMessage},
        {u"1", u"99999", u"1", kTooLargeMessage},
        {u"1e200", u"1", u"1e200", kTooLargeMessage},
    };
    for (const Case &c : cases) {
        // The previous refusal left the box empty, so it is filled again; otherwise an empty x1
        // would not show that this refusal cleared it.
        main().x1->setText(QStringLiteral("7"));
        // A new one for each case keeps seen() to the boxes of this case. The ASSERT on its size
        // must come before front(), which has no meaning on an empty list.
        MessageBoxAnswerer answerer;
        solve(QString::fromUtf16(c.a), QString::fromUtf16(c.b), QString::fromUtf16(c.c));
        ASSERT_EQ(answerer.seen().size(), 1u);
        const auto &box = answerer.seen().front();
        EXPECT_EQ(box.text, c.message);
        EXPECT_EQ(box.title, QStringLiteral("Зоркун квадратных уровнений 1.3"));
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.iconPicture.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_TRUE(hasInk(box.iconPicture));
        EXPECT_EQ(box.buttons, QMessageBox::Ok);
        EXPECT_EQ(box.okText, QStringLiteral("ОК")); // Cyrillic, as on Russian Windows
        EXPECT_TRUE(box.applicationModal);
        // The boxes end up empty and do not return to the single blank they open with.
        EXPECT_EQ(boxes(), QStringList(5, QString()));
    }
    EXPECT_FALSE(QFile::exists(logPath));
}

// A Windows box shows a text set into it from the first character: the two
// complex roots differ only there.
TEST_F(MainWindowTest, RootsAreShownFromTheirFirstCharacter)
{
    main().Проверка1->setChecked(true);
    // The discriminant is 1 - 4 = -3, so the roots are -0,5 ± 0,866…i. The texts part at the fifth
    // character, the sign. A narrow box scrolled to its end would show the same digits for both
    // roots, which is why the cursor has to be at 0 and the drawn pictures are compared as well.
    solve(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    ASSERT_EQ(main().x1->text(), QStringLiteral("-0,5+0,866025403784439i"));
    for (QLineEdit *box : {main().x1.data(), main().x2.data()})
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
    EXPECT_NE(main().x1->grab().toImage(), main().x2->grab().toImage()) << "the boxes look alike";

    main().SkinButton2->click();
    for (QLineEdit *box : {main().Текст1.data(), main().x1.data()})
        EXPECT_EQ(box->cursorPosition(), 0) << box->objectName().toStdString();
}

// A desktop theme that turns dark while the program runs: each control keeps
// text that contrasts with its background.
TEST_F(MainWindowTest, ColoursFollowAPaletteChange)
{
    // The palette belongs to the whole application and is put back on the last line. The checks in
    // between are EXPECTs, which do not leave the function; an ASSERT that failed would carry the
    // dark palette into later tests.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    const QColor face(30, 30, 30), faceText(230, 230, 230), ground(10, 10, 40), groundText(250, 250, 200);
    dark.setColor(QPalette::Button, face);
    dark.setColor(QPalette::ButtonText, faceText);
    dark.setColor(QPalette::Window, ground);
    dark.setColor(QPalette::WindowText, groundText);
    QApplication::setPalette(dark);
    QCoreApplication::processEvents(); // the widgets hear of the change from posted events

    struct Case {
        QWidget *control;
        QColor background, text;
    };
    // The four colours all differ, so a control that takes its colour from the wrong role is
    // noticed. Проверка1 mixes the pairs: the button colour behind, the window text colour in
    // front.
    const Case cases[] = {
        {main().window(), face, faceText},      {main().Метка1, face, faceText},
        {main().Метка10, face, faceText},       {main().Метка7, ground, groundText},
        {main().Рамка1, face, faceText},        {main().Проверка1, face, groundText},
        {main().Проверка2, ground, groundText},
    };
    for (const Case &c : cases) {
        const QPalette &p = c.control->palette();
        // The colour is looked up through the role that the control itself paints with. This
        // checks the choice of role together with the palette that has reached the control.
        EXPECT_EQ(p.color(c.control->backgroundRole()), c.background)
            << c.control->objectName().toStdString();
        EXPECT_EQ(p.color(c.control->foregroundRole()), c.text) << c.control->objectName().toStdString();
    }
    QApplication::setPalette(saved);
}

// A desktop font larger than the design's: the menu bar grows and shows
// every item; the client area keeps its size and its place on the screen.
TEST_F(MainWindowTest, MenuBarTakesTheHeightItsFontNeeds)
{
    const auto expectItemsShown = [this] {
        for (QAction *item : {main().vvvvvv.data(), main().abo.data()}) {
            const QRect place = main().menuBar->actionGeometry(item);
            EXPECT_FALSE(place.isEmpty()) << item->text().toStdString();
            EXPECT_TRUE(main().menuBar->rect().contains(place)) << item->text().toStdString();
        }
        // This is the name Qt gives the button that holds menu items which do not fit. It may be
        // absent or hidden; if it is visible, an item has been folded away.
        auto *more = main().menuBar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!more || !more->isVisible()) << "items folded into the extension";
        auto *client = main().window()->findChild<QWidget *>(QStringLiteral("client"));
        EXPECT_EQ(client->size(), QSize(330, 218));
        // The client area must not move or shrink when the bar grows, so the extra height has to
        // come from the window around it.
        EXPECT_EQ(client->mapToGlobal(QPoint(0, 0)), QPoint(109, 128));
        EXPECT_GE(main().menuBar->height(), main().menuBar->sizeHint().height());
        EXPECT_EQ(main().window()->windowTitle(), QStringLiteral("Зоркун квадратных  уравнений 1.3"));
    };
    const int designHeight = main().menuBar->height();
    QFont large = main().menuBar->font();
    large.setPointSizeF(large.pointSizeF() * 2);

    main().menuBar->setFont(large); // while the window is open
    QCoreApplication::processEvents();
    EXPECT_GT(main().menuBar->height(), designHeight);
    expectItemsShown();

    // The second half takes the other path: the font is known before the window is shown, so the
    // bar has to get its height while the window is being set up.
    main().Unload();
    QApplication::setFont(large, "QMenuBar"); // before it opens
    main().Show();
    QCoreApplication::processEvents();
    expectItemsShown();
    // The font was set for every QMenuBar in the application and would otherwise stay in force for
    // later tests of the same run.
    QApplication::setFont(QFont(), "QMenuBar");
}

TEST_F(MainWindowTest, ClearBlanksTheBoxesAndDeletesTheLog)
{
    MessageBoxAnswerer answerer;
    main().SkinButton2->click(); // no log yet: no message either
    EXPECT_EQ(boxes(), QStringList(5, QString()));

    // x² + 2x + 1 has a discriminant of 0 and so a real root. Solve therefore writes a record
    // without complex mode, and Clear has a file to delete.
    solve(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"));
    ASSERT_TRUE(QFile::exists(logPath));
    main().SkinButton2->click();
    EXPECT_EQ(boxes(), QStringList(5, QString()));
    EXPECT_FALSE(QFile::exists(logPath));
    EXPECT_TRUE(answerer.seen().empty());
}

TEST_F(MainWindowTest, AccessKeyRunsTheCommand)
{
    main().Текст1->setText(QStringLiteral("1"));
    main().Текст2->setText(QStringLiteral("2"));
    main().Текст3->setText(QStringLiteral("1"));
    // Qt delivers an access key just to the active window, so the test waits for activation before
    // it sends the key.
    main().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main().window()));
    // The key is the Cyrillic letter marked by & in the caption " Р&ешить", not the Latin one that
    // looks like it.
    QTest::sendKeyEvent(QTest::Click, main().window(), static_cast<Qt::Key>(u'Е'), QStringLiteral("е"),
                        Qt::AltModifier);
    // An access key makes a QPushButton run an animated click: the button goes down, and clicked()
    // comes a moment later from a timer. A spy made after the key event is therefore early enough,
    // and the result can be read once wait() has returned.
    QSignalSpy clicked(main().SkinButton1.data(), &QPushButton::clicked);
    EXPECT_TRUE(clicked.wait(5000));
    EXPECT_EQ(main().x1->text(), QStringLiteral("-1"));
}

// A key with Alt, Ctrl or Super types nothing: the box's filter would blank
// "5t". A plain letter still does.
TEST_F(MainWindowTest, KeysWithModifiersLeaveTheTypedCoefficient)
{
    main().Текст1->setText(QStringLiteral("5"));
    // The events carry the text "t" along with the modifier, so a filter that looked at the text
    // alone would judge "5t" and blank the box.
    for (const Qt::KeyboardModifier modifier : {Qt::AltModifier, Qt::ControlModifier, Qt::MetaModifier})
        QTest::sendKeyEvent(QTest::Click, main().Текст1, Qt::Key_T, QStringLiteral("t"), modifier);
    EXPECT_EQ(main().Текст1->text(), QStringLiteral("5"));
    // The same key without a modifier does blank the box, which proves that the loop above could
    // have failed.
    QTest::sendKeyEvent(QTest::Click, main().Текст1, Qt::Key_T, QStringLiteral("t"), Qt::NoModifier);
    EXPECT_EQ(main().Текст1->text(), QString());
}

// The tick is called by the test; the timer's arming is what the program
// would wait for.
TEST_F(MainWindowTest, ClockFollowsTheCheckBoxAndWakesOnlyWhenTheCaptionCanChange)
{
    EXPECT_EQ(main().Метка8->text(), QStringLiteral(" "));
    EXPECT_TRUE(main().Часы1->isActive()) << "the first tick empties the starting blank";
    EXPECT_LE(main().Часы1->interval(), 1);

    // The handler is called directly, with no event loop in between, so the caption and the next
    // interval follow from the injected time alone.
    main().Часы1_Timer();
    EXPECT_EQ(main().Метка8->text(), QString());
    EXPECT_FALSE(main().Часы1->isActive()) << "clock off: nothing to wake for";

    main().Проверка2->setChecked(true);
    EXPECT_TRUE(main().Часы1->isActive());
    EXPECT_EQ(main().Часы1->interval(), 0) << "a change shows at once";
    main().Часы1_Timer();
    EXPECT_EQ(main().Метка8->text(), QStringLiteral("03:55:58"));
    // At 250 ms past the second, 750 ms remain, and one more puts the wake-up past the boundary:
    // 1000 - 250 + 1 = 751. Exactly on a second, as in the next step, the sum is 1000 - 0 + 1 =
    // 1001.
    EXPECT_EQ(main().Часы1->interval(), 751) << "just past the next second boundary";

    now = QTime(3, 55, 59, 0);
    main().Часы1_Timer();
    EXPECT_EQ(main().Метка8->text(), QStringLiteral("03:55:59"));
    EXPECT_EQ(main().Часы1->interval(), 1001);

    // Clearing the check box does not touch the caption itself. It arms the timer for an immediate
    // tick, and that tick empties the caption and stops the timer.
    main().Проверка2->setChecked(false);
    EXPECT_EQ(main().Часы1->interval(), 0);
    main().Часы1_Timer();
    EXPECT_EQ(main().Метка8->text(), QString());
    EXPECT_FALSE(main().Часы1->isActive());
}

// An icon theme whose information icon cannot be drawn (its SVG without
// Qt's SVG plugin, say) leaves Qt's own picture in the refusals.
TEST(InformationIcon, IsQtsOwnWhereTheStylesDrawsNothing)
{
    // Every other icon still comes from Fusion, so the one picture under test is the sole
    // difference from a normal style.
    class BlankIconStyle : public QProxyStyle {
    public:
        BlankIconStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
        QIcon standardIcon(StandardPixmap icon, const QStyleOption *option,
                           const QWidget *widget) const override
        {
            if (icon != SP_MessageBoxInformation)
                return QProxyStyle::standardIcon(icon, option, widget);
            QPixmap blank(32, 32);
            // A new QPixmap has undefined contents; without the fill the icon might not be blank
            // at all.
            blank.fill(Qt::transparent);
            return QIcon(blank);
        }
    };
    const BlankIconStyle style;
    // This confirms the premise: if the style drew anything, the checks below would pass without
    // the fallback being used.
    ASSERT_FALSE(
        hasInk(style.standardIcon(QStyle::SP_MessageBoxInformation, nullptr, nullptr).pixmap(32).toImage()));
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage picture = informationIcon(style, ratio).toImage();
        // The size is compared in logical units, so at ratio 2 a picture 64 pixels wide that
        // carries this ratio still measures 32.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32)) << ratio;
        EXPECT_TRUE(hasInk(picture)) << ratio;
    }
}

// The same text on every Qt: newer locale data puts a narrow no-break space
// before AM/PM.
TEST(LongTimeText, IsTheLocalesLongTimeWithoutTheZone)
{
    // An afternoon hour tells the 12-hour form from the 24-hour one. The locales are passed in
    // explicitly, so the settings of the machine play no part.
    const QTime time(15, 51, 10);
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::English, QLocale::UnitedStates)), u"3:51:10 PM"_s);
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::Russian, QLocale::Russia)), u"15:51:10"_s);
    EXPECT_EQ(longTimeText(time, QLocale(QLocale::German, QLocale::Germany)), u"15:51:10"_s);
}

TEST_F(MainWindowTest, ExitUnloadsTheWindowAndEndsTheProgram)
{
    // The menu command and the close box are two ways to the same end: the window is unloaded and
    // the program's end is counted once for each. The window object outlives the unloading, so the
    // same main() can be shown again between them.
    main().ыы->trigger();
    EXPECT_FALSE(main().isLoaded());
    EXPECT_EQ(programEnded, 1);

    main().Show(); // a new showing starts from the design values
    EXPECT_EQ(main().Текст1->text(), QStringLiteral(" "));
    main().window()->close(); // the close box
    EXPECT_FALSE(main().isLoaded());
    EXPECT_EQ(programEnded, 2);
}

} // namespace
} // namespace zorkun
