// The program's only message boxes, the Solve command's two refusals: modal
// to the program, information icon, one OK button, the program's title.
#pragma once

#include <QString>

class QWidget;

namespace zorkun {

void showRefusal(QWidget *parent, const QString &prompt);

} // namespace zorkun
