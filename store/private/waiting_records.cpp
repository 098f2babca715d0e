#include "store/private/waiting_records.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zorkun {

namespace {

constexpr char kWaiting[] = ".waiting-";

// Whether fd's file is still the one at name: not yet taken by another copy.
bool stillAt(int fd, const QByteArray &name)
{
    struct stat open = {};
    struct stat atName = {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(name.constData(), &atName) == 0
           && open.st_dev == atName.st_dev && open.st_ino == atName.st_ino;
}

std::optional<QByteArray> allOf(int fd)
{
    struct stat info = {};
    QByteArray bytes;
    if (::fstat(fd, &info) != 0 || ::lseek(fd, 0, SEEK_SET) != 0 || !readBytes(fd, info.st_size, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

bool WaitingRecords::open()
{
    // A copy merging waiting files takes only those it can lock: between
    // the file's making and this copy's lock on it, it may have taken this
    // one, empty. Then another name.
    for (int tries = 3; tries > 0; --tries) {
        QByteArray name = QFile::encodeName(m_logPath) + kWaiting + "XXXXXX";
        FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd)
            return false;
        if (lockWithoutWaiting(fd.get()) && stillAt(fd.get(), name)) {
            m_fd = std::move(fd);
            m_name = std::move(name);
            return true;
        }
    }
    return false;
}

void WaitingRecords::close()
{
    ::unlink(m_name.constData());
    m_fd = FileDescriptor();
    m_name.clear();
}

bool WaitingRecords::add(QByteArrayView record)
{
    if (!m_fd && !open())
        return false;
    const off_t end = ::lseek(m_fd.get(), 0, SEEK_END);
    if (end >= 0 && writeBytes(m_fd.get(), record))
        return true;
    // This copy alone writes its file.
    [[maybe_unused]] const int cut = ::ftruncate(m_fd.get(), std::max<off_t>(end, 0));
    if (end <= 0)
        close();
    return false;
}

void WaitingRecords::drop()
{
    if (m_fd)
        close();
}

bool WaitingRecords::mergeFile(int fd, QByteArray &name, const LogWrite &write) const
{
    const std::optional<QByteArray> read = allOf(fd);
    if (!read)
        return false; // kept for another try
    const QByteArray &bytes = *read;
    const QByteArray log = QFile::encodeName(m_logPath);
    const qsizetype bare = log.size() + qsizetype(sizeof kWaiting) - 1 + 6; // the name without a place
    // Written already by a copy that was killed before it removed the file?
    if (const qsizetype at = name.indexOf(".at-", bare); at == bare) {
        const QList<QByteArray> place = name.sliced(at + 4).split('-');
        struct stat info = {};
        const FileDescriptor written = openRegularFile(m_logPath, O_RDONLY, info);
        QByteArray there(bytes.size(), Qt::Uninitialized);
        if (place.size() == 2 && written && info.st_ino == place[0].toULongLong()
            && ::pread(written.get(), there.data(), static_cast<size_t>(there.size()), place[1].toLongLong())
                   == there.size()
            && there == bytes) {
            ::unlink(name.constData());
            return true;
        }
    }
    const auto placed = [&name, bare](std::uint64_t inode, qint64 at) {
        const QByteArray placedName =
            name.first(bare) + ".at-" + QByteArray::number(inode) + '-' + QByteArray::number(at);
        if (::rename(name.constData(), placedName.constData()) == 0)
            name = placedName;
    };
    if (!write(bytes, placed))
        return false;
    ::unlink(name.constData());
    return true;
}

bool WaitingRecords::merge(const LogWrite &write)
{
    bool own = true;
    if (m_fd) {
        own = mergeFile(m_fd.get(), m_name, write);
        if (own) {
            m_fd = FileDescriptor();
            m_name.clear();
        }
    }

    const QFileInfo log(m_logPath);
    const QByteArray folder = QFile::encodeName(log.absolutePath());
    const QByteArray base = QFile::encodeName(log.fileName());
    const QByteArray waitingBase = base + kWaiting;
    const QByteArray generationBase = base + ".generation";
    std::vector<QByteArray> waiting;
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return own;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        const QByteArray path = folder + '/' + name.toByteArray();
        if (name.startsWith(waitingBase)) {
            waiting.push_back(path);
        } else if (isBesideName(name, base) || isBesideName(name, generationBase)) {
            // Made only under the lock, so left by a copy that ended
            // before it renamed it.
            struct stat info = {};
            if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
                ::unlink(path.constData());
        }
    }
    ::closedir(dir);
    std::sort(waiting.begin(), waiting.end());
    for (QByteArray &path : waiting) {
        struct stat info = {};
        const FileDescriptor fd = openRegularFile(QFile::decodeName(path), O_RDWR, info);
        if (!fd || !lockWithoutWaiting(fd.get()) || !stillAt(fd.get(), path))
            continue; // its copy still runs (this one's own among them), or the file is none of ours
        mergeFile(fd.get(), path, write);
    }
    return own;
}

} // namespace zorkun
