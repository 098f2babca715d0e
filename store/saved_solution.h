// The saved solution file: the text the detailed-solution window shows,
// followed by one more CR LF, in the files' code page (Windows-1251). The
// file is written as a whole or not at all.
#pragma once

#include <QString>
#include <QStringView>

namespace zorkun {

// Creates the file at path, or replaces an existing file's content, with
// shownText, CR LF. The bytes go to a temporary file beside the target that
// replaces it only once everything is written: on any failure an existing
// file keeps its old content and nothing new is left in the folder. Where
// the folder takes no new file, an existing file the user may write is
// written in place (truncated first): a failure part-way then leaves it cut
// off. A file name holding the Save As dialog's wildcards ('*', '?') is a
// filter, not a file, and is refused; so is a target that exists but is no
// regular file (a folder, a device, a pipe). False on any failure.
[[nodiscard]] bool saveSolution(const QString &path, QStringView shownText);
// The same for a text already encoded.
[[nodiscard]] bool saveEncodedSolution(const QString &path, QByteArrayView shownBytes);

} // namespace zorkun
