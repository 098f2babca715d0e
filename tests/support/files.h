// What the tests read and write on disk: the bytes of a file, a file written
// whole, and every entry below a folder, so that any file written, changed or
// left behind shows.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zorkun::test {

// The file's bytes; none when it cannot be opened.
inline std::optional<QByteArray> bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Writes bytes as the whole content of the file at path; false when it
// cannot be opened or written whole.
[[nodiscard]] inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What an entry of a listing tells besides its path: its size (-1 for
// anything but a file), or for a file the hash of its bytes.
enum class EntryDetail { Size, BytesHash };

// Every entry below folder, sorted, named by its path relative to folder,
// each with its detail; the entries leftOut accepts are not listed.
inline QStringList listing(const QString &folder, EntryDetail detail = EntryDetail::Size,
                           const std::function<bool(const QFileInfo &)> &leftOut = {})
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (leftOut && leftOut(info))
            continue;
        QString entry = QDir(folder).relativeFilePath(it.filePath());
        if (detail == EntryDetail::Size)
            entry += u' ' + QString::number(info.isFile() ? info.size() : -1);
        else if (info.isFile())
            entry += u' ' + QString::number(qHash(bytesOf(it.filePath()).value_or("?")));
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace zorkun::test
