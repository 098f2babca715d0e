// Stops the text caret blinking after a spell without keyboard or mouse
// input, as GNOME desktops do (10 s by default) and Qt 6.4 does not: the
// caret then stays shown,
// and an idle program wakes no more for it. The next key press, click or
// wheel turn anywhere in the program starts the blinking again.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

namespace zorkun::desktop {

class CaretBlinkTimeout : public QObject {
public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{10'000};

    // Watches the whole application's input from now on.
    explicit CaretBlinkTimeout(std::chrono::milliseconds timeout = kDefaultTimeout);
    // Leaves the caret blinking as the platform has it.
    ~CaretBlinkTimeout() override;

    // The spell without input has passed: the caret stops blinking. The timer
    // calls it; tests call it directly.
    void timedOut();

    [[nodiscard]] bool blinking() const;
    // Counting the spell down: input came since the caret last stopped.
    [[nodiscard]] bool waiting() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer m_timer;
    int m_flashTime; // the platform's, in ms; 0 when it never blinks
};

} // namespace zorkun::desktop
