// The program waiting for the user: the two-player window open, and the computer window
// closed while its reply was pending, as when the user presses a digit there and closes it
// within the reply's half second. Prints "ready" once both windows have painted their first
// frame and the computer window is closed, then waits until it is killed.

#include "app/services.h"
#include "firstframe.h"
#include "game/frmUnoVsUno.h"
#include "versus/frmVSMaquina.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Presses digits in the computer window until its reply is pending: the first cell, or the
// next free one if the computer's opening move took it already.
void armReply(QWidget &window)
{
    const auto *reply = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    for (int key = Qt::Key_1; key <= Qt::Key_9 && !reply->isActive(); ++key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QCoreApplication::sendEvent(&window, &press);
    }
    if (!reply->isActive()) {
        std::fputs("the computer window armed no reply\n", stderr);
        std::exit(1);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    app::Services services;
    int painted = 0;
    QWidget &versus = services.windows().show<versus::frmVSMaquina>();
    const auto whenBothArePainted = [&painted, &versus] {
        if (++painted < 2)
            return;
        armReply(versus);
        versus.close();
        std::puts("ready");
        std::fflush(stdout);
    };
    afterFirstFrame(&versus, whenBothArePainted);
    afterFirstFrame(&services.windows().show<game::frmUnoVsUno>(), whenBothArePainted);
    return app.exec();
}
