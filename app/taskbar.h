#pragma once

class QWidget;

// Asks the desktop to leave the window out of its task bar. Call it before the window
// is first shown; where the desktop has no such request (offscreen) it does nothing.
void keepOutOfTaskBar(QWidget *window);
