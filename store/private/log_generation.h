// The log's generation: a random token in a file beside the log
// (path + ".generation"), drawn anew, under the lock, before every delete or
// replacement of the log. A file found at the log's path is the one an
// earlier reading saw only while the token reads back exactly as it was
// then: a new file may well get the old one's inode number and begin with
// the same record. A random token never wraps and never comes back, and a
// token that does not read back exactly as it is written (a damaged or
// planted file) matches nothing. The rules for the lock: solution_log.h.
#pragma once

#include "store/log_step.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zorkun {

// The token; none when the file is missing, cannot be read, is no regular
// file of the user or holds anything but a token. Needs no lock.
[[nodiscard]] std::optional<QByteArray> readGeneration(const QString &path);

// The token, under the lock: a missing or unusable file is first replaced
// by a new token (showings that read the old one then match nothing). None
// when no token can be written.
[[nodiscard]] std::optional<QByteArray> currentGeneration(const QString &path, const LogHook &hook = {});

// Draws a new token, under the lock. It is written beside the file and
// renamed over it, so the file always holds a whole token; where that
// fails, the file is deleted. True when no earlier token can be read any
// more. hook hears LogStep::Staged once the new token is written beside.
[[nodiscard]] bool advanceGeneration(const QString &path, const LogHook &hook = {});

} // namespace zorkun
