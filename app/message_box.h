// The program's only message boxes, the Solve command's two refusals: modal
// to the program, information icon, one OK button, the program's title.
#pragma once

#include <QString>

class QWidget;

namespace zorkun {

// Title and prompts of the two refusals.
inline const QString kMessageTitle = QStringLiteral("Зоркун квадратных уровнений 1.3");
inline const QString kTooLargeMessage =
    QStringLiteral("Программа не может решать уровнение с такими большими коэфициэнтами");
inline const QString kNoRealRootsMessage =
    QStringLiteral("Дискриминант равен  отридцательному значению, решений нет!");

void showRefusal(QWidget *parent, const QString &prompt);

} // namespace zorkun
