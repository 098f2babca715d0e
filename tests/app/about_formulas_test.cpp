// The formulas window and the About window, offscreen, opened through the
// main window's commands: their designs and texts, the tiger's frames tick by
// tick (the test calls the tick), one window per command, closing by button
// or close box, and the program ending only with its last window.
#include "app/about_window_a.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"

#include "support/design_check.h"
#include "support/program_run.h"
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace zorkun {
namespace {

// Exercises two auxiliary windows of one program instance, reached through the main window's click
// handlers and read back through the accessors on program(). Tests of behaviour common to both
// loop over kAuxWindows, whose function pointers hide the two concrete types; layout, text and
// tiger tests use those types directly. The tiger tests call the timer's handler themselves
// instead of waiting for it. Closing a window unloads its object at once but destroys the widgets
// later, so tests call processDeletes() at the point where the old widgets have to be gone.
class AboutFormulasTest : public test::ProgramTest {
protected:
    // The base fixture is set up before main() is used. A fatal failure here makes GoogleTest skip
    // the test body, so tests may rely on a loaded main window.
    void SetUp() override
    {
        test::ProgramTest::SetUp();
        main().Show();
        ASSERT_TRUE(main().isLoaded());
    }

    // Delivers only the pending deleteLater() deletions, for every receiver, and leaves other
    // posted events queued. Without it a closed window would stay in memory, because these tests
    // seldom run an event loop.
    static void processDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Each call issues the command again, so a test calls this once and keeps the reference.
    форма &formulas()
    {
        main().а_Click();
        return *program().formulasWindow();
    }
    // A second call after closing is how a test reopens the window. The reference from the first
    // call is used after that, so one object has to serve successive showings.
    a &about()
    {
        main().abo_Click();
        return *program().aboutWindow();
    }
};

// What both windows share: opened by a menu command, closed by a button.
struct AuxWindow {
    const char *name;
    // Called as (main().*aux.command)(), on the main window the fixture has shown.
    void (for1::*command)();
    WindowObject *(*object)(const Program &);
    // A function, not a stored pointer, because the button is destroyed with its window and the
    // next showing has a new one.
    QPushButton *(*button)(WindowObject &);
    // The size expected of a fresh showing, even after the previous one was resized.
    QSize clientSize;
};

// The static_cast in a row's button function is valid only for the object that the same row's
// object function returns; never mix rows.
const AuxWindow kAuxWindows[] = {
    {"форма",
     &for1::а_Click,
     [](const Program &p) -> WindowObject * { return p.formulasWindow(); },
     [](WindowObject &w) -> QPushButton * { return static_cast<форма &>(w).К1; },
     {312, 142}},
    {"a",
     &for1::abo_Click,
     [](const Program &p) -> WindowObject * { return p.aboutWindow(); },
     [](WindowObject &w) -> QPushButton * { return static_cast<a &>(w).Комманда1; },
     {320, 200}},
};

// Each character as its script: 'L' a Latin letter, 'C' a Cyrillic one,
// anything else as it stands. Look-alike letters differ here.
QString scripts(const QString &text)
{
    QString out;
    for (QChar c : text) {
        // For example, "b2" with a Latin b gives "L2", and a Cyrillic "а" gives "C". A letter
        // outside both ranges gives "?", so it cannot pass for either script.
        if (c.isLetter())
            out += c.unicode() < 0x80 ? u'L' : (c.unicode() >= 0x400 && c.unicode() <= 0x4FF ? u'C' : u'?');
        else
            out += c;
    }
    return out;
}

// The button has the window's font and is the one control that takes focus.
void expectOnlyFocusableControl(QWidget *window, QPushButton *button)
{
    // QWidget::focusWidget() remembers the focus child even while the window is inactive, so this
    // check needs no activation.
    EXPECT_EQ(window->focusWidget(), button);
    // findChildren() searches recursively, so widgets nested inside other controls are checked
    // too.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child != button) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    }
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
    // With this attribute clear, the equal font below is inherited from the window and not a
    // matching font set on the button itself.
    EXPECT_FALSE(button->testAttribute(Qt::WA_SetFont));
    EXPECT_EQ(button->font(), window->font());
}

// Brings decoded and grabbed pictures to one format, since QImage comparison also depends on the
// format.
QImage rgb(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(AboutFormulasTest, FormulasWindowHasTheDesignLayout)
{
    форма &f = formulas();
    QWidget *w = f.window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Формулы"));
    EXPECT_EQ(w->size(), QSize(312, 142));
    // Equal minimum and maximum sizes would fix the window's size.
    EXPECT_NE(w->minimumSize(), w->maximumSize()) << "resizable";
    for (Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                Qt::WindowCloseButtonHint, Qt::WindowSystemMenuHint})
        EXPECT_TRUE(w->windowFlags() & hint) << hint;
    EXPECT_FALSE(w->testAttribute(Qt::WA_SetWindowIcon)) << "no icon of its own";
    EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "placed by the window system";

    test::expectDesign(
        w,
        {{u"Метка1", {40, 16, 201, 33}}, {u"Метка2", {40, 64, 217, 49}}, {u"К1", {224, 104, 73, 25}, u"ОК"}});
    // The label covers x 40 to 256 and y 64 to 112, the button x 224 to 296 and y 104 to 128, so
    // (230, 108) lies in both. childAt() returns the topmost widget, which makes this a check of
    // the stacking order.
    EXPECT_EQ(w->childAt(230, 108), f.К1.data()) << "the button lies over Метка2's corner";
    EXPECT_TRUE(f.Метка2->geometry().contains(230, 108));

    test::expectFonts(
        w, {{u"Метка1", u"Tahoma", 8.25, true, true}, {u"Метка2", u"@Arial Unicode MS", 8.25, true, true}});
    expectOnlyFocusableControl(w, f.К1);
}

TEST_F(AboutFormulasTest, FormulaTextsKeepTheirBlanksAndMixedScripts)
{
    форма &f = formulas();
    const QString discriminant = f.Метка1->text();
    const QString roots = f.Метка2->text();
    // 27 blanks plus 24 visible and inner characters make 51.
    EXPECT_EQ(discriminant.size(), 51);
    EXPECT_EQ(discriminant, QString(27, u' ') + QStringLiteral("Дискриминант: D=b2-4*a*c"));
    // Comparing literals hides look-alikes from the reader; this spells out that D, b, a and c are
    // Latin here.
    EXPECT_EQ(scripts(discriminant), QString(27, u' ') + QStringLiteral("CCCCCCCCCCCC: L=L2-4*L*L"));
    EXPECT_EQ(roots.size(), 67);
    EXPECT_EQ(roots, QStringLiteral("Формула вычисления корней: X(1,2)=-b+-(корень из дискиримината)/2*а"));
    EXPECT_EQ(scripts(roots),
              QStringLiteral("CCCCCCC CCCCCCCCCC CCCCCC: L(1,2)=-L+-(CCCCCC CC CCCCCCCCCCCCC)/2*C"));
    // The closing "а" is Cyrillic, unlike the Latin "a" in the discriminant's text.
    EXPECT_EQ(roots.back(), QChar(0x0430));
    // Written as escapes because Latin "OK" would look the same.
    EXPECT_EQ(f.К1->text(), QString::fromUtf16(u"\u041E\u041A"));
}

TEST_F(AboutFormulasTest, FormulasControlsStayInPlaceWhateverTheWindowSize)
{
    форма &f = formulas();
    QWidget *controls[] = {f.Метка1, f.Метка2, f.К1};
    std::vector<QRect> design;
    for (QWidget *c : controls)
        design.push_back(c->geometry());
    // One size is larger than the design and one smaller. At 120 by 60 the button, at x 224, lies
    // wholly outside the window and must still keep its geometry.
    for (QSize size : {QSize(700, 500), QSize(120, 60)}) {
        f.window()->resize(size);
        EXPECT_EQ(f.window()->size(), size);
        for (std::size_t k = 0; k < std::size(controls); ++k)
            EXPECT_EQ(controls[k]->geometry(), design[k]) << size.width();
    }
}

TEST_F(AboutFormulasTest, AboutWindowHasTheDesignLayout)
{
    a &about = this->about();
    QWidget *w = about.window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(w->size(), QSize(320, 200));
    test::expectFixedFrame(w);
    // QIcon has no equality operator, so the rendered 24 pixel pictures are compared.
    EXPECT_EQ(w->windowIcon().pixmap(24).toImage(),
              QIcon(QStringLiteral(":/icons/zorkun-24.png")).pixmap(24).toImage());
    EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << "placed by the window system";

    test::expectDesign(
        w, {
               {u"i", {16, 16, 65, 65}},
               {u"SkinLabel1", {96, 16, 193, 25}, u"Зоркун уровнений 1.3"},
               {u"SkinLabel2", {112, 48, 153, 17}, u"Автор: Тарховин"},
               {u"SkinLabel3", {8, 104, 305, 17}, u"Все предложения, отзывы присылать на моё мыло:"},
               {u"SkinLabel4", {104, 128, 105, 17}, u"mail@example.org"},
               {u"Строка1", {0, 152, 320, 1}},
               {u"Комманда1", {232, 168, 81, 25}, u"Усе ясно!"},
               {u"Рисунок1", {112, 168, 65, 33}, nullptr, false},
               {u"Рисунок2", {32, 168, 65, 33}, nullptr, false},
           });
    // Counts the single code point U+0451; "е" followed by a combining diaeresis would give 0.
    EXPECT_EQ(about.SkinLabel3->text().count(QChar(0x0451)), 1) << "моё ends in ё";
    EXPECT_EQ(about.Строка1->frameShape(), QFrame::HLine);

    test::expectFonts(w, {{u"SkinLabel1", u"Palatino Linotype", 12, true, false},
                          {u"SkinLabel2", u"MS Sans Serif", 8.25, true, true},
                          {u"SkinLabel3", u"Tahoma", 8.25, true, false},
                          {u"SkinLabel4", u"MS Sans Serif", 8.25, true, true}});
    expectOnlyFocusableControl(w, about.Комманда1);

    ASSERT_TRUE(about.Часы1);
    // As a child of the window, the timer is destroyed with it.
    EXPECT_EQ(about.Часы1->parent(), w);
    EXPECT_EQ(about.Часы1->interval(), 400);
    EXPECT_TRUE(about.Часы1->isActive());
}

// The rotation swaps decoded pictures only: the cache keys are those of the
// two pictures decoded at creation, in the order of the animation.
TEST_F(AboutFormulasTest, TigerRoarsForTwoIntervalsThenTheFramesAlternate)
{
    a &about = this->about();
    const QImage roaring = rgb(QPixmap(QStringLiteral(":/pictures/tiger_roar.jpg")));
    const QImage calm = rgb(QPixmap(QStringLiteral(":/pictures/tiger_calm.jpg")));
    ASSERT_EQ(roaring.size(), QSize(64, 64));
    // If the two pictures were equal, the comparisons below could not tell the frames apart.
    ASSERT_NE(roaring, calm);
    EXPECT_EQ(rgb(about.Рисунок1->pixmap()), roaring);
    EXPECT_EQ(rgb(about.Рисунок2->pixmap()), calm);
    // Copies of a QPixmap share its cache key, while a picture decoded again gets a new one even
    // with equal pixels.
    const qint64 roar = about.Рисунок1->pixmap().cacheKey();
    const qint64 rest = about.Рисунок2->pixmap().cacheKey();

    struct Frame {
        qint64 i, holder1, holder2;
    };
    // In each tick i takes the previous row's holder1 and the holders swap. Tick 1 takes roar from
    // the first row, so roar stays for a second interval; tick 2 takes rest, left in holder1 by
    // tick 1.
    const Frame frames[] = {
        {roar, roar, rest}, // after the load step
        {roar, rest, roar}, // tick 1
        {rest, roar, rest}, // tick 2
        {roar, rest, roar}, // tick 3
        {rest, roar, rest}, // tick 4
    };
    for (std::size_t tick = 0; tick < std::size(frames); ++tick) {
        // Row 0 is the state before any tick.
        if (tick > 0)
            about.Часы1_Timer();
        EXPECT_EQ(about.i->pixmap().cacheKey(), frames[tick].i) << "tick " << tick;
        EXPECT_EQ(about.Рисунок1->pixmap().cacheKey(), frames[tick].holder1) << "tick " << tick;
        EXPECT_EQ(about.Рисунок2->pixmap().cacheKey(), frames[tick].holder2) << "tick " << tick;
    }
}

TEST_F(AboutFormulasTest, TigerShowsAtItsOwnSizeFromTheImagesTopLeftCorner)
{
    a &about = this->about();
    const QImage shown = rgb(about.i->grab());
    ASSERT_EQ(shown.size(), QSize(65, 65));
    EXPECT_EQ(shown.copy(0, 0, 64, 64), rgb(QPixmap(QStringLiteral(":/pictures/tiger_roar.jpg"))));
    const QRgb ground = about.window()->palette().color(QPalette::Window).rgb();
    // The picture is 64 by 64 in a 65 by 65 control, so column 64 and row 64 must show the
    // window's background; a stretched or centred picture would fail.
    for (int k = 0; k < 65; ++k) {
        EXPECT_EQ(shown.pixel(64, k), ground) << "right edge, row " << k;
        EXPECT_EQ(shown.pixel(k, 64), ground) << "bottom edge, column " << k;
    }
}

TEST_F(AboutFormulasTest, SecondAboutCommandDoesNotRestartTheTiger)
{
    a &about = this->about();
    // Two ticks are needed: after one the roaring picture is still shown, and a restart would go
    // unnoticed.
    about.Часы1_Timer();
    about.Часы1_Timer();
    const qint64 shown = about.i->pixmap().cacheKey();
    ASSERT_EQ(shown, about.Рисунок2->pixmap().cacheKey()) << "calm after two ticks";
    QWidget *window = about.window();
    QTimer *timer = about.Часы1;

    main().abo_Click();
    EXPECT_EQ(about.window(), window);
    EXPECT_EQ(about.Часы1.data(), timer);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(about.i->pixmap().cacheKey(), shown);
}

TEST_F(AboutFormulasTest, SecondCommandBringsTheOpenWindowToTheFront)
{
    for (const AuxWindow &aux : kAuxWindows) {
        SCOPED_TRACE(aux.name);
        (main().*aux.command)();
        WindowObject &object = *aux.object(program());
        // QPointer becomes null when the widget dies, so a new widget at a reused address cannot
        // pass for the old one.
        QPointer<QWidget> window = object.window();
        QPointer<QPushButton> button = aux.button(object);
        ASSERT_TRUE(window);
        EXPECT_EQ(window->parentWidget(), nullptr);
        EXPECT_EQ(window->windowModality(), Qt::NonModal);
        EXPECT_TRUE(main().window()->isVisible()) << "the main window stays beside it";

        // Makes the main window active first; otherwise the other window could already be in front
        // and the second command would prove nothing.
        main().window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main().window()));
        const int loaded = program().loadedCount();
        (main().*aux.command)();
        EXPECT_EQ(object.window(), window.data());
        EXPECT_EQ(aux.button(object), button.data()) << "nothing created again";
        EXPECT_EQ(program().loadedCount(), loaded);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(QApplication::focusWidget(), button.data());
    }
}

