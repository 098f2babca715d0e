// Replacing a file's whole content through QSaveFile: the new bytes reach
// the file together or not at all.
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <initializer_list>

namespace zorkun {

// Writes the parts, one after another, into file, open for writing, and
// commits it; on any failure the writing is cancelled. False when anything
// failed.
[[nodiscard]] bool commitWhole(QSaveFile &file, std::initializer_list<QByteArrayView> parts);

} // namespace zorkun
