/*
 * Looks a visual up in the setup data that the X server sent when Qt connected, so no further
 * request goes out. Each screen must list the visual under at least one of its depths; the first
 * screen without it settles the answer.
 */
#include "app/startup/xvisual.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

namespace startup {

namespace {

bool screenHasVisual(const xcb_screen_t *screen, unsigned visual)
{
    // `rem` counts the items left; `data` may be read only while it is above zero.
    for (auto depth = xcb_screen_allowed_depths_iterator(screen); depth.rem; xcb_depth_next(&depth)) {
        for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem; xcb_visualtype_next(&type)) {
            if (type.data->visual_id == visual)
                return true;
        }
    }
    return false;
}

} // namespace

bool displayHasVisual(unsigned visual)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return true;
    const xcb_setup_t *setup = xcb_get_setup(x11->connection());
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        if (!screenHasVisual(screen.data, visual))
            return false;
    }
    return true;
}

} // namespace startup
