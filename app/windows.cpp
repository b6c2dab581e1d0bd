#include "app/windows.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

Windows::Windows(Messages &messages, ProgramEnd &programEnd, SystemStore &store, Launcher &launcher)
    : m_messages(messages)
    , m_programEnd(programEnd)
    , m_store(store)
    , m_launcher(launcher)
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
    if (event->type() == QEvent::Hide) {
        m_awaitingFrame.remove(watched);
        forgetIfClosing(static_cast<QWidget *>(watched));
        QMetaObject::invokeMethod(this, &Windows::endIfNoWindowIsOpen, Qt::QueuedConnection);
    }
    if (m_awaitingFrame.contains(watched)) {
        auto *window = static_cast<QWidget *>(watched);
        // The frame can become known without any event reaching the window, so it is
        // also looked for a few times during the first second.
        if (event->type() == QEvent::Show) {
            for (int ms : {100, 300, 1000})
                QTimer::singleShot(ms, window, [this, window] { centreOnceFramed(window); });
        }
        centreOnceFramed(window);
    }
    return QObject::eventFilter(watched, event);
}

void Windows::centreOnceFramed(QWidget *window)
{
    if (!m_awaitingFrame.contains(window) || !window->isVisible() || window->frameGeometry() == window->geometry())
        return;
    m_awaitingFrame.remove(window);
    centre(window, window->frameGeometry().size());
}

// A window deleted on close is gone once hidden, though Qt deletes it a little later;
// showing that class again must load a new one.
void Windows::forgetIfClosing(QWidget *window)
{
    const auto it = m_windows.find(typeid(*window));
    if (window->testAttribute(Qt::WA_DeleteOnClose) && it != m_windows.end() && it->second == window)
        m_windows.erase(it);
}

void Windows::adopt(QWidget *window)
{
    m_windows[typeid(*window)] = window;
    window->installEventFilter(this);
    window->adjustSize();
    // The desktop adds the frame only once the window is shown; it is centred again then.
    centre(window, window->size());
    m_awaitingFrame.insert(window);
}

void Windows::centre(QWidget *window, QSize frameSize)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), frameSize);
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
