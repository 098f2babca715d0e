/*
 * Builds xkbcommon keymaps from the X server, layout names or keymap text, and looks up what a key
 * types in each group. A failed read or compile ends in a null keymap, for which the lookup
 * returns an empty list. The keeping class fills its cache on the first request; that read also
 * sets the event number its native event filter compares with, and a matching event empties the
 * cache for the next request to refill.
 */
#include "desktop/keyboard_groups.h"

#ifdef ZORKUN_WAYLAND_KEYMAP
#include "desktop/wayland_keyboard.h"
#endif

#include <QGuiApplication>
#include <cstdint>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace zorkun::desktop {

namespace {

using Context = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>;

Context newContext()
{
    return {xkb_context_new(XKB_CONTEXT_NO_FLAGS), &xkb_context_unref};
}

} // namespace

// The shared pointer runs its deleter even for a null keymap, which xkb_keymap_unref accepts;
// copies share one keymap.
KeyboardGroups::KeyboardGroups(xkb_keymap *keymap) : m_keymap(keymap, &xkb_keymap_unref) {}

KeyboardGroups KeyboardGroups::active(int *xkbEventBase)
{
    // Set first, so that each early return before the extension is set up leaves -1, which makes
    // the event filter ignore events.
    if (xkbEventBase)
        *xkbEventBase = -1;
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    const Context context = newContext();
    std::uint8_t eventBase = 0;
    if (!connection || !context
        || !xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, &eventBase, nullptr))
        return KeyboardGroups(nullptr);
    // Stored before the keymap is read: if that read fails, a later keyboard event can still cause
    // another.
    if (xkbEventBase)
        *xkbEventBase = eventBase;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0)
        return KeyboardGroups(nullptr);
    return KeyboardGroups(
        xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
}

KeyboardGroups KeyboardGroups::fromLayouts(const QString &layouts)
{
    const Context context = newContext();
    const QByteArray names = layouts.toUtf8();
    xkb_rule_names rules{};
    rules.layout = names.constData();
    return KeyboardGroups(
        context ? xkb_keymap_new_from_names(context.get(), &rules, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr);
}

KeyboardGroups KeyboardGroups::fromKeymapText(QByteArrayView text)
{
    const Context context = text.isEmpty() ? Context(nullptr, &xkb_context_unref) : newContext();
    return KeyboardGroups(context ? xkb_keymap_new_from_buffer(context.get(), text.data(),
                                                               size_t(text.size()), XKB_KEYMAP_FORMAT_TEXT_V1,
                                                               XKB_KEYMAP_COMPILE_NO_FLAGS)
                                  : nullptr);
}

QStringList KeyboardGroups::characters(quint32 keycode) const
{
    QStringList found;
    if (!m_keymap)
        return found;
    const xkb_layout_index_t groups = xkb_keymap_num_layouts_for_key(m_keymap.get(), keycode);
    for (xkb_layout_index_t group = 0; group < groups; ++group) {
        const xkb_keysym_t *symbols = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(m_keymap.get(), keycode, group, 0, &symbols);
        // No symbol or several count as 0, and the test below drops that along with codes under
        // the space, such as Tab (9). An index in the result is therefore not always the group
        // number.
        const char32_t character = count == 1 ? xkb_keysym_to_utf32(symbols[0]) : 0;
        if (character >= u' ')
            found << QString::fromUcs4(&character, 1);
    }
    return found;
}

KeptKeyboardGroups::KeptKeyboardGroups(Reader reader) : m_reader(std::move(reader))
{
    // Must come before the default is filled in, after which m_reader is never empty.
    m_readsTheDesktop = !m_reader;
    if (!m_reader)
        m_reader = [](int *xkbEventBase) { return KeyboardGroups::active(xkbEventBase); };
}

const KeyboardGroups &KeptKeyboardGroups::groups()
{
#ifdef ZORKUN_WAYLAND_KEYMAP
    // While the function comes back empty this asks again on each call, and the reader serves
    // meanwhile.
    if (m_readsTheDesktop && !m_wayland)
        m_wayland = waylandKeyboardGroups();
    if (m_wayland)
        return m_wayland();
#endif
    // An empty result is kept too, so a failed read is not repeated until forget().
    if (!m_groups)
        m_groups = m_reader(&m_xkbEventBase);
    return *m_groups;
}

bool KeptKeyboardGroups::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_xkbEventBase < 0 || eventType != "xcb_generic_event_t")
        return false;
    // An XKB event: the extension's event number, then its own kind.
    const auto *bytes = static_cast<const std::uint8_t *>(message);
    constexpr std::uint8_t kNewKeyboardNotify = 0;
    constexpr std::uint8_t kMapNotify = 1;
    // The mask drops the top bit, which X sets on events from SendEvent: with base 85, both 85 and
    // 213 match.
    if ((bytes[0] & 0x7f) == m_xkbEventBase && (bytes[1] == kNewKeyboardNotify || bytes[1] == kMapNotify))
        forget();
    return false; // Qt reads it too
}

} // namespace zorkun::desktop
