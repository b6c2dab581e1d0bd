#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <time.h>

#include <cstdio>
#include <cstdlib>

namespace {

class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> then)
        : QObject(window)
        , m_then(std::move(then))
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
        return false;
    }

private:
    std::function<void()> m_then;
};

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

void afterFirstFrame(QWidget *window, std::function<void()> then)
{
    new FirstPaint(window, std::move(then));
}

void reportStartUpAndQuit()
{
    const char *start = std::getenv("BOLMIRA_BENCH_START_NS");
    if (!start) {
        std::fputs("run this program through bench/launch, which stamps its start\n", stderr);
        QCoreApplication::exit(2);
        return;
    }
    const double ms = static_cast<double>(monotonicNanoseconds() - std::atoll(start)) / 1e6;
    std::printf("first_frame_ms %.3f\n", ms);
    std::fflush(stdout);
    QCoreApplication::exit(0);
}
