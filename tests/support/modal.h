// Answers modal message boxes from queued calls, so a test that triggers one
// never blocks and never sleeps. While an answerer lives, every message box
// that comes up is recorded and closed with OK.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <vector>

namespace zorkun::test {

struct SeenMessageBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool applicationModal = false;
};

class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() : m_state(std::make_shared<State>()) { poll(m_state); }
    ~MessageBoxAnswerer() { m_state->active = false; }
    MessageBoxAnswerer(const MessageBoxAnswerer &) = delete;
    MessageBoxAnswerer &operator=(const MessageBoxAnswerer &) = delete;

    [[nodiscard]] const std::vector<SeenMessageBox> &seen() const { return m_state->seen; }

private:
    struct State {
        bool active = true;
        std::vector<SeenMessageBox> seen;
    };

    // Runs at every pass of whichever event loop is running, the message
    // box's own included.
    static void poll(const std::shared_ptr<State> &state)
    {
        QTimer::singleShot(0, [state] {
            if (!state->active)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                state->seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                                       box->windowModality() == Qt::ApplicationModal});
                box->button(QMessageBox::Ok)->click();
            }
            poll(state);
        });
    }

    std::shared_ptr<State> m_state;
};

} // namespace zorkun::test
