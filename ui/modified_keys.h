// Keys pressed with Alt, Ctrl or the Super key, in every window.
//
// Such a key that is no shortcut of the window never types: Qt would insert
// Alt+T's "t" into a text box, where the coefficient boxes' filter would then
// blank what the user typed. The box still gets the key without its text, so
// its own commands (Ctrl+C, Ctrl+A, ...) work.
//
// The buttons' access keys are matched on every keyboard group: Qt matches
// Alt+key by the character of the active group only, so on a us,ru keyboard
// with the Latin group active the key that carries "Е" gives Alt+T, and
// Alt+Е ("Р&ешить") would never come. A key with Alt that no shortcut took is
// looked up in every group of the keymap, and a button of the window whose
// access key is one of its characters is clicked, as Qt clicks it.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace zorkun::ui {

class KeptKeyboardGroups;

class ModifiedKeyFilter : public QObject {
public:
    // The characters of a key (XKB key code) in every keyboard group.
    using GroupCharacters = std::function<QStringList(quint32 keycode)>;

    // By default the groups come from the X server's keymap, kept until the
    // keyboard changes.
    explicit ModifiedKeyFilter(GroupCharacters groupCharacters = {}, QObject *parent = nullptr);
    ~ModifiedKeyFilter() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool clickAccessKeyButton(QWidget *receiver, const QKeyEvent &key) const;

    GroupCharacters m_groupCharacters;
    std::unique_ptr<KeptKeyboardGroups> m_keymap; // the default's
};

// Installs the filter on the application. Once per run; later calls do
// nothing.
void installModifiedKeyFilter();

} // namespace zorkun::ui
