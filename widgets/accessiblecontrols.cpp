#include "widgets/accessiblecontrols.h"

#include "widgets/boardcell.h"
#include "widgets/drawnline.h"
#include "widgets/notification.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace widgets {

namespace {

// The role that a window declares for itself, on the window.
constexpr char roleProperty[] = "accessibleRole";

// Qt's bridge to the desktop's screen readers sends a label's name, not its value, so the
// name carries both. The label tells of a new name whenever its caption is set.
class ValueLabelAccessible : public QAccessibleWidget
{
public:
    explicit ValueLabelAccessible(QWidget *label, QAccessible::Role role = QAccessible::StaticText)
        : QAccessibleWidget(label, role)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const ValueLabel *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

// A cell is pressed like a button: by a screen reader's action too.
class CellAccessible : public ValueLabelAccessible
{
public:
    explicit CellAccessible(QWidget *cell) : ValueLabelAccessible(cell, QAccessible::Button) { }

    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + ValueLabelAccessible::actionNames();
    }

    // The press returns before the move is made: the move may open a message box and wait.
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            return ValueLabelAccessible::doAction(action);
        auto *cell = static_cast<BoardCell *>(widget());
        QMetaObject::invokeMethod(cell, &BoardCell::click, Qt::QueuedConnection);
    }
};

// Qt tells of a notification that is shown, and Orca speaks it as it appears.
class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget *notification) : QAccessibleWidget(notification, QAccessible::Notification)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Notification *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String(BoardCell::staticMetaObject.className()))
        return new CellAccessible(widget);
    if (className == QLatin1String(ValueLabel::staticMetaObject.className()))
        return new ValueLabelAccessible(widget);
    if (className == QLatin1String(DrawnLine::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Separator);
    if (className == QLatin1String(Notification::staticMetaObject.className()))
        return new NotificationAccessible(widget);
    if (const QVariant role = widget->property(roleProperty); role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

void installAccessibleControls()
{
    QAccessible::installFactory(controlAccessible);
}

void setAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    widget->setProperty(roleProperty, static_cast<int>(role));
}

} // namespace widgets
