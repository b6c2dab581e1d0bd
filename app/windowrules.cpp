#include "app/windowrules.h"

#include "app/centring.h"
#include "app/desktoprequests.h"
#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace app {

WindowRules::WindowRules(game::Messages &messages, ProgramEnd &programEnd, platform::SystemStore &store,
                         platform::Launcher &launcher, const widgets::ScreenReader &screenReader,
                         FractionSources fractionSources)
    : m_messages(messages),
      m_programEnd(programEnd),
      m_store(store),
      m_launcher(launcher),
      m_screenReader(screenReader),
      m_fractionSources(std::move(fractionSources))
{
    watchFrameChanges(this, [this](WId id) {
        if (QWidget *window = QWidget::find(id))
            centreWithNewFrame(window);
    });
}

WindowRules::~WindowRules()
{
    for (auto &[type, window] : m_windows)
        delete window.data();
}

template<>
frmAbout *WindowRules::create<frmAbout>()
{
    return new frmAbout(m_messages, m_store, m_launcher);
}

template<>
game::frmUnoVsUno *WindowRules::create<game::frmUnoVsUno>()
{
    return new game::frmUnoVsUno(*this, m_messages, m_screenReader);
}

template<>
versus::frmVSMaquina *WindowRules::create<versus::frmVSMaquina>()
{
    m_versusFractions = m_fractionSources ? m_fractionSources() : players::programFractions();
    return new versus::frmVSMaquina(*this, m_messages, m_screenReader, *m_versusFractions);
}

void WindowRules::showModeSelection()
{
    show<frmMain>();
}

void WindowRules::showAbout()
{
    show<frmAbout>();
}

void WindowRules::showTwoPlayer()
{
    show<game::frmUnoVsUno>();
}

void WindowRules::showVersus()
{
    show<versus::frmVSMaquina>();
}

void WindowRules::endProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    m_programEnd.end();
}

bool WindowRules::eventFilter(QObject *watched, QEvent *event)
{
    // Closing a window and showing another in one handler must not end the program,
    // so the check waits until the running handler has returned.
    if (event->type() == QEvent::Hide) {
        m_placing.remove(watched);
        // The desktop's own Hide, on minimizing, leaves the window open.
        if (!event->spontaneous())
            forgetIfClosing(static_cast<QWidget *>(watched));
        QMetaObject::invokeMethod(this, &WindowRules::endIfNoWindowIsOpen, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::Show || event->type() == QEvent::Move)
        centreWithNewFrame(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}

// The frame is taken from the window's native side: the widget's own copy of it lags
// behind and can be meaningless while the desktop is still framing the window.
void WindowRules::centreWithNewFrame(QWidget *window)
{
    const auto placing = m_placing.find(window);
    if (placing == m_placing.end() || !window->isVisible() || !window->windowHandle())
        return;
    const QMargins frame = window->windowHandle()->frameMargins();
    const bool plausible = frame.left() >= 0 && frame.top() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
    if (frame.isNull() || !plausible || frame == *placing)
        return;
    *placing = frame;
    centre(window, frame);
}

// A window deleted on close is gone once hidden, though Qt deletes it a little later;
// showing that class again must load a new one.
void WindowRules::forgetIfClosing(QWidget *window)
{
    const auto it = m_windows.find(typeid(*window));
    if (window->testAttribute(Qt::WA_DeleteOnClose) && it != m_windows.end() && it->second == window)
        m_windows.erase(it);
}

void WindowRules::adopt(QWidget *window)
{
    m_windows[typeid(*window)] = window;
    window->installEventFilter(this);
    window->adjustSize();
    // The desktop adds the frame only once the window is shown; it is centred again then.
    centre(window, QMargins());
    m_placing.insert(window, QMargins());
}

void WindowRules::centre(QWidget *window, QMargins frame)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint corner = centredIn(window->size().grownBy(frame), screen->availableGeometry());
    // A shown window is moved by its frame's corner directly; the widget would first
    // translate that corner with its own, older copy of the frame.
    if (window->isVisible() && window->windowHandle())
        window->windowHandle()->setFramePosition(corner);
    else
        window->move(corner);
}

void WindowRules::present(QWidget *window)
{
    const bool alreadyShown = window->isVisible();
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    if (alreadyShown)
        window->raise();
    window->activateWindow();
}

void WindowRules::endIfNoWindowIsOpen()
{
    for (const auto &[type, window] : m_windows) {
        if (window && window->isVisible())
            return;
    }
    endProgram();
}

} // namespace app
