// The program's only message boxes, the Solve command's two refusals: modal
// to the program, information icon, one OK button, the program's title.
#pragma once

#include <QPixmap>
#include <QString>

class QStyle;
class QWidget;

namespace zorkun {

// Title and prompts of the two refusals.
inline const QString kMessageTitle = QStringLiteral("Зоркун квадратных уровнений 1.3");
inline const QString kTooLargeMessage =
    QStringLiteral("Программа не может решать уровнение с такими большими коэфициэнтами");
inline const QString kNoRealRootsMessage =
    QStringLiteral("Дискриминант равен  отридцательному значению, решений нет!");

// The refusals' information icon, 32 × 32 as on Windows and on every Qt
// (Qt 6.8's own fills the 48 pixels its styles ask for, Qt 6.4's keeps to
// 32): the style's, from the desktop's icon theme where it has one, or Qt's
// own picture where that draws nothing (a theme's icon that cannot be read).
[[nodiscard]] QPixmap informationIcon(const QStyle &style, qreal devicePixelRatio);

void showRefusal(QWidget *parent, const QString &prompt);

} // namespace zorkun
