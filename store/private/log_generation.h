// The log's generation: a random token in a file beside the log
// (path + ".generation"), drawn anew before every delete or replacement of
// the log. A file found at the log's path is the one an earlier reading saw
// only while the token reads back exactly as it was then: a new file may well
// get the old one's inode number and begin with the same record. A random
// token never wraps and never comes back, and a token that does not read
// back exactly as it is written (a damaged or planted file) matches nothing,
// so then nothing is deleted.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorkun {

// The token; a first one is drawn when create is set and there is no file
// yet. None when the file cannot be read, belongs to another user or holds
// anything but a token.
[[nodiscard]] std::optional<QByteArray> readGeneration(const QString &path, bool create);

// Draws a new token. Where it cannot be written, the file is deleted, so that
// no earlier token reads back either. True when no earlier token can be
// read any more.
[[nodiscard]] bool advanceGeneration(const QString &path);

} // namespace zorkun
