#include "solver/solution_log.h"

#include "solver/codepage.h"
#include "solver/file_lock.h"
#include "solver/regular_file.h"
#include "solver/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <utility>

namespace zorkun {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kTitle = QStringLiteral("Решение уровнения");
const QString kEquation = QStringLiteral("уровнение которое вы решали имело вид:");
const QString kSquare = QStringLiteral("x(квадрат)");
const QString kDiscriminant = QStringLiteral("дискриминант этого уровнения равен");
const QString kComplexNote = QStringLiteral("(Уровнение решалось с помощью компелексных чисел)");
const QString kFormula =
    QStringLiteral("корни уровнения которые вычисляются по формуле x1,x2=-b +/- корень из дискриминанта "
                   "делить на 2 умноженное на число перед x(Квадрат)");
const QString kComplexRoots = QStringLiteral("Корни этого уровнения:  ");
const QString kRealRoots = QStringLiteral("Корни этого уровнения x1=");

// A blank or a minus sign, the digits, a blank: " 1 ", " 0 ", "-16 ".
QString discriminantText(std::int32_t d)
{
    const qint64 magnitude = d < 0 ? -qint64{d} : qint64{d};
    return (d < 0 ? u'-' : u' ') + QString::number(magnitude) + u' ';
}

// The data folder is created owner-only; the folders above it as usual.
void createFolderOf(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failure shows when the file is opened.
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
        hash = qHash(block, hash);
    }
    return hash;
}

// The log is read, decoded and cut a piece at a time, so a big one is never
// held whole, neither as bytes nor as text. A whole number of hash blocks.
constexpr qint64 kReadPiece = 2 * kHashBlock;

LogExtent extentOf(const struct stat &info, const FileLock &lock, qint64 size, std::size_t hash)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            lock.replacements(), size, hash};
}

} // namespace

QString formatRecord(const Coefficients &typed, const SolveResult &result)
{
    const bool complex = result.outcome == SolveOutcome::ComplexRoots;
    if (!complex && result.outcome != SolveOutcome::RealRoots)
        return {};
    QString r;
    r += kTitle + kLineEnd;
    r += kEquation + typed.a + kSquare + typed.b + u'x' + typed.c + kLineEnd;
    r += kDiscriminant + discriminantText(result.discriminant);
    if (complex) {
        r += kComplexNote + kLineEnd;
        r += kFormula + kComplexRoots + kLineEnd;
        r += QStringLiteral("x1 =") + result.x1 + kLineEnd;
        r += QStringLiteral("x2=") + result.x2 + kLineEnd;
    } else {
        r += kLineEnd;
        r += kFormula + kRealRoots + result.x1 + QStringLiteral("  x2=") + result.x2 + kLineEnd;
    }
    return r;
}

SolutionLog::SolutionLog(QString path) : m_path(std::move(path)) {}

bool SolutionLog::append(const Coefficients &coefficients, const SolveResult &result)
{
    const QByteArray bytes = encodeAnsi(formatRecord(coefficients, result));
    if (bytes.isEmpty())
        return false; // no record, or no converter for the code page

    createFolderOf(m_path);
    const FileLock lock(lockPath());
    struct stat info {};
    const bool existed = ::lstat(QFile::encodeName(m_path).constData(), &info) == 0;
    const FileDescriptor fd = openRegularFile(m_path, O_WRONLY | O_APPEND | O_CREAT, info);
    if (!fd)
        return false;
    // The lock keeps other copies from appending in between, so cutting
    // back to the old length removes only this record's part.
    if (!writeBytes(fd.get(), bytes)) {
        [[maybe_unused]] const int cut = ::ftruncate(fd.get(), info.st_size);
        if (!existed && info.st_size == 0)
            ::unlink(QFile::encodeName(m_path).constData()); // nor an empty log that no record ever reached
        return false;
    }
    return true;
}

bool SolutionLog::readAll(const LogItemSink &sink, LogExtent &consumed, qint64 maxBytes) const
{
    const FileLock lock(lockPath());
    struct stat info {};
    const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
    if (!fd || info.st_size > maxBytes)
        return false;
    // The text not yet cut (an item that goes on into the next piece) waits
    // for it; while none is cut, the pieces grow, so that a very long item
    // is not searched again for every piece.
    QString text;
    std::size_t hash = 0;
    qint64 piece = kReadPiece;
    QByteArray bytes;
    for (qint64 left = info.st_size; left > 0;) {
        if (!readBytes(fd.get(), std::min(piece, left), bytes) || bytes.isEmpty())
            return false;
        left -= bytes.size();
        hash = hashOf(bytes, hash);
        text += decodeAnsi(bytes);
        const qsizetype taken = cutLogItemsPrefix(text, left == 0, sink);
        if (taken < 0) {
            consumed = extentOf(info, lock, info.st_size, hash);
            return false;
        }
        text.remove(0, taken);
        piece = taken == 0 ? 2 * piece : kReadPiece;
    }
    consumed = extentOf(info, lock, info.st_size, hash);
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
    FileLock lock(lockPath());
    struct stat info {};
    const FileDescriptor fd = openRegularFile(m_path, O_RDONLY, info);
    if (!fd || info.st_dev != consumed.device || info.st_ino != consumed.inode
        || lock.replacements() != consumed.replacements)
        return false; // deleted or replaced since: none of it was read
    if (consumed.size == 0 && info.st_size > 0)
        return false; // nothing was read, only added since
    if (hashOfNext(fd.get(), consumed.size) != consumed.hash)
        return false;

    QByteArray later;
    if (!readBytes(fd.get(), info.st_size - consumed.size, later))
        return false;
    if (later.isEmpty()) {
        if (::unlink(QFile::encodeName(m_path).constData()) != 0)
            return false;
        lock.countReplacement();
        return true;
    }

    // Written beside the log and renamed over it: the log holds either all
    // its records or only the later ones, never a part of them.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || !commitWhole(file, later))
        return false;
    lock.countReplacement();
    return true;
}

bool SolutionLog::remove()
{
    FileLock lock(lockPath());
    if (!QFile::remove(m_path))
        return false;
    lock.countReplacement();
    return true;
}

bool SolutionLog::isAt(const QString &path) const
{
    const auto absolute = [](const QString &p) { return QDir::cleanPath(QFileInfo(p).absoluteFilePath()); };
    if (absolute(path) == absolute(m_path))
        return true; // also before the log exists
    struct stat chosen {};
    struct stat log {};
    return ::stat(QFile::encodeName(path).constData(), &chosen) == 0
           && ::stat(QFile::encodeName(m_path).constData(), &log) == 0 && chosen.st_dev == log.st_dev
           && chosen.st_ino == log.st_ino;
}

} // namespace zorkun
