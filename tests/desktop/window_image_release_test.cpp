// Under X11 without shared memory, as the program draws: once a frame has
// gone to the X server the window's image gives its pages back, and every
// later frame (a part redrawn, a scroll, a window shown again, uncovered or
// resized) still reaches the screen whole. The screen is read back from the
// X server and compared with the widgets drawn afresh. The release that the
// event loop makes before it waits is called here directly.
#include "desktop/window_image_release.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace zorkun::desktop {
namespace {

// A window of the kinds of widget the program's windows hold, none of them
// taking the focus: a caret would blink between the two pictures compared.
class Sample : public QWidget {
public:
    Sample()
    {
        auto *layout = new QVBoxLayout(this);
        label = new QLabel(QStringLiteral("X1=2 X2=1"));
        text = new QPlainTextEdit;
        text->setReadOnly(true);
        QStringList lines;
        for (int line = 1; line <= 200; ++line)
            lines << QStringLiteral("Строка %1 решения").arg(line);
        text->setPlainText(lines.join(u'\n'));
        auto *button = new QPushButton(QStringLiteral("Решить"));
        layout->addWidget(label);
        layout->addWidget(text);
        layout->addWidget(button);
        for (QWidget *widget : std::initializer_list<QWidget *>{this, text, text->viewport(), button})
            widget->setFocusPolicy(Qt::NoFocus);
        setFixedSize(320, 360);
        move(0, 0);
    }
    QLabel *label;
    QPlainTextEdit *text;
};

// The expose events a window has had from the X server.
struct ExposeCount : QObject {
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Expose;
        return false;
    }
    int count = 0;
};

class WindowImageReleaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb") << "run under an X server";
        release = installWindowImageRelease();
        ASSERT_NE(release, nullptr);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // One turn of the event loop: what is due is drawn and sent, then the
    // loop's release before it waits.
    std::size_t settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return release->releaseDrawn();
    }

    // The window as the X server shows it, against the widgets drawn anew.
    void expectShownWhole(const char *after)
    {
        QImage shown = window.screen()->grabWindow(window.winId()).toImage();
        QImage drawn = window.grab().toImage();
        shown.setDevicePixelRatio(1);
        drawn.setDevicePixelRatio(1);
        EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32))
            << "after " << after;
    }

    // Pages of the window's image that are in memory now.
    std::size_t residentImagePages()
    {
        const auto *image = static_cast<const QImage *>(window.backingStore()->paintDevice());
        const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(image->constBits());
        const std::uintptr_t first = (start + page - 1) & ~(page - 1);
        const std::uintptr_t end = (start + static_cast<std::uintptr_t>(image->sizeInBytes())) & ~(page - 1);
        std::vector<unsigned char> resident((end - first) / page);
        if (::mincore(reinterpret_cast<void *>(first), end - first, resident.data()) != 0)
            return SIZE_MAX;
        std::size_t count = 0;
        for (unsigned char byte : resident)
            count += byte & 1;
        return count;
    }

    std::unique_ptr<WindowImageRelease> release;
    Sample window;
};

TEST_F(WindowImageReleaseTest, AFrameSentGivesTheImageBackAndTheWindowStaysAsDrawn)
{
    EXPECT_EQ(residentImagePages(), 0u);
    expectShownWhole("the first frame");

    window.label->setText(QStringLiteral("X1=-1 X2=-3"));
    EXPECT_GT(settle(), 0u) << "a frame drawn is given back";
    EXPECT_EQ(residentImagePages(), 0u);
    EXPECT_EQ(settle(), 0u) << "nothing drawn, nothing to give back";
}

TEST_F(WindowImageReleaseTest, EveryLaterFrameReachesTheScreenWhole)
{
    ExposeCount exposes;
    window.windowHandle()->installEventFilter(&exposes);
    QWidget cover;
    cover.setWindowFlag(Qt::FramelessWindowHint);
    cover.setGeometry(40, 40, 200, 200);
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"a label's new text", [&] { window.label->setText(QStringLiteral("Нет решения")); }},
        {"a scroll", [&] { window.text->verticalScrollBar()->setValue(37); }},
        {"a scroll back", [&] { window.text->verticalScrollBar()->setValue(3); }},
        {"a window over it, gone again",
         [&] {
             cover.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
             settle();
             const int before = exposes.count;
             cover.hide();
             // The X server tells the window which part to show again.
             ASSERT_TRUE(QTest::qWaitFor([&] { return exposes.count > before; }));
         }},
        {"hidden and shown again",
         [&] {
             window.hide();
             // Until the X server has taken it away.
             ASSERT_TRUE(QTest::qWaitFor([&] { return !window.windowHandle()->isExposed(); }));
             settle();
             window.label->setText(QStringLiteral("Корень"));
             window.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
         }},
        {"a new size",
         [&] {
             window.setFixedSize(360, 320);
             // Until the X server has taken the size.
             ASSERT_TRUE(QTest::qWaitFor([&] { return window.windowHandle()->size() == QSize(360, 320); }));
         }},
    };
    for (const auto &[after, change] : changes) {
        change();
        settle();
        // The X server has the requests once it answers one.
        QGuiApplication::sync();
        settle();
        expectShownWhole(after);
    }
}

} // namespace
} // namespace zorkun::desktop
