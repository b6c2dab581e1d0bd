#include "app/frmSplash.h"
#include "app/messages.h"
#include "app/platform/launcher.h"
#include "app/platform/nativestore.h"
#include "app/resources.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The window rules decide when the program ends, not Qt's last-window rule.
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(iconOf(WindowIcon::VSMaquina));

    MessageBoxes messages;
    QuitApplication programEnd;
    NativeStore store;
    NativeLauncher launcher;
    Windows windows(messages, programEnd, store, launcher);
    windows.show<frmSplash>();
    return app.exec();
}
