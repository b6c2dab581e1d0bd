/*
 * Runs a callback after a widget's first paint. An event filter waits for the paint event, takes
 * itself off the window and queues the callback, which therefore runs at most once.
 */
#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> then) : QObject(window), m_then(std::move(then))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so it runs once the whole window has been painted and flushed.
            QMetaObject::invokeMethod(QCoreApplication::instance(), m_then, Qt::QueuedConnection);
        }
        // The paint event must still reach the window, which draws only then.
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    new FirstPaint(window, std::move(then));
}
