// Replacing a file's whole content through QSaveFile: the new bytes reach
// the file together or not at all.
#pragma once

#include <QByteArrayView>
#include <QSaveFile>

namespace zorkun {

// Writes bytes into file, open for writing, and commits it; on any failure
// the writing is cancelled. False when anything failed.
[[nodiscard]] bool commitWhole(QSaveFile &file, QByteArrayView bytes);

} // namespace zorkun
