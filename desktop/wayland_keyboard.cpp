#include "desktop/wayland_keyboard.h"

#include "desktop/keyboard_groups.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace zorkun::desktop {

namespace {

class WaylandKeyboard {
public:
    WaylandKeyboard(wl_display *display, wl_seat *seat) : m_display(display)
    {
        m_queue = wl_display_create_queue(display);
        // A wrapper puts the new keyboard on this queue from its creation,
        // so Qt's own dispatching never sees its events.
        auto *wrapper = static_cast<wl_seat *>(wl_proxy_create_wrapper(seat));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapper), m_queue);
        m_keyboard = wl_seat_get_keyboard(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_keyboard_add_listener(m_keyboard, &kListener, this);
        // The compositor answers a new keyboard with its keymap at once.
        wl_display_roundtrip_queue(m_display, m_queue);
    }
    WaylandKeyboard(const WaylandKeyboard &) = delete;
    WaylandKeyboard &operator=(const WaylandKeyboard &) = delete;

    ~WaylandKeyboard()
    {
        // Past the application's end the display is gone with it.
        if (!QCoreApplication::instance())
            return;
        if (wl_keyboard_get_version(m_keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(m_keyboard);
        else
            wl_keyboard_destroy(m_keyboard);
        wl_event_queue_destroy(m_queue);
    }

    const KeyboardGroups &groups()
    {
        wl_display_dispatch_queue_pending(m_display, m_queue);
        return m_groups;
    }

private:
    static void keymap(void *data, wl_keyboard *, std::uint32_t format, std::int32_t fd, std::uint32_t size)
    {
        auto *self = static_cast<WaylandKeyboard *>(data);
        if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
            void *text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
            if (text != MAP_FAILED) {
                const auto *chars = static_cast<const char *>(text);
                self->m_groups = KeyboardGroups::fromKeymapText(QByteArrayView(chars, strnlen(chars, size)));
                munmap(text, size);
            }
        }
        close(fd);
    }
    static void enter(void *, wl_keyboard *, std::uint32_t, wl_surface *, wl_array *) {}
    static void leave(void *, wl_keyboard *, std::uint32_t, wl_surface *) {}
    static void key(void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
    static void modifiers(void *, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                          std::uint32_t)
    {
    }
    static void repeatInfo(void *, wl_keyboard *, std::int32_t, std::int32_t) {}
    static constexpr wl_keyboard_listener kListener{keymap, enter, leave, key, modifiers, repeatInfo};

    wl_display *m_display;
    wl_event_queue *m_queue = nullptr;
    wl_keyboard *m_keyboard = nullptr;
    KeyboardGroups m_groups = KeyboardGroups::fromKeymapText({});
};

} // namespace

WaylandGroups waylandKeyboardGroups()
{
    auto *wayland = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>() : nullptr;
    // Qt's keyboard of the seat tells that the seat has one: asking a seat
    // without one for a keyboard is a protocol error.
    if (!wayland || !wayland->display() || !wayland->seat() || !wayland->keyboard())
        return {};
    auto keyboard = std::make_shared<WaylandKeyboard>(wayland->display(), wayland->seat());
    return [keyboard]() -> const KeyboardGroups & { return keyboard->groups(); };
}

} // namespace zorkun::desktop
