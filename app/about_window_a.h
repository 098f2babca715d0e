// The About window: the program's name, its author, a contact address and
// the animated tiger. The tiger is the picture rotation over the hidden
// holders Рисунок1 (roaring) and Рисунок2 (calm), stepped by Часы1 every
// 400 ms from the moment the window is created; each showing after an
// unload starts again from the roaring tiger.
#pragma once

#include "app/window_object.h"
#include "ui/picture_rotation.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace zorkun {

class a : public WindowObject {
public:
    static constexpr int kAnimationIntervalMs = 400;
    // The address shown under the invitation to write; short enough for its
    // label in the substitute faces too.
    static inline const QString kContactAddress = QStringLiteral("mail@example.org");

    using WindowObject::WindowObject;

    // Controls, valid while the window is loaded.
    QPointer<QLabel> i, SkinLabel1, SkinLabel2, SkinLabel3, SkinLabel4;
    QPointer<QPushButton> Комманда1;
    QPointer<QLabel> Рисунок1, Рисунок2;
    QPointer<QFrame> Строка1;
    QPointer<QTimer> Часы1;

    // Handlers.
    void Form_Load() override; // shows the first frame
    void Комманда1_Click();    // closes the window
    void Часы1_Timer();        // one step of the animation

protected:
    std::unique_ptr<QWidget> create() override;

private:
    std::optional<ui::PictureRotation> m_rotation;
};

} // namespace zorkun
