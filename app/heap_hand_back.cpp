#include "app/heap_hand_back.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zorkun {

namespace {

// Below this the heap left behind is not worth a walk through all of it.
constexpr qsizetype kReturnHeapAbove = qsizetype{64} * 1024;

} // namespace

void handBackHeapOnceGone(QObject *window, qsizetype freedCharacters)
{
#ifdef __GLIBC__
    if (freedCharacters <= kReturnHeapAbove)
        return;
    QObject::connect(window, &QObject::destroyed, QCoreApplication::instance(),
                     [] { QTimer::singleShot(0, QCoreApplication::instance(), [] { ::malloc_trim(0); }); });
#else
    Q_UNUSED(window);
    Q_UNUSED(freedCharacters);
#endif
}

} // namespace zorkun
