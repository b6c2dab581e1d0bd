#pragma once

#include <QString>
#include <QWidget>

namespace widgets {

// One text told to the desktop's screen reader of the window's own accord: Qt tells AT-SPI of
// a notification as it is shown, and the screen reader reads its text when it comes to the
// event. It draws nothing and takes no input.
class Notification : public QWidget
{
    Q_OBJECT

public:
    explicit Notification(QWidget *parent);

    // Shows `text` to the screen reader as a new notification.
    void tell(const QString &text);

    QString text() const;

private:
    QString m_text;
};

} // namespace widgets
