#include "app/windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

Windows::Windows(Messages &messages, ProgramEnd &programEnd)
    : m_messages(messages)
    , m_programEnd(programEnd)
{
}

Windows::~Windows()
{
    for (auto &[type, window] : m_windows)
        delete window.data();
}

void Windows::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    m_programEnd.end();
}

bool Windows::eventFilter(QObject *watched, QEvent *event)
{
    // Closing a window and showing another in one handler must not end the program,
    // so the check waits until the running handler has returned.
    if (event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &Windows::endIfNoWindowIsOpen, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void Windows::adopt(QWidget *window)
{
    m_windows[typeid(*window)] = window;
    window->installEventFilter(this);
    window->adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void Windows::present(QWidget *window)
{
    const bool alreadyShown = window->isVisible();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    if (alreadyShown)
        window->raise();
    window->activateWindow();
}

void Windows::endIfNoWindowIsOpen()
{
    for (const auto &[type, window] : m_windows) {
        if (window && window->isVisible())
            return;
    }
    endProgram();
}
