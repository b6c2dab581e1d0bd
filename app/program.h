#pragma once

#include <functional>

class QApplication;
class QWidget;

// Runs Bolmira in `app` until the program ends, starting with the splash.
// `splashShown`, when given, gets the splash as soon as it is shown.
int runProgram(QApplication &app, const std::function<void(QWidget *splash)> &splashShown = {});
