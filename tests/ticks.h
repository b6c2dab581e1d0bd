#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <QTimerEvent>

// Tests drive a window's timers, found by name, instead of waiting for the clock.

// Delivers now the tick that the event loop delivers to an armed timer, so a single-shot
// timer stops first, as it does then; false, and nothing happens, when it is not armed.
inline bool deliverTick(QTimer *timer)
{
    if (!timer || !timer->isActive())
        return false;
    QTimerEvent tick(timer->timerId());
    QCoreApplication::sendEvent(timer, &tick);
    return true;
}

// Queues that tick behind the events already waiting, as a timer that falls due while
// they wait; it is lost, as a real one is, if the timer is stopped or deleted first.
inline void postTick(QTimer *timer)
{
    QCoreApplication::postEvent(timer, new QTimerEvent(timer->timerId()));
}
