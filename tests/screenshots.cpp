// Shows each window as the desktop shows it, a game under way in both game windows, and
// saves a picture of each with its frame into the folder given. scripts/screenshots runs
// it under a window manager at a scale factor of 2.
#include "gamecontrols.h"
#include "testrig.h"

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "app/frmSplash.h"
#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"
#include "widgets/boardcell.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace {

// Lets events run until `done` holds or 10 s have passed; answers whether it held.
template<class Condition>
bool waitFor(Condition done)
{
    QDeadlineTimer deadline(10'000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return true;
}

QImage grabFramed(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    return window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
}

// The window once it is mapped, framed by the window manager and painted: two grabs
// in a row show the same picture.
bool save(QWidget *window, const QString &path)
{
    const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
    const auto shown = [&] {
        return window->windowHandle() && window->windowHandle()->isExposed()
                && (frameless || window->frameGeometry() != window->geometry());
    };
    if (!waitFor(shown))
        return false;
    QImage previous = grabFramed(window);
    const bool steady = waitFor([&] {
        const QImage next = grabFramed(window);
        return std::exchange(previous, next) == next;
    });
    return steady && previous.save(path);
}

int crosses(QWidget *window)
{
    int count = 0;
    for (int i = 0; i < 9; ++i)
        count += cell(*window, i)->text() == QLatin1String("X");
    return count;
}

// The centre if it is free, else the first free corner.
int freeCell(QWidget *window)
{
    for (int i : {4, 0, 2, 6, 8}) {
        if (cell(*window, i)->text().isEmpty())
            return i;
    }
    return 4;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir folder(app.arguments().value(1));
    bool saved = true;
    const auto shoot = [&](QWidget &window, const char *name) {
        const QString path = folder.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)));
        const bool ok = save(&window, path);
        std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(path));
        window.close();
        saved = saved && ok;
    };

    TestRig rig;
    app::frmSplash &splash = rig.windows.show<app::frmSplash>();
    splash.findChild<QTimer *>()->stop();
    shoot(splash, "frmSplash");
    shoot(rig.windows.show<app::frmMain>(), "frmMain");
    shoot(rig.windows.show<app::frmAbout>(), "frmAbout");

    game::frmUnoVsUno &twoPlayers = rig.windows.show<game::frmUnoVsUno>();
    for (int i : {4, 0, 2})
        click(twoPlayers, i);
    shoot(twoPlayers, "frmUnoVsUno");

    // The computer opens, the user answers, the computer replies.
    versus::frmVSMaquina &versus = rig.windows.show<versus::frmVSMaquina>();
    if (!waitFor([&] { return crosses(&versus) == 1; }))
        return 1;
    click(versus, freeCell(&versus));
    if (!waitFor([&] { return crosses(&versus) == 2; }))
        return 1;
    shoot(versus, "frmVSMaquina");
    return saved ? 0 : 1;
}
