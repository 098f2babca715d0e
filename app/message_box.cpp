#include "app/message_box.h"

#include "solver/solve.h"

#include <QMessageBox>

namespace zorkun {

void showRefusal(QWidget *parent, const QString &prompt)
{
    QMessageBox box(QMessageBox::Information, kMessageTitle, prompt, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("refusal"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace zorkun
