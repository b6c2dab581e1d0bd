#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

// How long a test waits for the X server and the window manager to show a state: far beyond Qt
// Test's 5 s, which a loaded machine can take, so that only a run that hangs ends there.
constexpr int xPatience = 60000;

// The test's own connection to the X server that Qt's X plugin opened.
inline xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
