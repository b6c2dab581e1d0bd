#include "app/desktoprequests.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// The program's connection to the X server; none on any other platform.
xcb_connection_t *connection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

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

// Reads the window manager's changes of a window's frame from X's property notices. The
// atom's name is sent at construction and its number read at the first event, so that no
// start waits for the answer.
class FrameNotices : public QObject, public QAbstractNativeEventFilter
{
public:
    FrameNotices(QObject *owner, xcb_connection_t *connection, std::function<void(WId)> changed)
        : QObject(owner),
          m_connection(connection),
          m_frameExtentsRequest(askForAtom(connection, "_NET_FRAME_EXTENTS")),
          m_changed(std::move(changed))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~FrameNotices() override
    {
        if (!QCoreApplication::instance())
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (m_answerUnread)
            xcb_discard_reply(m_connection, m_frameExtentsRequest.sequence);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        if (m_answerUnread) {
            m_answerUnread = false;
            m_frameExtents = atom(m_connection, m_frameExtentsRequest);
        }
        if (m_frameExtents == XCB_ATOM_NONE)
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
        if (notify->atom == m_frameExtents) {
            // Qt reads the property only after this filter has returned.
            const WId window = notify->window;
            QMetaObject::invokeMethod(
                    this, [this, window] { m_changed(window); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    xcb_connection_t *m_connection;
    xcb_intern_atom_cookie_t m_frameExtentsRequest;
    bool m_answerUnread = true;
    xcb_atom_t m_frameExtents = XCB_ATOM_NONE;
    std::function<void(WId)> m_changed;
};

} // namespace

// Qt has no flag for this on X11; it keeps a state that is set on the unmapped window
// and adds its own states to it when it maps the window.
void keepOutOfTaskBar(QWidget *window)
{
    xcb_connection_t *x = connection();
    if (!x)
        return;
    // Both names go out before either answer is awaited: one round trip to the server, which
    // the splash's first frame would otherwise wait for twice.
    const xcb_intern_atom_cookie_t state = askForAtom(x, "_NET_WM_STATE");
    const xcb_intern_atom_cookie_t skip = askForAtom(x, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t stateAtom = atom(x, state);
    const xcb_atom_t skipTaskBar = atom(x, skip);
    xcb_change_property(x, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()), stateAtom, XCB_ATOM_ATOM,
                        32, 1, &skipTaskBar);
    xcb_flush(x);
}

void watchFrameChanges(QObject *owner, std::function<void(WId)> changed)
{
    xcb_connection_t *x = connection();
    if (!x)
        return;
    new FrameNotices(owner, x, std::move(changed));
}

} // namespace app
