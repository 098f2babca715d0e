#include "store/solution_log.h"

#include "store/codepage.h"
#include "store/private/folder_lock.h"
#include "store/private/log_generation.h"
#include "store/private/regular_file.h"
#include "store/private/replaced_log.h"
#include "store/private/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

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

// The hash of the first count bytes from the file's current offset; none
// when the file holds fewer.
std::optional<std::size_t> hashOfNext(int fd, qint64 count)
{
    std::size_t hash = 0;
    QByteArray block;
    for (qint64 left = count; left > 0; left -= block.size()) {
        const qint64 wanted = std::min(kHashBlock, left);
        if (!readBytes(fd, wanted, block) || block.size() != wanted)
            return std::nullopt;
        hash = hashOf(block, hash);
    }
    return hash;
}

// The log is read, decoded and cut a piece at a time, so a big one is never
// held whole, neither as bytes nor as text. A whole number of hash blocks.
constexpr qint64 kReadPiece = 2 * kHashBlock;

LogExtent extentOf(const struct stat &info, const std::optional<QByteArray> &generation, qint64 size,
                   std::size_t hash)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            generation.value_or(QByteArray()), size, hash};
}

} // namespace

SolutionLog::SolutionLog(QString path) : m_path(std::move(path)) {}

QString SolutionLog::folder() const
{
    return QFileInfo(m_path).absolutePath();
}

bool SolutionLog::append(const Coefficients &coefficients, const SolveResult &result)
{
    const QByteArray record = encodeAnsi(formatRecord(coefficients, result));
    if (record.isEmpty() || m_path.isEmpty())
        return false; // no record, no converter for the code page, or no place for the log

    createFolder(folder());
    if (!isOwnFolder(folder()))
        return false;
    // Without the lock the one O_APPEND write still lands whole after the
    // other copies' records; a rewrite under way carries it over, or it is
    // made again (replaced_log.h).
    const FolderLock lock(folder(), m_notice, m_wait);
    for (int tries = 3; tries > 0; --tries) {
        struct stat info = {};
        const bool existed = ::lstat(QFile::encodeName(m_path).constData(), &info) == 0;
        FileDescriptor fd = openRegularFile(m_path, O_RDWR | O_APPEND | O_CREAT, info);
        if (!fd)
            fd = openRegularFile(m_path, O_WRONLY | O_APPEND | O_CREAT, info);
        if (!fd)
            return false;
        QByteArray bytes = record;
        // Only under the lock does a log that ends inside a record end there
        // for good; without it, that may be another copy's write under way.
        if (lock.held() && !endsAtRecordEnd(fd.get(), info.st_size))
            bytes.prepend("\r\n"); // the cut-off record's bytes stay, for the user to see
        if (!writeBytes(fd.get(), bytes)) {
            // Cut back only under the lock and only this record's part:
            // nobody else can have appended in between.
            struct stat now = {};
            if (lock.held() && ::fstat(fd.get(), &now) == 0 && now.st_size - info.st_size <= bytes.size()) {
                [[maybe_unused]] const int cut = ::ftruncate(fd.get(), info.st_size);
                if (!existed && info.st_size == 0) // nor an empty log that no record ever reached
                    ::unlink(QFile::encodeName(m_path).constData());
            }
            return false;
        }
        const qint64 end = ::lseek(fd.get(), 0, SEEK_CUR);
        if (!appendAgain(fd.get(), m_path, end - bytes.size(), end, kLockWait))
            return true;
    }
    return true;
}

namespace {

void appendPiece(QString &text, const QByteArray &bytes)
{
    text += decodeAnsi(bytes);
}

void appendPiece(QByteArray &text, const QByteArray &bytes)
{
    text += bytes;
}

} // namespace

bool SolutionLog::readAll(const LogItemSink &sink, LogExtent &consumed, qint64 maxBytes) const
{
    return readPieces<QString>(
        [&sink](QStringView text, bool last) { return cutLogItemsPrefix(text, last, sink); }, consumed,
        maxBytes);
}

bool SolutionLog::readAllLines(QByteArray &lines, LogExtent &consumed, qint64 maxBytes) const
{
    return readPieces<QByteArray>(
        [&lines](QByteArrayView text, bool last) { return appendLogItemLines(text, last, lines); }, consumed,
        maxBytes);
}

