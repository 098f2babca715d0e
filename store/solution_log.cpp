#include "store/solution_log.h"

#include "solver/log_items.h"
#include "store/codepage.h"
#include "store/private/folder_lock.h"
#include "store/private/log_generation.h"
#include "store/private/regular_file.h"
#include "store/private/waiting_records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace zorkun {

namespace {

// The data folder is created owner-only; the folders above it as usual.
void createFolder(const QString &folder)
{
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failure shows when the folder is checked.
}

// Whether the first size bytes of a log end where a record ends: none, or
// ending with CR LF. A log that cannot be read back (open for writing only)
// is taken to.
bool endsAtRecordEnd(int fd, off_t size)
{
    char last[2] = {};
    return size == 0 || ::pread(fd, last, 2, size - 2) != 2 || (last[0] == '\r' && last[1] == '\n');
}

// Whether the bytes after a showing's extent start a record, on the line
// after a cut-off one or not: otherwise the showing ended inside a record
// (it read one while it was being written) and a delete would leave that
// record's rest without its start.
bool startsRecord(QByteArrayView later)
{
    static const QByteArray title = encodeAnsi(kRecordTitle);
    return later.startsWith(title) || (later.startsWith("\r\n") && later.sliced(2).startsWith(title));
}

// The content hash is taken block by block, so the bytes read whole and the
// same bytes read again a block at a time hash alike.
constexpr qint64 kHashBlock = qint64{64} * 1024;

std::size_t hashOf(QByteArrayView bytes, std::size_t hash = 0)
{
    for (qsizetype at = 0; at < bytes.size(); at += kHashBlock)
        hash = qHash(bytes.sliced(at, std::min(kHashBlock, bytes.size() - at)), hash);
    return hash;
}

// The hash of the file's first count bytes; none when it holds fewer.
std::optional<std::size_t> hashOfFirst(int fd, qint64 count)
{
    std::size_t hash = 0;
    QByteArray block(kHashBlock, Qt::Uninitialized);
    for (qint64 at = 0; at < count;) {
        const qint64 wanted = std::min(kHashBlock, count - at);
        const ssize_t n = ::pread(fd, block.data(), static_cast<size_t>(wanted), at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n != wanted)
            return std::nullopt;
        hash = hashOf(QByteArrayView(block).first(wanted), hash);
        at += wanted;
    }
    return hash;
}

// The hash of the first and the last block of the file's first size bytes:
// where a change in place that keeps the length is most likely, checked on
// every delete at a cost that does not grow with the log.
std::optional<std::size_t> hashOfEdges(int fd, qint64 size)
{
    QByteArray bytes(std::min(size, 2 * kHashBlock), Qt::Uninitialized);
    const qint64 head = std::min(size, kHashBlock);
    const qint64 tail = bytes.size() - head;
    if (::pread(fd, bytes.data(), static_cast<size_t>(head), 0) != head
        || ::pread(fd, bytes.data() + head, static_cast<size_t>(tail), size - tail) != tail)
        return std::nullopt;
    return qHash(bytes);
}

std::int64_t nanoseconds(const timespec &time)
{
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// The log's file as a showing or a click saw it.
LogExtent extentOf(const struct stat &info, const std::optional<QByteArray> &generation)
{
    LogExtent extent;
    extent.device = static_cast<std::uint64_t>(info.st_dev);
    extent.inode = static_cast<std::uint64_t>(info.st_ino);
    extent.generation = generation.value_or(QByteArray());
    extent.size = info.st_size;
    extent.modified = nanoseconds(info.st_mtim);
    extent.changed = nanoseconds(info.st_ctim);
    return extent;
}

// Whether the file's first consumed.size bytes are those the showing read.
// Every change the program makes under the lock appends, or replaces the
// file with a new generation; so a file that kept its length and times
// since is checked at its edges only, and one that changed in any way is
// checked whole.
bool sameContent(int fd, const struct stat &now, const LogExtent &consumed)
{
    if (hashOfEdges(fd, consumed.size) != consumed.edges)
        return false;
    const bool untouched = now.st_size == consumed.size && nanoseconds(now.st_mtim) == consumed.modified
                           && nanoseconds(now.st_ctim) == consumed.changed;
    return untouched || hashOfFirst(fd, consumed.size) == consumed.hash;
}

// The log is read, decoded and cut a piece at a time, so a big one is never
// held whole, neither as bytes nor as text. A whole number of hash blocks.
constexpr qint64 kReadPiece = 2 * kHashBlock;

// Replaces the file at path by one holding bytes, with its access mode:
// written beside it and renamed over it, so that the log holds either all
// its records or only the later ones, never a part of them.
bool replaceFile(const QString &path, QByteArrayView bytes, mode_t mode, const LogHook &hook)
{
    const NewFile file = createBeside(path);
    if (!file.fd)
        return false;
    const bool staged = ::fchmod(file.fd.get(), mode & 07777) == 0 && writeBytes(file.fd.get(), bytes)
                        && ::fdatasync(file.fd.get()) == 0;
    if (staged && hook)
        hook(LogStep::Staged);
    if (!staged || ::rename(file.name.constData(), QFile::encodeName(path).constData()) != 0) {
        ::unlink(file.name.constData());
        return false;
    }
    return true;
}

} // namespace

SolutionLog::SolutionLog(QString path)
    : m_path(std::move(path)), m_waiting(std::make_unique<WaitingRecords>(m_path))
{
}

SolutionLog::~SolutionLog() = default;

QString SolutionLog::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

void SolutionLog::step(LogStep at) const
{
    if (m_hook)
        m_hook(at);
}

bool SolutionLog::append(const Coefficients &coefficients, const SolveResult &result)
{
    const QByteArray record = encodeAnsi(formatRecord(coefficients, result));
    if (record.isEmpty() || m_path.isEmpty())
        return false; // no record, no converter for the code page, or no place for the log

    createFolder(folder());
    if (!isOwnFolder(folder()))
        return false;
    const FolderLock lock(folder(), m_notice, m_wait);
    // Records of one copy reach the log in the order they were solved: this
    // one after those still waiting.
    if (!lock.held() || !writeWaitingRecords())
        return m_waiting->add(record);
    return write(record);
}

bool SolutionLog::hasWaiting() const
{
    return m_clear || m_waiting->any();
}

bool SolutionLog::writeWaiting(std::chrono::milliseconds wait)
{
    if (!hasWaiting())
        return true;
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    const FolderLock lock(folder(), {}, wait);
    return lock.held() && writeWaitingRecords();
}

// The records first: an Очистить that waited takes only what the log held
// at its click, so later records stay after it all the same.
bool SolutionLog::writeWaitingRecords()
{
    const bool written =
        m_waiting->merge([this](QByteArrayView bytes, const Placed &placed) { return write(bytes, placed); });
    deleteWaitingClear();
    return written;
}

void SolutionLog::deleteWaitingClear()
{
    if (const std::optional<LogExtent> clear = std::exchange(m_clear, std::nullopt))
        removeExtent(*clear, false);
}

// Under the lock: this copy is the only one of the program that writes.
bool SolutionLog::write(QByteArrayView record, const Placed &placed)
{
    if (record.isEmpty())
        return true;
    struct stat info = {};
    const bool existed = ::lstat(QFile::encodeName(m_path).constData(), &info) == 0;
    FileDescriptor fd = openRegularFile(m_path, O_RDWR | O_APPEND | O_CREAT, info);
    if (!fd)
        fd = openRegularFile(m_path, O_WRONLY | O_APPEND | O_CREAT, info);
    if (!fd)
        return false;
    step(LogStep::Opened);
    QByteArray bytes = record.toByteArray();
    qint64 at = info.st_size;
    if (!endsAtRecordEnd(fd.get(), info.st_size)) {
        bytes.prepend("\r\n"); // the cut-off record's bytes stay, for the user to see
        at += 2;
    }
    if (placed)
        placed(static_cast<std::uint64_t>(info.st_ino), at);
    step(LogStep::BeforeWrite);
    qsizetype written = 0;
    if (writeBytes(fd.get(), bytes, &written)) {
        step(LogStep::Written);
        return true;
    }
    step(LogStep::WriteFailed);
    // Only this write's own bytes are cut back, and only while the file
    // still ends where they end: bytes that something else than the program
    // appended after them stay, and so do the part-written record's.
    struct stat now = {};
    const off_t end = ::lseek(fd.get(), 0, SEEK_CUR);
    if (written > 0 && end >= written && ::fstat(fd.get(), &now) == 0 && now.st_size == end) {
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), end - written);
    }
    // Nor is an empty log left that no record ever reached.
    if (!existed && ::fstat(fd.get(), &now) == 0 && now.st_size == 0)
        ::unlink(QFile::encodeName(m_path).constData());
    return false;
}

