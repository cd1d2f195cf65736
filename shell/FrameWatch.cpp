/*
 * Reads the width of the frame round a window and reports once when it changes. On X11 the widths
 * come from a window property, elsewhere from Qt's own record. Watching stores the present margins
 * and puts a filter on the application's native events; a change of that property with different
 * margins disarms the watch and queues the callback.
 */
#include "FrameWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Null without an application or on a platform other than X11; callers take null to mean that
// there is no X11.
xcb_connection_t* x11Connection()
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t frameExtentsAtom(xcb_connection_t* c)
{
    // Asked of the server once, then kept for the whole process. The 0 has the server create the
    // atom if the name is still unknown, so the id is valid even before a window manager uses it.
    static xcb_atom_t atom = [c] {
        const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }();
    return atom;
}

// The extents the window manager has written (left, right, top, bottom), if any.
bool readFrameExtents(xcb_connection_t* c, xcb_window_t window, QMargins& margins)
{
    const xcb_atom_t atom = frameExtentsAtom(c);
    if (atom == XCB_ATOM_NONE)
        return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    bool found = false;
    // A window without the property gives a reply of format 0, which fails here. Four 32-bit
    // values make the 16 bytes.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // QMargins takes left, top, right, bottom, so the middle two are swapped: 4, 5, 30, 6
        // becomes QMargins(4, 30, 5, 6).
        margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        found = true;
    }
    std::free(reply);
    return found;
}

}  // namespace

FrameWatch::~FrameWatch()
{
    stop();
}

QMargins FrameWatch::frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    // Tested before winId() below, which would otherwise create the native window.
    if (!handle)
        return {};
    if (xcb_connection_t* c = x11Connection()) {
        QMargins margins;
        if (!readFrameExtents(c, xcb_window_t(window.winId()), margins))
            return QMargins();
        // The window manager writes device pixels; the window's geometry is in the toolkit's
        // scaled pixels (at a scale of 2, half as many).
        const qreal ratio = handle->devicePixelRatio();
        // At a ratio of 1.5, 37 device pixels give 24.67, rounded to 25.
        if (ratio > 1) {
            auto scaled = [ratio](int v) { return int(std::lround(v / ratio)); };
            margins = QMargins(scaled(margins.left()), scaled(margins.top()), scaled(margins.right()), scaled(margins.bottom()));
        }
        return margins;
    }
    return handle->frameMargins();
}

// A second call replaces the window and callback of the first. The window must stay alive while
// the watch is armed, as it is held by a plain pointer. Off X11 no filter is installed, so
// onArrival is not called.
void FrameWatch::watch(QWidget& window, std::function<void()> onArrival)
{
    m_window = &window;
    m_margins = frameOf(window);
    m_onArrival = std::move(onArrival);
    if (!m_installed && x11Connection() && QCoreApplication::instance()) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_installed = true;
    }
}

void FrameWatch::stop()
{
    // The application may already be gone when the destructor gets here.
    if (m_installed && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    m_installed = false;
    m_onArrival = nullptr;
}

bool FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_onArrival || !m_window || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off before the type
    // is compared.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    if (change->window != xcb_window_t(m_window->winId()) ||
        change->atom != frameExtentsAtom(x11Connection()))
        return false;
    // A property rewritten with the same widths is no news; the watch stays armed.
    if (frameOf(*m_window) == m_margins)
        return false;
    // The window is placed again outside the native event's handling; once is enough.
    std::function<void()> onArrival = std::move(m_onArrival);
    // The callback was moved to a local first, because stop() clears the member.
    stop();
    QMetaObject::invokeMethod(
        m_window, [window = QPointer<QWidget>(m_window), onArrival] { if (window) onArrival(); },
        Qt::QueuedConnection);
    return false;
}
