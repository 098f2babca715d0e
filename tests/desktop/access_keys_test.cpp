// A button's access key is found on every keyboard group, and the keymap
// that tells the groups is read again only when the keyboard changes.
#include "desktop/access_keys.h"
#include "desktop/keyboard_groups.h"
#include "desktop/modified_keys.h"
#include "ui/skin_controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace zorkun::desktop {
namespace {

// XKB key codes (evdev + 8) of the keys that carry T/Е and X/Ч on a us,ru
// keyboard.
constexpr quint32 kKeyT = 28;
constexpr quint32 kKeyX = 53;

// The access keys' filter over the one that drops a modified key's text,
// installed as the program installs them.
class AccessKeyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qApp->installEventFilter(&modifiedKeys);
        qApp->installEventFilter(&filter);
    }
    void TearDown() override
    {
        qApp->removeEventFilter(&filter);
        qApp->removeEventFilter(&modifiedKeys);
    }

    // A key press as X11 delivers it with the Latin group active.
    static void press(QWidget *to, Qt::Key key, const QString &text, Qt::KeyboardModifiers modifiers,
                      quint32 keycode)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
        QApplication::sendEvent(to, &event);
    }

    KeyboardGroups usRu = KeyboardGroups::fromLayouts(QStringLiteral("us,ru"));
    ModifiedKeyFilter modifiedKeys;
    AccessKeyFilter filter{[this](quint32 keycode) { return usRu.characters(keycode); }};
};

TEST_F(AccessKeyTest, KeyboardGroupsGiveEachGroupsCharacter)
{
    EXPECT_EQ(usRu.characters(kKeyT), QStringList({QStringLiteral("t"), QStringLiteral("е")}));
    EXPECT_EQ(usRu.characters(kKeyX), QStringList({QStringLiteral("x"), QStringLiteral("ч")}));
    EXPECT_EQ(KeyboardGroups::fromLayouts(QStringLiteral("us")).characters(kKeyT),
              QStringList(QStringLiteral("t")));
    EXPECT_TRUE(usRu.characters(9).isEmpty()) << "Esc gives no character";
}

TEST_F(AccessKeyTest, AccessKeyOfAnotherGroupClicksItsButton)
{
    QWidget window;
    auto *box = new QLineEdit(QStringLiteral("5"), &window);
    auto *solve = new ui::SkinButton(&window, QStringLiteral("SkinButton1"), QStringLiteral(" Р&ешить"),
                                     QFont(), QRect(0, 30, 65, 25));
    auto *clear = new ui::SkinButton(&window, QStringLiteral("SkinButton2"), QStringLiteral("О&чистить"),
                                     QFont(), QRect(70, 30, 65, 25));
    window.show();
    QSignalSpy solved(solve, &QPushButton::clicked);
    QSignalSpy cleared(clear, &QPushButton::clicked);

    press(box, Qt::Key_T, QStringLiteral("t"), Qt::AltModifier, kKeyT);
    EXPECT_TRUE(solved.count() == 1 || solved.wait(5000)) << "Alt + the key of Е";
    press(box, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier, kKeyX);
    EXPECT_TRUE(cleared.count() == 1 || cleared.wait(5000)) << "Alt + the key of Ч";
    EXPECT_EQ(solved.count(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("5"));

    // Ctrl with that key is no access key; a key of no caption clicks nothing.
    press(box, Qt::Key_T, QStringLiteral("t"), Qt::ControlModifier, kKeyT);
    press(box, Qt::Key_Q, QStringLiteral("q"), Qt::AltModifier, 24);
    EXPECT_FALSE(solve->isDown());
    EXPECT_FALSE(clear->isDown());
    EXPECT_EQ(box->text(), QStringLiteral("5"));
}

// A keymap as a Wayland compositor sends it, as text, gives the same groups
// as one compiled from the layouts' names; text that is no keymap gives none.
TEST(KeyboardGroups, ReadsAKeymapFromItsText)
{
    const QByteArray usRu = "xkb_keymap {"
                            " xkb_keycodes { include \"evdev\" };"
                            " xkb_types { include \"complete\" };"
                            " xkb_compat { include \"complete\" };"
                            " xkb_symbols { include \"pc+us+ru:2\" };"
                            "};";
    const KeyboardGroups groups = KeyboardGroups::fromKeymapText(usRu);
    EXPECT_EQ(groups.characters(kKeyT), QStringList({QStringLiteral("t"), QStringLiteral("е")}));
    EXPECT_EQ(groups.characters(kKeyX), QStringList({QStringLiteral("x"), QStringLiteral("ч")}));
    EXPECT_TRUE(KeyboardGroups::fromKeymapText({}).characters(kKeyT).isEmpty());
    EXPECT_TRUE(KeyboardGroups::fromKeymapText("xkb_keymap {").characters(kKeyT).isEmpty());
}

// The keymap is read once and kept; an XKB event of a new keyboard or a
// changed map (as the X server sends them: the extension's event number with
// the send-event bit or not, then the kind) has it read again at the next
// need, a change of the modifiers' state does not, and neither does an event
// of the core protocol.
TEST(KeptKeyboardGroups, ReadsTheKeymapAgainOnlyWhenTheKeyboardChanges)
{
    constexpr int kXkbBase = 85;
    int reads = 0;
    KeptKeyboardGroups kept([&reads](int *xkbEventBase) {
        ++reads;
        *xkbEventBase = kXkbBase;
        return KeyboardGroups::fromLayouts(reads == 1 ? QStringLiteral("us") : QStringLiteral("us,ru"));
    });
    const auto event = [&kept](std::uint8_t responseType, std::uint8_t kind) {
        std::array<std::uint8_t, 32> bytes{};
        bytes[0] = responseType;
        bytes[1] = kind;
        kept.nativeEventFilter("xcb_generic_event_t", bytes.data(), nullptr);
    };
    EXPECT_EQ(kept.groups().characters(kKeyT), QStringList(QStringLiteral("t")));
    EXPECT_EQ(kept.groups().characters(kKeyX), QStringList(QStringLiteral("x")));
    EXPECT_EQ(reads, 1);

    event(kXkbBase, 2); // StateNotify: the active group or a modifier changed
    event(2, 1);        // a key press, whose detail is 1
    EXPECT_EQ(kept.groups().characters(kKeyT), QStringList(QStringLiteral("t")));
    EXPECT_EQ(reads, 1);

    event(kXkbBase, 1); // MapNotify
    EXPECT_EQ(kept.groups().characters(kKeyT), QStringList({QStringLiteral("t"), QStringLiteral("е")}));
    EXPECT_EQ(reads, 2);
    event(kXkbBase | 0x80, 0); // NewKeyboardNotify, sent by a client
    EXPECT_EQ(kept.groups().characters(kKeyT).size(), 2);
    EXPECT_EQ(reads, 3);
    kept.forget(); // Qt's KeyboardLayoutChange
    EXPECT_EQ(kept.groups().characters(kKeyT).size(), 2);
    EXPECT_EQ(reads, 4);
}

} // namespace
} // namespace zorkun::desktop
