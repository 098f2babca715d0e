// The characters one physical key gives in every group (layout) of a keymap,
// as xkbcommon reads them: on a us,ru keyboard the key of Latin "t" gives "t"
// and "е". The key is named by its XKB key code, which is what a Qt key event
// carries as its native scan code on X11 and Wayland.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct xkb_keymap;

namespace zorkun::ui {

class KeyboardGroups {
public:
    // The keymap of the X server the application is connected to, read now;
    // empty (no groups) off X11 or when it cannot be read.
    [[nodiscard]] static KeyboardGroups active();
    // A keymap compiled from layout names, such as "us,ru".
    [[nodiscard]] static KeyboardGroups fromLayouts(const QString &layouts);

    // The unshifted character of the key in each group, in group order;
    // groups where the key gives no character are left out.
    [[nodiscard]] QStringList characters(quint32 keycode) const;

private:
    explicit KeyboardGroups(xkb_keymap *keymap);
    std::shared_ptr<xkb_keymap> m_keymap;
};

} // namespace zorkun::ui
