#pragma once

#include <QtGui/qwindowdefs.h>

#include <functional>

class QObject;
class QWidget;

namespace app {

// What the program asks of the desktop beyond what Qt offers: of the X window manager, and on
// Windows of its task bar. On any other platform (Wayland, offscreen), or in a Linux build
// without xcb, both do nothing.

// Asks the desktop to leave the window out of its task bar. Call it before the window is
// first shown.
void keepOutOfTaskBar(QWidget *window);

// Calls `changed` with the window whose frame the X window manager has changed, once Qt has
// taken the new frame in; Qt itself sends the window no event for it. Watches as long as
// `owner` lives. Windows frames a window as it is made, so there it watches nothing.
void watchFrameChanges(QObject *owner, std::function<void(WId window)> changed);

} // namespace app
