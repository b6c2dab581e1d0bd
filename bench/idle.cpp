// The two-player window waiting for the user: prints "ready" once its first frame is on
// screen, then waits until it is killed.

#include "app/services.h"
#include "firstframe.h"
#include "game/frmUnoVsUno.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    app::Services services;
    afterFirstFrame(&services.windows().show<game::frmUnoVsUno>(), [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
