// Keys pressed with Alt, Ctrl or the Super key, in every window: such a key
// that is no shortcut of the window never types. Qt (6.4) would insert
// Alt+T's "t" into a text box, where the coefficient boxes' filter would then
// blank what the user typed. The box still gets the key without its text, so
// its own commands (Ctrl+C, Ctrl+A, ...) work.
#pragma once

#include <QObject>

namespace zorkun::desktop {

class ModifiedKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs the two key filters on the application: this one, then the
// access keys' one (desktop/access_keys.h), which Qt asks first. Once per
// run; later calls do nothing.
void installKeyFilters();

} // namespace zorkun::desktop
