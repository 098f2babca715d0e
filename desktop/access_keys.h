// The buttons' access keys, matched on every keyboard group. Qt (6.4)
// matches Alt+key by the character of the active group only, so on a us,ru
// keyboard with the Latin group active the key that carries "Е" gives
// Alt+T, and Alt+Е ("Р&ешить") would never come. A key with Alt alone that
// no shortcut took is looked up in every group of the keymap, and a button
// of the window whose access key is one of its characters is clicked, as Qt
// clicks it.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace zorkun::desktop {

class KeptKeyboardGroups;

class AccessKeyFilter : public QObject {
public:
    // The characters of a key (XKB key code) in every keyboard group.
    using GroupCharacters = std::function<QStringList(quint32 keycode)>;

    // By default the groups come from the desktop's keymap (the X server's,
    // or the Wayland compositor's with Qt 6.5 and later), kept until the
    // keyboard changes.
    explicit AccessKeyFilter(GroupCharacters groupCharacters = {}, QObject *parent = nullptr);
    ~AccessKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool clickAccessKeyButton(QWidget *receiver, const QKeyEvent &key) const;

    GroupCharacters m_groupCharacters;
    std::unique_ptr<KeptKeyboardGroups> m_keymap; // the default's
};

} // namespace zorkun::desktop