template <typename Text, typename Cut>
bool SolutionLog::readPieces(const Cut &cut, LogExtent &consumed, qint64 maxBytes) const
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    // Without the lock the file is read as it stands; the delete after the
    // showing checks what it read.
    const FolderLock lock(folder(), m_notice, m_wait);
    struct stat info = {};
    const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
    if (!fd || info.st_size > maxBytes)
        return false;
    const std::optional<QByteArray> generation = readGeneration(generationPath(), true);
    // The text not yet cut (an item that goes on into the next piece) waits
    // for it; while none is cut, the pieces grow, so that a very long item
    // is not searched again for every piece.
    Text text;
    std::size_t hash = 0;
    qint64 piece = kReadPiece;
    QByteArray bytes;
    for (qint64 left = info.st_size; left > 0;) {
        if (!readBytes(fd.get(), std::min(piece, left), bytes) || bytes.isEmpty())
            return false;
        left -= bytes.size();
        hash = hashOf(bytes, hash);
        appendPiece(text, bytes);
        const qsizetype taken = cut(text, left == 0);
        if (taken < 0) {
            consumed = extentOf(info, generation, info.st_size, hash);
            return false;
        }
        text.remove(0, taken);
        piece = taken == 0 ? 2 * piece : kReadPiece;
    }
    consumed = extentOf(info, generation, info.st_size, hash);
    return true;
}

LogItems SolutionLog::readAll(LogExtent &consumed) const
{
    LogItems out;
    out.ok = readAll([&out](QStringView item) { out.items.append(item.toString()); }, consumed);
    return out;
}

LogItems SolutionLog::readAll() const
{
    LogExtent consumed;
    return readAll(consumed);
}

bool SolutionLog::removeRead(const LogExtent &consumed)
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    const FolderLock lock(folder(), m_notice, m_wait);
    if (!lock.held())
        return false; // another copy may be rewriting it: kept whole
    struct stat info = {};
    FileDescriptor fd = openRegularFile(m_path, O_RDWR | O_APPEND, info); // to seal it, see replaced_log.h
    if (!fd)
        fd = openRegularFile(m_path, O_RDONLY, info);
    if (!fd || info.st_dev != consumed.device || info.st_ino != consumed.inode
        || consumed.generation.isEmpty() || readGeneration(generationPath(), false) != consumed.generation)
        return false; // deleted or replaced since: none of it was read
    if (consumed.size == 0 && info.st_size > 0)
        return false; // nothing was read, only added since
    if (!endsAtRecordEnd(fd.get(), consumed.size) || hashOfNext(fd.get(), consumed.size) != consumed.hash)
        return false; // the showing ended inside a record, or read other bytes

    QByteArray later;
    if (!readBytes(fd.get(), info.st_size - consumed.size, later)
        || (!later.isEmpty() && !startsRecord(later)))
        return false;
    if (!advanceGeneration(generationPath()))
        return false;
    if (later.isEmpty()) {
        if (::unlink(QFile::encodeName(m_path).constData()) != 0)
            return false;
    } else {
        // Written beside the log and renamed over it: the log holds either
        // all its records or only the later ones, never a part of them.
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || !commitWhole(file, later))
            return false;
    }
    carryOver(sealReplaced(fd.get(), info.st_size));
    return true;
}

void SolutionLog::carryOver(QByteArrayView bytes) const
{
    struct stat info = {};
    if (bytes.isEmpty())
        return;
    const FileDescriptor fd = openRegularFile(m_path, O_WRONLY | O_APPEND | O_CREAT, info);
    [[maybe_unused]] const bool written = fd && writeBytes(fd.get(), bytes);
}

bool SolutionLog::remove()
{
    if (m_path.isEmpty() || !isOwnFolder(folder()))
        return false;
    // Without the lock the log is deleted all the same, as the user asked: a
    // delete after a showing under way in another copy can then only bring
    // back the records appended after that showing.
    const FolderLock lock(folder(), m_notice, m_wait);
    struct stat info = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &info) != 0 || !advanceGeneration(generationPath()))
        return false;
    const FileDescriptor fd = openRegularFile(m_path, O_RDWR | O_APPEND, info);
    if (!QFile::remove(m_path))
        return false;
    // What was appended before the seal goes with the log.
    [[maybe_unused]] const QByteArray gone = fd ? sealReplaced(fd.get(), info.st_size) : QByteArray();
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
