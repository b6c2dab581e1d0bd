/*
 * Answers requests that need no window before QApplication exists, otherwise runs the program.
 */
#include "app/commandline.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = answerWithoutWindow(argc, argv))
        return *status;
    QApplication app(argc, argv);
    return runProgram(app);
}
