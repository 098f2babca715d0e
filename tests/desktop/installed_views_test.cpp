// What the start installs for every window: the style that reads the menu
// bar's overflow icon only when it is drawn, and the name the screen reader
// lists the program by.
#include "desktop/deferred_icon_style.h"
#include "desktop/screen_reader_view.h"

#include <QAccessible>
#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace zorkun::desktop {
namespace {

// The overflow icon, read when drawn, is the base style's own; every other
// icon comes from the base style as it is.
TEST(DeferredIconStyle, DrawsTheBaseStylesOwnIcons)
{
    const auto image = [](const QIcon &icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); };
    std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_DialogSaveButton}) {
        SCOPED_TRACE(which);
        const QIcon deferred = style.standardIcon(which);
        const QIcon own = base->standardIcon(which);
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
        EXPECT_EQ(image(deferred), image(own));
        EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    }
}

// A screen reader lists the running program by its own name, not by the
// application id that names its desktop entry.
TEST(ScreenReader, TheApplicationIsNamedByTheProgramsName)
{
    QCoreApplication::setApplicationName(QStringLiteral("org.example.zorkun"));
    nameApplicationForScreenReader(QStringLiteral("Зоркун"));
    QAccessibleInterface *application = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);
    EXPECT_EQ(application->text(QAccessible::Name).toStdString(), "Зоркун");
}

} // namespace
} // namespace zorkun::desktop
