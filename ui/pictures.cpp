#include "ui/pictures.h"

#include <QImageReader>

namespace zorkun::ui {

QPixmap compiledPicture(const QString &path)
{
    const QByteArray format = path.endsWith(u".png", Qt::CaseInsensitive) ? "png" : "jpeg";
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon programIcon()
{
    return QIcon(compiledPicture(QStringLiteral(":/icons/zorkun.png")));
}

} // namespace zorkun::ui
