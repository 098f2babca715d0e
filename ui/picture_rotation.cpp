#include "ui/picture_rotation.h"

#include "ui/design.h"
#include "ui/pictures.h"
#include "ui/screen_reader.h"

namespace zorkun::ui {

namespace {

// A hidden picture holder with its decoded picture, out of a screen reader's
// sight too.
QLabel *pictureHolder(QWidget *parent, const QString &name, QRect geometry, const QPixmap &picture)
{
    auto *holder = place(new QLabel(parent), name, geometry);
    holder->setPixmap(picture);
    holder->setVisible(false);
    hideFromScreenReader(holder);
    return holder;
}

// The visible image: no border, no scaling, picture at its top-left corner;
// a screen reader names it by what it shows.
QLabel *pictureImage(QWidget *parent, const QString &name, QRect geometry, const QString &shows)
{
    auto *image = place(new QLabel(parent), name, geometry);
    image->setAccessibleName(shows);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    return image;
}

} // namespace

PictureRotation::PictureRotation(QWidget *window, const PictureRotationDesign &design,
                                 const std::function<void()> &onTick)
{
    m_image = pictureImage(window, design.imageName, design.imageGeometry, design.shows);
    const qreal density = window->devicePixelRatioF();
    const auto holder = [&](const PictureHolderDesign &h) {
        return pictureHolder(window, h.name, h.geometry, compiledPicture(h.picture, density));
    };
    m_holder1 = holder(design.first);
    m_holder2 = holder(design.second);

    m_timer = new QTimer(window);
    m_timer->setObjectName(design.timerName);
    m_timer->setInterval(design.intervalMs);
    QObject::connect(m_timer, &QTimer::timeout, m_timer, onTick);
    m_timer->start();
}

std::tuple<QLabel *, QLabel *, QLabel *, QTimer *> PictureRotation::controls() const
{
    return {m_image, m_holder1, m_holder2, m_timer};
}

void PictureRotation::load()
{
    m_image->setPixmap(m_holder1->pixmap());
}

void PictureRotation::step()
{
    m_image->setPixmap(m_holder1->pixmap());
    m_holder1->setPixmap(m_holder2->pixmap());
    m_holder2->setPixmap(m_image->pixmap());
}

} // namespace zorkun::ui
