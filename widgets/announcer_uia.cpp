#include "widgets/announcer.h"

#include <QAccessible>
#include <QWidget>

namespace widgets {

// Qt's UI Automation bridge makes a text value change into a notification event, which Narrator
// and NVDA speak wherever the focus is; where Windows has no notifications (before Windows 10
// 1709) it sends the text as the element's new value. The window tells it, as an element a
// screen reader knows; the event carries the text, so nothing is kept for it.
void Announcer::tell(const QString &text)
{
    QAccessibleValueChangeEvent event(m_client->window(), text);
    QAccessible::updateAccessibility(&event);
}

} // namespace widgets
