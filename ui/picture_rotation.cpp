#include "ui/picture_rotation.h"

#include "ui/design.h"
#include "ui/screen_reader.h"

namespace zorkun::ui {

PictureRotation::PictureRotation(QLabel *image, QLabel *holder1, QLabel *holder2)
    : m_image(image), m_holder1(holder1), m_holder2(holder2)
{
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

QLabel *pictureHolder(QWidget *parent, const QString &name, QRect geometry, const QPixmap &picture)
{
    auto *holder = place(new QLabel(parent), name, geometry);
    holder->setPixmap(picture);
    holder->setVisible(false);
    hideFromScreenReader(holder);
    return holder;
}

QLabel *pictureImage(QWidget *parent, const QString &name, QRect geometry, const QString &shows)
{
    auto *image = place(new QLabel(parent), name, geometry);
    image->setAccessibleName(shows);
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setScaledContents(false);
    return image;
}

} // namespace zorkun::ui