bool SolutionLog::readAllLines(QByteArray &lines, LogExtent &consumed, qint64 maxBytes)
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    // Without the lock the file is read as it stands; the delete after the
    // showing checks what it read.
    const FolderLock lock(folder(), m_notice, m_wait);
    if (lock.held())
        writeWaitingRecords();
    // The generation before the file: a delete in between then leaves this
    // showing the old generation, which matches no later file, even one
    // given the old one's inode.
    const std::optional<QByteArray> generation =
        lock.held() ? currentGeneration(generationPath(), m_hook) : readGeneration(generationPath());
    struct stat info = {};
    const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
    step(LogStep::Opened);
    if (!fd || info.st_size > maxBytes)
        return false;
    consumed = extentOf(info, generation);
    // The text not yet cut (an item that goes on into the next piece) waits
    // for it; while none is cut, the pieces grow, so that a very long item
    // is not searched again for every piece.
    QByteArray text;
    std::size_t hash = 0;
    qint64 piece = kReadPiece;
    QByteArray bytes;
    bool whole = true;
    for (qint64 left = info.st_size; left > 0;) {
        if (!readBytes(fd.get(), std::min(piece, left), bytes) || bytes.isEmpty())
            return false;
        left -= bytes.size();
        hash = hashOf(bytes, hash);
        text += bytes;
        const qsizetype taken = appendLogItemLines(text, left == 0, lines);
        if (taken < 0) {
            whole = false;
            break;
        }
        text.remove(0, taken);
        piece = taken == 0 ? 2 * piece : kReadPiece;
    }
    consumed.hash = hash;
    consumed.edges = hashOfEdges(fd.get(), info.st_size).value_or(0);
    return whole;
}

