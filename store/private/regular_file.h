// Opening the solution log and the files beside it on Linux: only a regular
// file of the user running the program is ever used, in a folder of that
// user (as ssh trusts only its user's own files: a file another user planted
// in a shared or misconfigured folder gets no record and is never shown). A
// symbolic link is not followed, a FIFO or device is opened without blocking
// and then refused, so whatever stands at the path, an operation neither
// hangs nor reads without end. The rules for the lock: solution_log.h.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <utility>

namespace zorkun {

// An open file descriptor, closed when it goes.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor &operator=(FileDescriptor &&other) noexcept;

    [[nodiscard]] int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Opens path with flags (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...) and
// O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, a new file with mode (less the umask).
// Invalid when the path cannot be opened, is no regular file or belongs to
// another user; info then holds the file's status otherwise.
[[nodiscard]] FileDescriptor openRegularFile(const QString &path, int flags, struct stat &info,
                                             mode_t mode = 0666);

// True when path is a folder (not a link to one) of the user.
[[nodiscard]] bool isOwnFolder(const QString &path);

// Reads up to count bytes from the file's current offset; fewer only at the
// end of the file. False on a read error.
[[nodiscard]] bool readBytes(int fd, qint64 count, QByteArray &out);

// Writes all of bytes, going on after a short write; false when the file
// takes no more (the disk is full, a size limit) or on any other error.
// written, when given, tells how many bytes went in.
[[nodiscard]] bool writeBytes(int fd, QByteArrayView bytes, qsizetype *written = nullptr);

// Takes an exclusive flock on fd if no other descriptor holds one, without
// waiting (an interrupting signal does not count as held elsewhere).
[[nodiscard]] bool lockWithoutWaiting(int fd);

// A new file of the user's only, created beside path under a name that is
// path, a dot and six letters or digits (the name of a file made to be
// renamed over path; one left by a crash is removed under the log's lock).
struct NewFile {
    FileDescriptor fd;
    QByteArray name;
};
[[nodiscard]] NewFile createBeside(const QString &path);

// Whether name, a file name in the log's folder, is one createBeside() gives
// for the file named base there.
[[nodiscard]] bool isBesideName(QByteArrayView name, QByteArrayView base);

} // namespace zorkun
