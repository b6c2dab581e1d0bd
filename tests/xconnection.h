#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

// The test's own connection to the X server that Qt's X plugin opened.
inline xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
