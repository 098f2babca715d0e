// Answers modal message boxes from queued calls, so a test that triggers one
// never blocks and never sleeps. While an answerer lives, every message box
// that comes up is recorded and closed with OK: clicked, or by Enter pressed
// on the box's focused widget (then clicked only if Enter left it open).
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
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
    QString okText;
    bool closedByEnter = false;
    QImage iconPicture;
};

class MessageBoxAnswerer {
public:
    enum class Answer { Click, Enter };

    explicit MessageBoxAnswerer(Answer answer = Answer::Click) : m_state(std::make_shared<State>())
    {
        m_state->answer = answer;
        poll(m_state);
    }
    ~MessageBoxAnswerer() { m_state->active = false; }
    MessageBoxAnswerer(const MessageBoxAnswerer &) = delete;
    MessageBoxAnswerer &operator=(const MessageBoxAnswerer &) = delete;

    [[nodiscard]] const std::vector<SeenMessageBox> &seen() const { return m_state->seen; }

private:
    struct State {
        bool active = true;
        Answer answer = Answer::Click;
        std::vector<SeenMessageBox> seen;
    };

    // Runs at every pass of whichever event loop is running, the message
    // box's own included.
    static void poll(const std::shared_ptr<State> &state)
    {
        QTimer::singleShot(0, [state] {
            if (!state->active)
                return;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Enter goes where the keyboard focus is, once the box has it.
            if (box && state->answer == Answer::Enter && QApplication::activeWindow() != box)
                box = nullptr;
            if (box) {
                const QPointer<QMessageBox> open = box;
                state->seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                                       box->windowModality() == Qt::ApplicationModal,
                                       box->button(QMessageBox::Ok)->text(), false,
                                       box->iconPixmap().toImage()});
                if (state->answer == Answer::Enter)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                state->seen.back().closedByEnter =
                    state->answer == Answer::Enter && (!open || !open->isVisible());
                if (open && open->isVisible())
                    open->button(QMessageBox::Ok)->click();
            }
            poll(state);
        });
    }

    std::shared_ptr<State> m_state;
};

} // namespace zorkun::test