TEST_F(AboutFormulasTest, EscDoesNotCloseEitherWindow)
{
    for (const AuxWindow &aux : kAuxWindows) {
        SCOPED_TRACE(aux.name);
        (main().*aux.command)();
        WindowObject &object = *aux.object(program());
        QPushButton *button = aux.button(object);
        QSignalSpy clicked(button, &QPushButton::clicked);
        // The key goes to the focused button and then straight to the window, so neither may react
        // to it.
        QTest::keyClick(button, Qt::Key_Escape);
        QTest::keyClick(object.window(), Qt::Key_Escape);
        EXPECT_TRUE(object.isLoaded());
        EXPECT_TRUE(object.window()->isVisible());
        EXPECT_EQ(clicked.count(), 0);
    }
}

TEST_F(AboutFormulasTest, ButtonAndCloseBoxUnloadAlikeAndTheNextShowingIsTheDesign)
{
    enum class Way { Button, CloseBox };
    for (const AuxWindow &aux : kAuxWindows) {
        for (Way way : {Way::Button, Way::CloseBox}) {
            SCOPED_TRACE(std::string(aux.name) + (way == Way::Button ? " by button" : " by close box"));
            (main().*aux.command)();
            WindowObject &object = *aux.object(program());
            QPointer<QWidget> window = object.window();
            QPointer<QPushButton> button = aux.button(object);
            window->resize(400, 300); // only the formulas window takes this

            if (way == Way::Button)
                button->click();
            else
                window->close();
            EXPECT_FALSE(object.isLoaded());
            EXPECT_EQ(object.window(), nullptr);
            // Reads the widget before processDeletes(), while the closed window still exists;
            // moving it below would dereference null.
            EXPECT_FALSE(window->isVisible());
            EXPECT_EQ(program().loadedCount(), 1) << "the main window only";
            processDeletes();
            EXPECT_FALSE(window) << "destroyed with its controls";
            EXPECT_FALSE(button);
            EXPECT_EQ(programEnded, 0);

            (main().*aux.command)();
            ASSERT_TRUE(object.isLoaded());
            EXPECT_NE(object.window(), nullptr);
            EXPECT_EQ(object.window()->size(), aux.clientSize);
            EXPECT_EQ(object.window()->focusWidget(), aux.button(object));
            // Leaves the object unloaded, so the next pass opens the window anew.
            object.Unload();
            processDeletes();
        }
    }
}

