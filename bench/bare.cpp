// The reference for the splash: a plain Qt Widgets window of the splash's size, until its
// first frame is on screen.

#include "firstframe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(484, 309);
    afterFirstFrame(&window, reportStartUpAndQuit);
    window.show();
    return app.exec();
}
