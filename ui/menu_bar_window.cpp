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

// Keeps every item of the menu bar in its one row: at a desktop font so
// large that the items would not fit the window's fixed width (24 points
// hides "О программе" behind the extension button), the menu bar takes the
// largest size, in half points, at which they do. The font it is given
// stays as it is when they fit.
class MenuBarFit : public QObject {
public:
    explicit MenuBarFit(QMenuBar *menuBar) : QObject(menuBar), m_menuBar(menuBar) {}

    void fit()
    {
        if (m_fitting)
            return;
        m_fitting = true;
        QFont font = m_menuBar->font();
        while (!allShown() && font.pointSizeF() > kSmallest) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
            m_menuBar->setFont(font);
        }
        m_fitting = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr qreal kSmallest = 6;

    bool allShown() const
    {
        const auto actions = m_menuBar->actions();
        for (QAction *item : actions) {
            const QRect place = m_menuBar->actionGeometry(item);
            if (item->isVisible() && (place.isEmpty() || !m_menuBar->rect().contains(place)))
                return false;
        }
        return true;
    }

    QMenuBar *m_menuBar;
    bool m_fitting = false;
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
    auto *fit = new MenuBarFit(menuBar);
    fit->fit();
    menuBar->installEventFilter(fit);
    layout->activate();

    // A fixed place (setGeometry places the window without its frame).
    const QPoint clientOnScreen = design.clientOnScreen.value_or(window->geometry().topLeft());
    window->setGeometry(QRect(clientOnScreen - QPoint(0, menuBar->height()), window->size()));
    menuBar->installEventFilter(new ClientAreaKeeper(window));
    return client;
}

} // namespace zorkun::ui
