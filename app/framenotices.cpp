/*
 * Watches X property events for _NET_FRAME_EXTENTS and turns each into a queued signal. The
 * constructor asks for the atom and installs the filter, the first xcb event collects the reply,
 * and the destructor discards a reply that was never collected.
 */
#include "app/framenotices.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

FrameNotices::FrameNotices(QObject *parent)
    : QObject(parent)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char name[] = "_NET_FRAME_EXTENTS";
    m_frameExtentsRequest = xcb_intern_atom(connection, 0, std::strlen(name), name).sequence;
    m_asked = true;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameNotices::~FrameNotices()
{
    if (!QCoreApplication::instance())
        return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_asked)
        xcb_discard_reply(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(),
                          m_frameExtentsRequest);
}

bool FrameNotices::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    // A reply can be fetched only once, so the flag is cleared first; this call waits if the reply
    // is not in yet. A failed request leaves the atom 0, and the filter then ignores every event.
    if (m_asked) {
        m_asked = false;
        const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(x11->connection(), xcb_intern_atom_cookie_t{m_frameExtentsRequest}, nullptr);
        if (reply)
            m_frameExtents = reply->atom;
        std::free(reply);
    }
    if (m_frameExtents == 0)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit marks events sent by another client: 156 & 0x7f is 28, XCB_PROPERTY_NOTIFY.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = static_cast<const xcb_property_notify_event_t *>(message);
    if (notify->atom == m_frameExtents) {
        // Qt reads the property only after this filter has returned.
        const WId window = notify->window;
        QMetaObject::invokeMethod(this, [this, window] { emit frameChanged(window); }, Qt::QueuedConnection);
    }
    // False lets Qt handle the event too.
    return false;
}
