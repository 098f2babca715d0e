#include "ui/menu_bar_window.h"

#include "ui/fonts.h"

#include <QEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace zorkun::ui {

namespace {

// When the menu bar's height changes, the window has already taken its new
// size from the layout; moving it by the difference keeps the client area's
// top where it was.
class ClientAreaKeeper : public QObject {
public:
    explicit ClientAreaKeeper(QWidget *window) : QObject(window), m_window(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            const int grown = resize->size().height() - resize->oldSize().height();
            if (resize->oldSize().isValid() && grown != 0)
                m_window->setGeometry(
                    QRect(m_window->geometry().topLeft() - QPoint(0, grown), m_window->size()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

} // namespace

QWidget *setUpMenuBarWindow(QWidget *window, QMenuBar *menuBar, const FixedWindowDesign &design)
{
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(design.clientSize);
    // The menu bar follows the desktop's font, and its height with it: the
    // design's default font is the client area's, not the window's. Its
    // titles are set letter by letter, as the windows' other texts.
    window->setFont(withoutShaping());
    for (QMenu *menu : menuBar->findChildren<QMenu *>())
        menu->setFont(withoutShaping()); // a window of its own: it inherits no font
    client->setFont(windowDefaultFont());

    // The layout gives the menu bar the height it needs at the window's
    // width and fixes the window's size to menu bar plus client area.
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    // A fixed place (setGeometry places the window without its frame).
    const QPoint clientOnScreen = design.clientOnScreen.value_or(window->geometry().topLeft());
    window->setGeometry(QRect(clientOnScreen - QPoint(0, menuBar->height()), window->size()));
    menuBar->installEventFilter(new ClientAreaKeeper(window));
    return client;
}

} // namespace zorkun::ui
