#pragma once

#include <memory>

class QApplication;

namespace startup {

// Starts Qt's application on the display that Qt picks. Qt's messages while its platform
// starts are held back and passed on once it has started; when no display can be reached,
// the program prints one line saying which and ends with status 1 instead of Qt's abort.
std::unique_ptr<QApplication> startApplication(int &argc, char **argv);

} // namespace startup
