// Standard error held back while the application object is made, and never
// lost: a run that ends abnormally during the hold (a fatal signal, exit()
// from a library, a sanitizer's report) writes out what was held first.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorkun {

// Points standard error at an anonymous file until released. A file, not a
// pipe: whatever is written there can never block the writer. Holds nest:
// an inner hold keeps what was written during it for the outer one.
class HeldStandardError {
public:
    HeldStandardError();
    HeldStandardError(const HeldStandardError &) = delete;
    HeldStandardError &operator=(const HeldStandardError &) = delete;
    ~HeldStandardError() { release(); }

    // Gives standard error back and returns what was written meanwhile.
    QByteArray release();

    // The real standard error while it is held.
    int original() const;

private:
    friend struct HoldStack;
    int m_held = -1;
    int m_original = -1;
    HeldStandardError *m_outer = nullptr;
};

// Writes all of bytes to fd, with write(2) alone, so that a signal handler
// may call it too: false when a write failed.
bool writeAll(int fd, QByteArrayView bytes);

} // namespace zorkun
