// What a screen reader announces in the detailed-solution, About and formulas
// windows: each window by its title, each button by its caption.
#include "app/about_window_a.h"
#include "app/detail_window_b.h"
#include "app/formulas_window_forma.h"
#include "app/main_window_for1.h"

#include <QAccessible>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorkun {
namespace {

QString accessibleName(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<none>");
}

class AccessibilityTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (WindowObject *w : std::initializer_list<WindowObject *>{main.detailWindow(), main.aboutWindow(),
                                                                     main.formulasWindow(), &main})
            if (w)
                w->Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    for1 main{dir.filePath(QStringLiteral("tempa.dat")), QLocale(QLocale::Russian, QLocale::Russia)};
};

TEST_F(AccessibilityTest, WindowsAndButtonsAreNamedByTheirCaptions)
{
    main.Show();
    main.SkinButton3_Click();
    main.а_Click();
    main.abo_Click();
    const b &detail = *main.detailWindow();
    const a &about = *main.aboutWindow();
    const форма &formulas = *main.formulasWindow();

    const std::pair<QObject *, const char16_t *> named[] = {
        {detail.window(), u"Подробное решение"},
        {detail.SkinButton1, u"Да"},
        {detail.SkinButton2, u"Нет"},
        {about.window(), u"О программе"},
        {about.Комманда1, u"Усе ясно!"},
        {formulas.window(), u"Формулы"},
        {formulas.К1, u"ОК"},
    };
    for (const auto &[object, name] : named) {
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(accessibleName(object), QString::fromUtf16(name)) << object->objectName().toStdString();
    }
}

} // namespace
} // namespace zorkun
