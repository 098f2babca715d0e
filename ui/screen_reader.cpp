#include "ui/screen_reader.h"

#include <QAccessibleWidget>
#include <mutex>

namespace zorkun::ui {

namespace {

constexpr char kHidden[] = "zorkunHiddenFromScreenReader";

bool hidden(const QAccessibleInterface *control)
{
    return control && control->object() && control->object()->property(kHidden).toBool();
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

QAccessibleInterface *surfaceFactory(const QString &className, QObject *object)
{
    // Only plain QWidgets: every control class keeps Qt's own interface.
    if (className != u"QWidget" || !object || !object->isWidgetType())
        return nullptr;
    return new Surface(static_cast<QWidget *>(object));
}

} // namespace

void installScreenReaderView()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(surfaceFactory); });
}

void hideFromScreenReader(QWidget *control)
{
    control->setProperty(kHidden, true);
}

} // namespace zorkun::ui
