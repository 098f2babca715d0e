#include "app/message_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace zorkun {

void showRefusal(QWidget *parent, const QString &prompt)
{
    QMessageBox box(QMessageBox::Information, kMessageTitle, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("refusal"));
    box.setWindowModality(Qt::ApplicationModal);
    // Qt's Russian translation keeps the Latin "OK"; Russian Windows writes
    // the button's caption in Cyrillic letters.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

} // namespace zorkun
