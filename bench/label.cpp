// The floor for any window that shows text: the bare window with one label, which brings
// in Qt's font database, FreeType and HarfBuzz, until its first frame is on screen.

#include "firstframe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setFixedSize(484, 309);
    new QLabel(QStringLiteral("Bolmira"), &window);
    afterFirstFrame(&window, reportStartUpAndQuit);
    window.show();
    return app.exec();
}