bool SolutionLog::removeRead(const LogExtent &consumed)
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    const FolderLock lock(folder(), m_notice, m_wait);
    if (!lock.held())
        return false; // another copy may be changing it: kept whole
    // Records that wait were not shown: written first, they stay after the
    // delete like any appended since the showing.
    writeWaitingRecords();
    return removeExtent(consumed, true);
}

bool SolutionLog::removeExtent(const LogExtent &consumed, bool checkContent)
{
    struct stat info = {};
    const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
    // A delete after a showing needs the generation that showing read; the
    // one of a click that found no generation file needs none now either.
    const std::optional<QByteArray> generation = readGeneration(generationPath());
    if (!fd || info.st_dev != consumed.device || info.st_ino != consumed.inode
        || generation.value_or(QByteArray()) != consumed.generation || (checkContent && !generation))
        return false; // deleted or replaced since: none of it was read
    if (info.st_size < consumed.size || (consumed.size == 0 && info.st_size > 0))
        return false; // cut since, or nothing was read, only added since
    if (!endsAtRecordEnd(fd.get(), consumed.size) || (checkContent && !sameContent(fd.get(), info, consumed)))
        return false; // the showing ended inside a record, or read other bytes

    QByteArray later(info.st_size - consumed.size, Qt::Uninitialized);
    if (::pread(fd.get(), later.data(), static_cast<size_t>(later.size()), consumed.size) != later.size()
        || (!later.isEmpty() && !startsRecord(later)))
        return false;
    if (!advanceGeneration(generationPath(), m_hook))
        return false;
    if (later.isEmpty() ? ::unlink(QFile::encodeName(m_path).constData()) != 0
                        : !replaceFile(m_path, later, info.st_mode, m_hook))
        return false;
    step(LogStep::Replaced);
    return true;
}

bool SolutionLog::remove()
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    const FolderLock lock(folder(), m_notice, m_wait);
    struct stat info = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &info) != 0)
        return false;
    // This copy's records that wait were solved before the click: they go
    // with the log.
    m_waiting->drop();
    if (!lock.held()) {
        // Only what the log holds now: records other copies append until the
        // lock is free stay.
        const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
        if (fd)
            m_clear = extentOf(info, readGeneration(generationPath()));
        return static_cast<bool>(fd);
    }
    m_clear.reset();
    writeWaitingRecords(); // those of copies that have ended go with it too
    if (!advanceGeneration(generationPath(), m_hook) || !QFile::remove(m_path))
        return false;
    step(LogStep::Replaced);
    return true;
}

bool SolutionLog::isAt(const QString &path) const
{
    const auto absolute = [](const QString &p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    if (absolute(path) == absolute(m_path))
        return true; // also before the log exists
    struct stat chosen = {};
    struct stat log = {};
    return ::stat(QFile::encodeName(path).constData(), &chosen) == 0
           && ::stat(QFile::encodeName(m_path).constData(), &log) == 0 && chosen.st_dev == log.st_dev
           && chosen.st_ino == log.st_ino;
}

} // namespace zorkun
