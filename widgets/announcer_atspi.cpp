#include "widgets/announcer.h"

#include "widgets/notification.h"

namespace widgets {

namespace {

// A screen reader reads a notification's text when it comes to the event, which on a busy
// machine can be after the computer's reply or the next move has come: each of the last this
// many texts, about a whole game's, keeps a notification of its own.
constexpr qsizetype notificationsKept = 12;

} // namespace

// Qt tells AT-SPI of a notification that is shown, and Orca speaks it as it appears.
void Announcer::tell(const QString &text)
{
    nextNotification()->tell(text);
}

Notification *Announcer::nextNotification()
{
    if (m_notifications.size() < notificationsKept)
        m_notifications.append(new Notification(m_client));
    Notification *next = m_notifications[m_next];
    m_next = (m_next + 1) % notificationsKept;
    return next;
}

} // namespace widgets
