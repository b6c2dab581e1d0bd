// Bolmira's start-up, as app/main.cpp does it, until the splash's first frame is on screen.

#include "app/frmSplash.h"
#include "app/messages.h"
#include "app/windows.h"
#include "bench/firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    MessageBoxes messages;
    QuitApplication programEnd;
    Windows windows(messages, programEnd);
    afterFirstFrame(&windows.show<frmSplash>(), reportStartUpAndQuit);
    return app.exec();
}
