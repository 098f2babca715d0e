// The characters one physical key gives in every group (layout) of a keymap,
// as xkbcommon reads them: on a us,ru keyboard the key of Latin "t" gives "t"
// and "е". The key is named by its XKB key code, which is what a Qt key event
// carries as its native scan code on X11 and Wayland.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct xkb_keymap;

namespace zorkun::desktop {

class KeyboardGroups {
public:
    // The keymap of the X server the application is connected to, read now;
    // empty (no groups) off X11 or when it cannot be read. xkbEventBase, when
    // given, gets the number of the X server's first XKB event (-1 off X11).
    [[nodiscard]] static KeyboardGroups active(int *xkbEventBase = nullptr);
    // A keymap compiled from layout names, such as "us,ru".
    [[nodiscard]] static KeyboardGroups fromLayouts(const QString &layouts);
    // A keymap compiled from its text, as a Wayland compositor sends it;
    // empty when the text is empty or no keymap.
    [[nodiscard]] static KeyboardGroups fromKeymapText(QByteArrayView text);

    // The unshifted character of the key in each group, in group order;
    // groups where the key gives no character are left out.
    [[nodiscard]] QStringList characters(quint32 keycode) const;

private:
    explicit KeyboardGroups(xkb_keymap *keymap);
    std::shared_ptr<xkb_keymap> m_keymap;
};

// A keymap read at the first need and kept until the keyboard changes: the X
// server tells of a new keyboard or a changed map (XKB's NewKeyboardNotify
// and MapNotify, seen here as the application's native events), or Qt of a
// changed layout (forget()). A key then costs a lookup, not a keymap
// compiled anew. Under Wayland (Qt 6.5 and later) the keymap is the one the
// compositor gave the program's own keyboard, kept until it sends another.
class KeptKeyboardGroups : public QAbstractNativeEventFilter {
public:
    // Reads the keymap; sets the number of the first XKB event, or -1.
    using Reader = std::function<KeyboardGroups(int *xkbEventBase)>;

    // By default the desktop's keymap: the compositor's under Wayland, else
    // the X server's (KeyboardGroups::active).
    explicit KeptKeyboardGroups(Reader reader = {});

    [[nodiscard]] const KeyboardGroups &groups();
    void forget() { m_groups.reset(); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    Reader m_reader;
    bool m_readsTheDesktop = false;
    std::function<const KeyboardGroups &()> m_wayland;
    std::optional<KeyboardGroups> m_groups;
    int m_xkbEventBase = -1;
};

} // namespace zorkun::desktop
