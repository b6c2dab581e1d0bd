#include "app/taskbar.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

xcb_intern_atom_cookie_t askForAtom(xcb_connection_t *connection, const char *name)
{
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t atom(xcb_connection_t *connection, xcb_intern_atom_cookie_t cookie)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return result;
}

} // namespace

// Qt has no flag for this on X11; it keeps a state that is set on the unmapped window
// and adds its own states to it when it maps the window.
void keepOutOfTaskBar(QWidget *window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Both names go out before either answer is awaited: one round trip to the server, which
    // the splash's first frame would otherwise wait for twice.
    const xcb_intern_atom_cookie_t state = askForAtom(connection, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skip = askForAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t stateAtom = atom(connection, state);
    const xcb_atom_t skipTaskBar = atom(connection, skip);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                        stateAtom, XCB_ATOM_ATOM, 32, 1, &skipTaskBar);
    xcb_flush(connection);
}
