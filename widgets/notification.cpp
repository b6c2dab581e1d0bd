#include "widgets/notification.h"

namespace widgets {

Notification::Notification(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
    hide();
}

void Notification::tell(const QString &text)
{
    m_text = text;
    // Only a notification that appears is told.
    hide();
    show();
}

QString Notification::text() const
{
    return m_text;
}

} // namespace widgets
