/*
 * Clicks a button when Alt and a key match its access key in some keyboard group. The event filter
 * sifts the key presses, gets the characters of the key code from the group lookup, and searches
 * the receiver's window for a button with one of them. Without a supplied lookup, the constructor
 * makes a kept keymap, installs it as a native event filter and reads the groups from it.
 */
#include "desktop/access_keys.h"

#include "desktop/keyboard_groups.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace zorkun::desktop {

namespace {

// The enabled, visible button of the window whose caption's access key is
// Alt+character.
QAbstractButton *buttonWithAccessKey(QWidget *window, const QString &character)
{
    // Qt's letter keys have upper-case codes: "е" (U+0435) becomes U+0415, as in the mnemonic of
    // "Р&ешить". The string must not be empty.
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(character.toUpper().at(0).unicode())));
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    return nullptr;
}

} // namespace

AccessKeyFilter::AccessKeyFilter(GroupCharacters groupCharacters, QObject *parent)
    : QObject(parent), m_groupCharacters(std::move(groupCharacters))
{
    if (!m_groupCharacters) {
        m_keymap = std::make_unique<KeptKeyboardGroups>();
        QCoreApplication::instance()->installNativeEventFilter(m_keymap.get());
        m_groupCharacters = [this](quint32 keycode) { return m_keymap->groups().characters(keycode); };
    }
}

AccessKeyFilter::~AccessKeyFilter()
{
    // This runs before m_keymap is destroyed, so the application is not left with a dangling
    // filter; the application itself may already be gone.
    if (m_keymap && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_keymap.get());
}

bool AccessKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyboardLayoutChange && m_keymap)
        m_keymap->forget();
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() != Qt::AltModifier || key->text().isEmpty()
        || !clickAccessKeyButton(static_cast<QWidget *>(watched), *key))
        return false;
    key->accept();
    return true;
}

bool AccessKeyFilter::clickAccessKeyButton(QWidget *receiver, const QKeyEvent &key) const
{
    if (key.nativeScanCode() == 0)
        return false;
    for (const QString &character : m_groupCharacters(key.nativeScanCode())) {
        if (QAbstractButton *button = buttonWithAccessKey(receiver->window(), character)) {
            // The click follows after a short delay, once this filter has returned.
            button->animateClick();
            return true;
        }
    }
    return false;
}

} // namespace zorkun::desktop
