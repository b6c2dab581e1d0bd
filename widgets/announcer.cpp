#include "widgets/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt tells of a notification that is shown, and Orca speaks it as it appears.
class AnnouncerAccessible : public QAccessibleWidget
{
public:
    explicit AnnouncerAccessible(QWidget *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *announcerAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(Announcer::staticMetaObject.className()))
        return nullptr;
    return new AnnouncerAccessible(static_cast<QWidget *>(object));
}

} // namespace

Announcer::Announcer(QWidget *parent)
    : QWidget(parent)
{
    static const bool installed = (QAccessible::installFactory(announcerAccessible), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Announcer::announce(const QString &text)
{
    // Showing a widget costs a move many times over, and only a screen reader hears it.
    if (!QAccessible::isActive())
        return;
    m_text = text;
    hide();
    show();
}

QString Announcer::text() const
{
    return m_text;
}
