#include "app/desktoprequests.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// The one owner of the windows kept out of the task bar. It is never shown, and it goes as the
// program ends, before the windows it owns, which Qt then releases from it.
QWindow *hiddenOwner()
{
    static QWindow *owner = nullptr;
    if (!owner) {
        owner = new QWindow;
        owner->create();
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
            delete owner;
            owner = nullptr;
        });
    }
    return owner;
}

} // namespace

// Windows gives every unowned top-level window a task-bar button unless it is a tool window, and
// an owned one none. Owning keeps the window's title bar: a tool window's is the small one.
// ITaskbarList::DeleteTab would also keep the styles, but only after each showing, and only
// while Explorer is not restarted; Qt's transient parent makes the owner and keeps it.
void keepOutOfTaskBar(QWidget *window)
{
    // Qt makes a splash or a tool window a Windows tool window already; an owner would only
    // hold the splash's first frame up.
    if (window->windowType() == Qt::SplashScreen || window->windowType() == Qt::Tool)
        return;
    window->winId();
    window->windowHandle()->setTransientParent(hiddenOwner());
}

void watchFrameChanges(QObject *, std::function<void(WId)>) { }

} // namespace app
