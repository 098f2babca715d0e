#include "ui/pictures.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <optional>

namespace zorkun::ui {

namespace {

QPixmap readPicture(const QString &path)
{
    const QByteArray format = path.endsWith(u".png", Qt::CaseInsensitive) ? "png" : "jpeg";
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// "name.jpg" -> "name@2x.jpg".
QString doubleDensityPath(const QString &path)
{
    QString dense = path;
    return dense.insert(path.lastIndexOf(u'.'), QStringLiteral("@2x"));
}

QString shippedPath(int size)
{
    return QStringLiteral(":/icons/zorkun-%1.png").arg(size);
}

QList<QSize> listedSizes()
{
    QList<QSize> sizes;
    for (int size : windowIconSizes())
        sizes.append(QSize(size, size));
    return sizes;
}

// The listed sizes, read again whenever asked for: a window reads them once,
// as it is shown, to hand them to the window manager, and keeps none of them.
QIcon readListed()
{
    QIcon listed;
    for (int size : windowIconSizes())
        listed.addPixmap(readPicture(shippedPath(size)));
    return listed;
}

// The shipped PNGs for their own sizes, the SVG for every other size. Only
// the sizes a window manager draws are listed: a window hands every listed
// size to it when shown. The larger shipped ones are read when asked for.
class ProgramIconEngine : public QIconEngine {
public:
    // size is in device pixels: the icons inside are asked at a ratio of 1
    // (their own default is the screen's).
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        if (listedSizes().contains(size)) {
            // Straight from the file: a QIcon's own pixmap() would keep a
            // copy in the application's pixmap cache.
            QPixmap picture = readPicture(shippedPath(size.width()));
            if (mode == QIcon::Normal)
                return picture;
            return QIcon(picture).pixmap(size, 1.0, mode, state);
        }
        if (size.width() == size.height() && programIconSizes().contains(size.width())) {
            if (!m_large.availableSizes().contains(size))
                m_large.addPixmap(readPicture(shippedPath(size.width())));
            return m_large.pixmap(size, 1.0, mode, state);
        }
        if (!m_scalable)
            m_scalable = QIcon(QStringLiteral(":/icons/zorkun.svg"));
        return (m_scalable->isNull() ? readListed() : *m_scalable).pixmap(size, 1.0, mode, state);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return listedSizes(); }

    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("zorkun-program-icon"); }

private:
    QIcon m_large;
    std::optional<QIcon> m_scalable;
};

} // namespace

QPixmap compiledPicture(const QString &path, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        const QString dense = doubleDensityPath(path);
        if (QFile::exists(dense)) {
            QPixmap picture = readPicture(dense);
            picture.setDevicePixelRatio(2);
            return picture;
        }
    }
    return readPicture(path);
}

QList<int> programIconSizes()
{
    return {16, 22, 24, 32, 48, 64, 128, 256};
}

QList<int> windowIconSizes()
{
    return {16, 22, 24, 32, 48, 64};
}

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace zorkun::ui
