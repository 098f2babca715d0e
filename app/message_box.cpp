#include "app/message_box.h"

#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

namespace zorkun {

namespace {

bool hasInk(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

QPixmap informationIcon(const QStyle &style, qreal devicePixelRatio)
{
    const QSize size(32, 32);
    QPixmap picture = style.standardIcon(QStyle::SP_MessageBoxInformation).pixmap(size, devicePixelRatio);
    if (hasInk(picture.toImage()))
        return picture;
    // Qt's own picture: a resource of Qt Widgets from Qt 6.5 on, the
    // style's built-in pixmap before.
    const QIcon own(QStringLiteral(":/qt-project.org/styles/commonstyle/images/information-32.png"));
    picture = own.pixmap(size, devicePixelRatio);
    if (picture.isNull())
        picture = style.standardPixmap(QStyle::SP_MessageBoxInformation);
    return picture;
}

void showRefusal(QWidget *parent, const QString &prompt)
{
    QMessageBox box(QMessageBox::Information, kMessageTitle, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("refusal"));
    box.setWindowModality(Qt::ApplicationModal);
    // Qt's Russian translation (qtbase_ru, Qt 6.4) keeps the Latin "OK";
    // Russian Windows writes the button's caption in Cyrillic letters.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    // The box stays an information box (setIconPixmap would make it one
    // without an icon); only its picture is replaced.
    if (auto *icon = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label")))
        icon->setPixmap(informationIcon(*box.style(), box.devicePixelRatioF()));
    box.exec();
}

} // namespace zorkun
