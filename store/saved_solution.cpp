#include "store/saved_solution.h"

#include "store/codepage.h"
#include "store/private/whole_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zorkun {

bool saveSolution(const QString &path, QStringView shownText)
{
    const QByteArray bytes = encodeAnsi(shownText);
    if (bytes.isEmpty() && !shownText.isEmpty())
        return false; // no converter for the code page
    return saveEncodedSolution(path, bytes);
}

bool saveEncodedSolution(const QString &path, QByteArrayView shownBytes)
{
    const QFileInfo target(path);
    const QString name = target.fileName();
    if (name.isEmpty() || name.contains(u'*') || name.contains(u'?'))
        return false;
    // Only a regular file is replaced, never a device, pipe or folder.
    if (target.exists() && !target.isFile())
        return false;

    // Atomic wherever the folder takes the temporary file. In a folder the
    // user may not write to, an existing file that the user may write is
    // rewritten in place instead, as it would be without QSaveFile: there a
    // failure part-way leaves it cut off, and cancelWriting() cannot bring
    // back its old content. A new name in such a folder still fails.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && commitWhole(file, {shownBytes, "\r\n"});
}

} // namespace zorkun
