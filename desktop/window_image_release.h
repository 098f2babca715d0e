// Gives the pages of a window's drawn image back to the system between
// frames, under X11 without X shared memory (the start turns it off).
//
// A window's pixels then live twice: in the X server's copy of the window,
// from which the window is shown, scrolled and drawn again where it is
// uncovered, and in the image Qt draws into, on the program's heap. Qt's xcb
// plugin (Qt 6.4 to 6.11, without MIT-SHM) reads that image only where it
// has just drawn, and sends those parts to the server before it waits for
// the next event; it never reads back what it drew before. So once a frame
// has gone to the server the image's pages can go: the next frame writes
// what it draws into fresh zeroed pages, and the rest stays unmapped
// (docs/performance.md has what it saves and costs).
//
// Nothing on other platforms: offscreen keeps its window pictures in that
// image (a window grab reads it), and Wayland's images are shared with the
// compositor already.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <vector>

namespace zorkun::desktop {

class WindowImageRelease : public QObject {
public:
    // Watches the application's painting from now on (Qt's platform must be
    // xcb; see installWindowImageRelease).
    WindowImageRelease();

    // Gives back the pages of the images drawn since the last call: the
    // event loop calls it just before it waits; tests call it directly.
    // Returns the bytes given back.
    std::size_t releaseDrawn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A top-level window drawn since the last release, and where its image
    // lay while it was drawn.
    struct Drawn {
        QPointer<QWidget> window;
        const void *bits;
        qsizetype bytes;
    };
    std::vector<Drawn> m_drawn;
};

// Installs the release for the whole run where Qt draws on X11 (xcb), and
// returns it; nothing (nullptr) elsewhere.
[[nodiscard]] std::unique_ptr<WindowImageRelease> installWindowImageRelease();

} // namespace zorkun::desktop
