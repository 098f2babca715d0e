#include "desktop/modified_keys.h"

#include "desktop/access_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <mutex>

namespace zorkun::desktop {

bool ModifiedKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The key without its text passes on as usual, and through here again
    // untouched.
    constexpr Qt::KeyboardModifiers kCommandModifiers =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    if (!(key->modifiers() & kCommandModifiers) || key->text().isEmpty())
        return false;
    QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), key->nativeScanCode(),
                          key->nativeVirtualKey(), key->nativeModifiers(), QString(), key->isAutoRepeat(),
                          key->count(), key->device());
    QCoreApplication::sendEvent(watched, &withoutText);
    // The copy went up the parents already.
    key->accept();
    return true;
}

void installKeyFilters()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The filter installed last sees an event first: an access key is
        // clicked before its text is dropped.
        qApp->installEventFilter(new ModifiedKeyFilter(qApp));
        qApp->installEventFilter(new AccessKeyFilter({}, qApp));
    });
}

} // namespace zorkun::desktop
