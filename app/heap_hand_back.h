// The heap a big text leaves behind, handed back to the system. A text box
// given a big text leaves its document's many small blocks of heap behind when
// it goes, which the C library (glibc 2.36) keeps for later use: a run that
// once showed a large log would otherwise hold its peak for good.
#pragma once

#include <QObject>

namespace zorkun {

// Once `window` has been destroyed, and the event that destroyed it is done
// (its children go after its own body), walks the heap and returns its free
// pages (malloc_trim). Only for a text of more than 64 Ki characters: below
// that the walk is not worth it. Nothing without glibc.
void handBackHeapOnceGone(QObject *window, qsizetype freedCharacters);

} // namespace zorkun
