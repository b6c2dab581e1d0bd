#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;

namespace widgets {

class Notification;
class ScreenReader;

// What a window tells a screen reader of its own accord, such as the computer's move, which a
// screen reader speaks wherever the focus is. On the Linux desktop each text is a notification
// that appears; on Windows the window itself tells UI Automation of the text, and no
// notification is made, so that none stays in the tree a screen reader walks.
class Announcer : public QObject
{
    Q_OBJECT

public:
    // The notifications are made in `client`, a window's client area.
    Announcer(const ScreenReader &screenReader, QWidget *client);

    void announce(const QString &text);

private:
    // Tells the desktop's screen reader of `text`, as its bridge hears of it.
    void tell(const QString &text);

    // On the Linux desktop, the notification for the next text, made only as the first texts come.
    Notification *nextNotification();

    const ScreenReader &m_screenReader;
    QWidget *m_client;
    QList<Notification *> m_notifications;
    qsizetype m_next = 0;
};

} // namespace widgets
