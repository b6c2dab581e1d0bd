// Bolmira's start-up, as app/main.cpp does it, until the splash's first frame is on screen.

#include "app/frmSplash.h"
#include "app/messages.h"
#include "app/platform/launcher.h"
#include "app/platform/nativestore.h"
#include "app/resources.h"
#include "app/windows.h"
#include "bench/firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(iconOf(WindowIcon::VSMaquina));

    MessageBoxes messages;
    QuitApplication programEnd;
    NativeStore store;
    NativeLauncher launcher;
    Windows windows(messages, programEnd, store, launcher);
    afterFirstFrame(&windows.show<frmSplash>(), reportStartUpAndQuit);
    return app.exec();
}
