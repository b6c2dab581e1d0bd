/*
 * Runs the start in order: descriptors are held before anything can open a file, and command-line
 * answers come before Qt, so they need no display.
 */
#include "app/startup/commandline.h"
#include "app/startup/displaystart.h"
#include "app/startup/program.h"
#include "app/startup/standardstreams.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    startup::holdClosedStandardStreams();
    if (const std::optional<int> status = startup::answerWithoutWindow(argc, argv))
        return *status;
    const std::unique_ptr<QApplication> app = startup::startApplication(argc, argv);
    if (!app)
        return 1;
    return startup::runProgram(*app);
}
