#include "app/startup/program.h"

#include "app/frmSplash.h"
#include "app/services.h"
#include "widgets/accessiblecontrols.h"

#include <QApplication>

namespace startup {

int runProgram(QApplication &app)
{
    // The desktop matches the windows to the menu entry by its name: Wayland takes it as the
    // app id, X as the class in WM_CLASS, which Qt makes of the application's name.
    const QString desktopEntry = QStringLiteral("com.quenvex.Bolmira");
    QGuiApplication::setDesktopFileName(desktopEntry);
    QCoreApplication::setApplicationName(desktopEntry);
    // The window rules decide when the program ends, not Qt's last-window rule.
    app.setQuitOnLastWindowClosed(false);
    widgets::installAccessibleControls();

    app::Services services;
    services.windows().show<app::frmSplash>();
    return app.exec();
}

} // namespace startup
