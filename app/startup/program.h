#pragma once

class QApplication;

// Runs Bolmira in `app` until the program ends, starting with the splash.
int runProgram(QApplication &app);
