#pragma once

class QApplication;

namespace startup {

// Runs Bolmira in `app` until the program ends, starting with the splash.
int runProgram(QApplication &app);

} // namespace startup
