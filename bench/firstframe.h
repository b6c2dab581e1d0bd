#pragma once

#include <functional>

class QWidget;

// Runs `then` once `window` has painted its first frame and handed it to the window system.
void afterFirstFrame(QWidget *window, std::function<void()> then);
