/*
 * Takes key presses that carry text along with Alt, Ctrl or Meta before their widget sees them.
 * Alt alone first tries to click a button by the key's character in any keyboard group; failing
 * that, the widget gets a copy of the key with empty text. The groups come from the function given
 * to the constructor or from a keymap kept until the layout changes.
 */
#include "ui/modified_keys.h"

#include "ui/keyboard_groups.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <mutex>

namespace zorkun::ui {

namespace {

// Shift is not among them, so capitals still type.
constexpr Qt::KeyboardModifiers kCommandModifiers = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;

// The enabled, visible button of the window whose caption's access key is
// Alt+character.
QAbstractButton *buttonWithAccessKey(QWidget *window, const QString &character)
{
    // mnemonic() gives upper case, so "е" is raised to "Е" to match "Р&ешить". The character must
    // not be empty.
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(character.toUpper().at(0).unicode())));
    const auto buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        if (button->isVisible() && button->isEnabled() && QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    return nullptr;
}

} // namespace

ModifiedKeyFilter::ModifiedKeyFilter(GroupCharacters groupCharacters, QObject *parent)
    : QObject(parent), m_groupCharacters(std::move(groupCharacters))
{
    if (!m_groupCharacters) {
        m_keymap = std::make_unique<KeptKeyboardGroups>();
        QCoreApplication::instance()->installNativeEventFilter(m_keymap.get());
        m_groupCharacters = [this](quint32 keycode) { return m_keymap->groups().characters(keycode); };
    }
}

ModifiedKeyFilter::~ModifiedKeyFilter()
{
    // The application may be gone already when the filter is destroyed as its child.
    if (m_keymap && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(m_keymap.get());
}

bool ModifiedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyboardLayoutChange && m_keymap)
        m_keymap->forget();
    // A filter on the application also sees events of objects that are no widgets, and the cast to
    // QWidget below needs one.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The key without its text passes on as usual, and through here again
    // untouched.
    if (!(key->modifiers() & kCommandModifiers) || key->text().isEmpty())
        return false;
    auto *receiver = static_cast<QWidget *>(watched);
    if (key->modifiers() == Qt::AltModifier && clickAccessKeyButton(receiver, *key)) {
        key->accept();
        return true;
    }
    QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                          key->count(), key->device());
    QCoreApplication::sendEvent(receiver, &withoutText);
    // The copy went up the parents already.
    key->accept();
    return true;
}

bool ModifiedKeyFilter::clickAccessKeyButton(QWidget *receiver, const QKeyEvent &key) const
{
    // A key without a scan code, such as a synthesised one, cannot be looked up in the groups.
    if (key.nativeScanCode() == 0)
        return false;
    // Group order decides: for a key giving "t" and "е", a button with Alt+T wins over one with
    // Alt+Е.
    for (const QString &character : m_groupCharacters(key.nativeScanCode())) {
        if (QAbstractButton *button = buttonWithAccessKey(receiver->window(), character)) {
            // Returns at once; the click itself follows when the short press animation ends.
            button->animateClick();
            return true;
        }
    }
    return false;
}

void installModifiedKeyFilter()
{
    static std::once_flag once;
    std::call_once(once, [] { qApp->installEventFilter(new ModifiedKeyFilter({}, qApp)); });
}

} // namespace zorkun::ui
