#include "store/private/log_generation.h"

#include "store/private/regular_file.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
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

// Makes room at path for a file renamed there: a folder is no place a
// rename can take, so an empty one is removed and any other moved aside.
void clearFolderAt(const QByteArray &name)
{
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || ::rmdir(name.constData()) == 0)
        return;
    const QByteArray aside = name + ".folder-" + newToken().first(8);
    [[maybe_unused]] const int moved = ::rename(name.constData(), aside.constData());
}

bool writeToken(const QString &path, const QByteArray &token, const LogHook &hook)
{
    const QByteArray name = QFile::encodeName(path);
    const NewFile file = createBeside(path);
    if (!file.fd)
        return false;
    const QByteArray &staged = file.name;
    // Not synced: a crash that loses the token leaves a file that is
    // replaced under the lock, one that keeps the old one keeps the old log.
    if (!writeBytes(file.fd.get(), token)) {
        ::unlink(staged.constData());
        return false;
    }
    if (hook)
        hook(LogStep::Staged);
    clearFolderAt(name);
    if (::rename(staged.constData(), name.constData()) != 0) {
        ::unlink(staged.constData());
        return false;
    }
    return true;
}

} // namespace

std::optional<QByteArray> readGeneration(const QString &path)
{
    struct stat info = {};
    const FileDescriptor fd = openRegularFile(path, O_RDONLY, info);
    QByteArray text;
    if (!fd || !readBytes(fd.get(), kTokenSize + 1, text) || !isToken(text))
        return std::nullopt;
    return text;
}

std::optional<QByteArray> currentGeneration(const QString &path, const LogHook &hook)
{
    if (std::optional<QByteArray> token = readGeneration(path))
        return token;
    const QByteArray token = newToken();
    if (!writeToken(path, token, hook))
        return std::nullopt;
    return token;
}

bool advanceGeneration(const QString &path, const LogHook &hook)
{
    if (writeToken(path, newToken(), hook))
        return true;
    ::unlink(QFile::encodeName(path).constData());
    return !readGeneration(path);
}

} // namespace zorkun
