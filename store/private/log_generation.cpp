#include "store/private/log_generation.h"

#include "store/private/regular_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zorkun {

namespace {

// 128 random bits as 32 hexadecimal digits and LF.
constexpr qsizetype kTokenSize = 33;

QByteArray newToken()
{
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    return QByteArray(reinterpret_cast<const char *>(bits), sizeof bits).toHex() + '\n';
}

bool isToken(const QByteArray &text)
{
    if (text.size() != kTokenSize || !text.endsWith('\n'))
        return false;
    const QByteArray digits = text.first(kTokenSize - 1);
    return QByteArray::fromHex(digits).toHex() == digits; // nothing but lower-case digits
}

std::optional<QByteArray> readToken(int fd)
{
    QByteArray text;
    if (::lseek(fd, 0, SEEK_SET) != 0 || !readBytes(fd, kTokenSize + 1, text) || !isToken(text))
        return std::nullopt;
    return text;
}

// Writes token over the file's content and reads it back.
bool writeToken(int fd, const QByteArray &token)
{
    return ::ftruncate(fd, 0) == 0 && ::lseek(fd, 0, SEEK_SET) == 0 && writeBytes(fd, token)
           && readToken(fd) == token;
}

} // namespace

std::optional<QByteArray> readGeneration(const QString &path, bool create)
{
    struct stat info = {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &info) == 0 || errno != ENOENT || !create) {
        const FileDescriptor fd = openRegularFile(path, O_RDONLY, info);
        return fd ? readToken(fd.get()) : std::nullopt;
    }
    // Only the copy that makes the file draws its first token; another one
    // reading it meanwhile finds it empty, a token that matches nothing.
    const FileDescriptor fd = openRegularFile(path, O_RDWR | O_CREAT | O_EXCL, info, 0600);
    const QByteArray token = newToken();
    if (!fd || !writeToken(fd.get(), token))
        return std::nullopt;
    return token;
}

bool advanceGeneration(const QString &path)
{
    struct stat info = {};
    const FileDescriptor fd = openRegularFile(path, O_RDWR | O_CREAT, info, 0600);
    if (fd && writeToken(fd.get(), newToken()))
        return true;
    ::unlink(QFile::encodeName(path).constData());
    return !readGeneration(path, false);
}

} // namespace zorkun
