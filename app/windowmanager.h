#pragma once

#include <QtGui/qwindowdefs.h>

#include <functional>

class QObject;
class QWidget;

namespace app {

// What the program asks of the X window manager beyond what Qt offers. On any other
// platform (Wayland, offscreen), or in a build without xcb, both do nothing.

// Asks the window manager to leave the window out of its task bar. Call it before the
// window is first shown.
void keepOutOfTaskBar(QWidget *window);

// Calls `changed` with the window whose frame the window manager has changed, once Qt has
// taken the new frame in; Qt itself sends the window no event for it. Watches as long as
// `owner` lives.
void watchFrameChanges(QObject *owner, std::function<void(WId window)> changed);

} // namespace app
