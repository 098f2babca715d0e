#include "desktop/screen_reader_view.h"

#include "ui/screen_reader.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <mutex>

namespace zorkun::desktop {

namespace {

bool hidden(const QAccessibleInterface *control)
{
    return control && ui::hiddenFromScreenReader(control->object());
}

// A window or a plain area of one: Qt's own children without the hidden ones.
class Surface : public QAccessibleWidget {
public:
    explicit Surface(QWidget *widget)
        : QAccessibleWidget(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client)
    {
    }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = shownChildren();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *control = QAccessibleWidget::child(i);
            if (control && !hidden(control))
                children << control;
        }
        return children;
    }
};

// The announcement: a notification that reads as its text.
class Notification : public QAccessibleWidget {
public:
    explicit Notification(ui::Announcement *label) : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<QLabel *>(widget())->text() : QAccessibleWidget::text(t);
    }
};

// Keyed on the class: Qt makes a widget's interface when first asked, which
// can be before the widget has its name.
QAccessibleInterface *surfaceFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1StringView(ui::Announcement::staticMetaObject.className()))
        return new Notification(static_cast<ui::Announcement *>(object));
    // Only plain QWidgets: every control class keeps Qt's own interface.
    if (className != u"QWidget")
        return nullptr;
    return new Surface(static_cast<QWidget *>(object));
}

// The application as the screen reader lists it among the running ones.
class NamedApplication : public QAccessibleApplication {
public:
    explicit NamedApplication(QString name) : m_name(std::move(name)) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_name : QAccessibleApplication::text(t);
    }

private:
    QString m_name;
};

// Factories are plain functions: the name waits here for the one call that
// makes the application's interface.
QString &screenReaderApplicationName()
{
    static QString name;
    return name;
}

QAccessibleInterface *applicationFactory(const QString &, QObject *object)
{
    if (!object || object != QCoreApplication::instance() || screenReaderApplicationName().isEmpty())
        return nullptr;
    return new NamedApplication(screenReaderApplicationName());
}

} // namespace

void nameApplicationForScreenReader(const QString &name)
{
    static std::once_flag once;
    screenReaderApplicationName() = name;
    std::call_once(once, [] { QAccessible::installFactory(applicationFactory); });
}

void installScreenReaderView()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(surfaceFactory); });
}

} // namespace zorkun::desktop
