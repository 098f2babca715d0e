#include "desktop/window_image_release.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QPaintDevice>
#include <algorithm>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace zorkun::desktop {

namespace {

// The image a window draws into now, where it is one; null otherwise.
const QImage *drawnImage(QWidget *window)
{
    // A store that has never been sized has no image yet, and at a scale
    // factor Qt (6.4 to 6.11) would read through the missing one.
    QBackingStore *store = window->backingStore();
    if (!store || store->size().isEmpty())
        return nullptr;
    QPaintDevice *device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    // Between the backing store's resize and its next frame, at a scale
    // factor, Qt hands out the image of the old size (Qt 6.4 to 6.11
    // renew it at the frame): it is the current image only at the store's
    // size.
    if (image->isNull() || image->deviceIndependentSize().toSize() != store->size())
        return nullptr;
    return image;
}

std::size_t releasePages(const void *bits, qsizetype bytes)
{
    static const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bits);
    // Only the pages wholly inside the image: the heap's own words around it
    // stay.
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(bytes)) & ~(page - 1);
    if (end <= first)
        return 0;
    if (::madvise(reinterpret_cast<void *>(first), end - first, MADV_DONTNEED) != 0)
        return 0;
    return end - first;
}

} // namespace

WindowImageRelease::WindowImageRelease()
{
    qApp->installEventFilter(this);
    // Just before the program waits: every frame drawn in this turn of the
    // event loop has been sent to the server by then.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { releaseDrawn(); });
}

bool WindowImageRelease::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    // A widget is painted into its window's image (or, in a grab, into a
    // picture of the grab's own, after which the image given back is the
    // window's all the same).
    QWidget *window = static_cast<QWidget *>(watched)->window();
    const QImage *image = drawnImage(window);
    if (!image)
        return false;
    const auto known = std::find_if(m_drawn.begin(), m_drawn.end(),
                                    [window](const Drawn &drawn) { return drawn.window == window; });
    const Drawn now{window, image->constBits(), image->sizeInBytes()};
    if (known == m_drawn.end())
        m_drawn.push_back(now);
    else
        *known = now;
    return false;
}

std::size_t WindowImageRelease::releaseDrawn()
{
    std::size_t released = 0;
    for (const Drawn &drawn : m_drawn) {
        // A window closed or drawn into a new image since: its old image may
        // be gone, and only the image it has now is its own.
        if (!drawn.window || !drawn.window->isVisible())
            continue;
        const QImage *image = drawnImage(drawn.window);
        if (image && image->constBits() == drawn.bits && image->sizeInBytes() == drawn.bytes)
            released += releasePages(drawn.bits, drawn.bytes);
    }
    m_drawn.clear();
    return released;
}

std::unique_ptr<WindowImageRelease> installWindowImageRelease()
{
    if (QGuiApplication::platformName() != u"xcb")
        return nullptr;
    return std::make_unique<WindowImageRelease>();
}

} // namespace zorkun::desktop
