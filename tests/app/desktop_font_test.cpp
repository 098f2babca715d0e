// A large desktop font: the windows keep their size and places, so each
// control's text must still fit its box. The controls of a design font of
// their own keep it whatever the application's font; the others (text boxes,
// check boxes, plain push buttons) take the window's default font; the menu
// bar follows the desktop's font.
#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"
#include "support/program_run.h"
#include "ui/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

using namespace Qt::StringLiterals;

// The text a control shows and the room it has for it; check boxes only
// for the line's height: their captions lie under their design's narrow
// place on purpose ("Проверка1" shows only its box).
struct Room {
    QString text;
    QRect rect;
    bool width = true;
};

std::optional<Room> roomOf(QWidget *control)
{
    const int frame = control->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return Room{box->text(), box->rect().adjusted(frame, frame, -frame, -frame), false};
    if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        return Room{box->toPlainText().section(u'\n', 0, 0), box->viewport()->rect(), false};
    if (auto *box = qobject_cast<QCheckBox *>(control))
        return Room{box->text(), box->rect(), false};
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return Room{QString(button->text()).remove(u'&'),
                    button->rect().adjusted(frame, frame, -frame, -frame)};
    if (auto *label = qobject_cast<QLabel *>(control))
        return Room{label->text(), label->rect()};
    return std::nullopt;
}

class DesktopFontTest : public test::ProgramTest {
protected:
    void SetUp() override
    {
        ui::installDesignFonts();
        QApplication::setFont(QFont(u"DejaVu Sans"_s, 16)); // as a desktop theme sets it
        test::ProgramTest::SetUp();
    }
    void TearDown() override
    {
        test::ProgramTest::TearDown();
        QApplication::setFont(m_saved);
    }

private:
    QFont m_saved = QApplication::font();
};

TEST_F(DesktopFontTest, EveryControlsTextFitsItsBox)
{
    main().Show();
    main().Текст1->setText(u"-12345"_s);
    main().Текст2->setText(u"12345"_s);
    main().SkinButton3_Click();
    main().а_Click();
    main().abo_Click();
    QStringList checked;
    for (WindowObject *w : program().madeWindows()) {
        for (QWidget *control : w->window()->findChildren<QWidget *>()) {
            const std::optional<Room> room = roomOf(control);
            // A design font of its own does not follow the application's.
            if (!room || !control->isVisibleTo(w->window()) || room->text.isEmpty()
                || control->testAttribute(Qt::WA_SetFont))
                continue;
            checked << control->objectName();
            SCOPED_TRACE(control->objectName().toStdString() + " " + room->text.toStdString());
            const QFontMetrics metrics = control->fontMetrics();
            const QRect needed = metrics.boundingRect(room->rect, Qt::TextWordWrap, room->text);
            EXPECT_LE(metrics.height(), room->rect.height());
            if (room->width) {
                EXPECT_LE(needed.height(), room->rect.height());
                EXPECT_LE(needed.width(), room->rect.width());
            }
        }
    }
    EXPECT_EQ(checked, QStringList({u"Текст1"_s, u"Текст2"_s, u"Текст3"_s, u"x1"_s, u"x2"_s, u"Проверка1"_s,
                                    u"Текст1"_s, u"Комманда1"_s, u"К1"_s}))
        << "Проверка2 shows no caption";
    EXPECT_EQ(main().menuBar->font().pointSize(), 16) << "the menu bar follows the desktop's font";
}

// Up to a 24-point desktop font both items of the menu bar show in its row,
// none behind the extension button; the menu bar keeps the desktop's font
// where they fit, and the largest size at which they do where they would not.
TEST_F(DesktopFontTest, TheMenuBarShowsEveryItemUpTo24Points)
{
    for (const int points : {16, 20, 22, 24}) {
        SCOPED_TRACE(points);
        QApplication::setFont(QFont(u"DejaVu Sans"_s, points));
        main().Show();
        QCoreApplication::processEvents();
        QMenuBar *bar = main().menuBar;
        for (QAction *item : {main().vvvvvv.data(), main().abo.data()}) {
            const QRect place = bar->actionGeometry(item);
            EXPECT_FALSE(place.isEmpty()) << item->text().toStdString();
            EXPECT_TRUE(bar->rect().contains(place)) << item->text().toStdString();
        }
        auto *more = bar->findChild<QWidget *>(u"qt_menubar_ext_button"_s);
        EXPECT_TRUE(!more || !more->isVisible()) << "items folded into the extension";
        EXPECT_LE(bar->font().pointSizeF(), points);
        EXPECT_GE(bar->font().pointSizeF(), points == 16 ? 16 : 12);
        main().Unload();
    }
}

} // namespace
} // namespace zorkun
