// The two-player window waiting for the user: prints "ready" once its first frame is on
// screen, then waits until it is killed.

#include "app/messageboxes.h"
#include "app/windowrules.h"
#include "firstframe.h"
#include "game/frmUnoVsUno.h"
#include "platform/launcher.h"
#include "platform/nativestore.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    MessageBoxes messages;
    QuitApplication programEnd;
    NativeStore store;
    NativeLauncher launcher;
    Windows windows(messages, programEnd, store, launcher);
    afterFirstFrame(&windows.show<frmUnoVsUno>(), [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
