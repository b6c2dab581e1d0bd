// Bolmira's start-up, as the program does it, until the splash's first frame is on screen.

#include "app/program.h"
#include "firstframe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return runProgram(app, [](QWidget *splash) { afterFirstFrame(splash, reportStartUpAndQuit); });
}
