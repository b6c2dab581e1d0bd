#pragma once

#include <memory>

class QApplication;

namespace startup {

// Starts Qt's application on the display that Qt picks. Qt's messages while its platform
// starts are held back and passed on once it has started. When it cannot start, the program
// ends with status 1 instead of Qt's abort, after one line saying which displays did not
// answer, or, for any other cause, after Qt's messages and one line naming the platform.
// Nothing, after one line saying so, when -visual names a visual that the X display does not
// have, with which Qt's X platform would crash making the first window.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

} // namespace startup