TEST_F(AboutFormulasTest, ReopenedAboutWindowStartsFromTheRoaringTiger)
{
    const QImage roaring = rgb(QPixmap(QStringLiteral(":/pictures/tiger_roar.jpg")));
    const QImage calm = rgb(QPixmap(QStringLiteral(":/pictures/tiger_calm.jpg")));
    a &about = this->about();
    about.Часы1_Timer();
    about.Часы1_Timer();
    ASSERT_EQ(rgb(about.i->pixmap()), calm);
    about.Комманда1_Click();
    processDeletes();

    this->about();
    EXPECT_EQ(rgb(about.i->pixmap()), roaring);
    EXPECT_EQ(rgb(about.Рисунок1->pixmap()), roaring);
    EXPECT_EQ(rgb(about.Рисунок2->pixmap()), calm);
    EXPECT_TRUE(about.Часы1->isActive());

    // Shown again before the old window is gone: the old timer's last ticks
    // leave the new tiger alone.
    QPointer<QTimer> oldTimer = about.Часы1;
    about.window()->close();
    this->about();
    // processDeletes() has deliberately not run since the close, so the old timer must still be
    // alive beside the new one.
    ASSERT_TRUE(oldTimer);
    ASSERT_NE(oldTimer.data(), about.Часы1.data());
    // Fires the signal by name, as timeout is private to QTimer. It is done twice because a single
    // tick reaching the new window would still leave the roaring picture shown.
    ASSERT_TRUE(QMetaObject::invokeMethod(oldTimer, "timeout"));
    ASSERT_TRUE(QMetaObject::invokeMethod(oldTimer, "timeout"));
    EXPECT_EQ(rgb(about.i->pixmap()), roaring);
    EXPECT_EQ(rgb(about.Рисунок1->pixmap()), roaring);
    about.Часы1_Timer();
    about.Часы1_Timer();
    EXPECT_EQ(rgb(about.i->pixmap()), calm) << "the new window's own ticks still step it";
}

TEST_F(AboutFormulasTest, ProgramEndsWithItsLastWindowNotWithTheMainWindow)
{
    for (const AuxWindow &aux : kAuxWindows) {
        SCOPED_TRACE(aux.name);
        // The previous pass ended with this at 1 and with the main window unloaded, so both are
        // restored here.
        programEnded = 0;
        if (!main().isLoaded())
            main().Show();
        (main().*aux.command)();
        WindowObject &object = *aux.object(program());

        main().ыы_Click();
        processDeletes();
        EXPECT_FALSE(main().isLoaded());
        EXPECT_EQ(programEnded, 0);
        EXPECT_TRUE(object.isLoaded());
        EXPECT_TRUE(object.window()->isVisible());

        object.window()->close();
        // Exactly 1 also rules out the end being reported twice.
        EXPECT_EQ(programEnded, 1);
        processDeletes();
    }
}

} // namespace
} // namespace zorkun
