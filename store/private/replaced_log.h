// A log file replaced or deleted while a copy appending without the lock
// still had it open: that copy's record may land in the old file after the
// copy that replaced it read it. So the replacing copy carries over to the
// new log what the old file gained after its reading, then appends a seal
// to the old file and carries over what landed before the seal too; and an
// appender whose file was replaced looks where its record stands against
// the seal: before it, the record was carried over (or deleted with the log
// by Очистить, which seals without carrying over); after it, the record is
// appended again, to the log now at the path. O_APPEND writes land one after
// another, never into each other, so each record is on one side of the seal.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>

namespace zorkun {

// Seals the old file (open for reading and appending), once no name is left
// for it, and gives what it gained after from, up to the seal.
[[nodiscard]] QByteArray sealReplaced(int old, qint64 from);

// Whether an append of the bytes from start to end to fd's file (open for
// reading too) must be made again: fd's file is no longer the one at path
// and the record landed after its seal, or no seal came within wait (the
// file was deleted by something else than a copy of the program).
[[nodiscard]] bool appendAgain(int fd, const QString &path, qint64 start, qint64 end,
                               std::chrono::milliseconds wait);

} // namespace zorkun
