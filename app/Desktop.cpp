/*
 * Sends requests to an X11 window manager over Qt's own XCB connection, to learn a window's frame
 * widths and to keep a window off the taskbar and pager. Both requests share small helpers that
 * turn names into atoms and read window properties, and both do nothing when Qt runs without X11.
 * The platform choice and the display probe instead work from environment variables, and the probe
 * opens a connection of its own.
 */
#include "Desktop.h"

#include <QGuiApplication>
#include <QWidget>
#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>
#include <array>
#include <vector>
#include <xcb/xcb.h>

namespace app {

namespace {
xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 has the server create an atom it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request itself fails.
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return result;
}

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The 32-bit values of a window property; empty when it is not set.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    // Reads at most 1024 four-byte units; anything beyond that is cut off.
    auto cookie = xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    // An unset property still gets a reply, but with format 0, so it too ends as an empty list.
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length is in bytes: 16 bytes make four values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return values;
}

bool wmSupports(xcb_connection_t *connection, xcb_atom_t hint)
{
    const auto supported = property(connection, rootOf(connection), atom(connection, "_NET_SUPPORTED"));
    return std::find(supported.begin(), supported.end(), hint) != supported.end();
}
}  // namespace

QMargins frameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return {};
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Without this check, a window manager that ignores the request would cost the full wait
    // below.
    if (!wmSupports(connection, request))
        return {};
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // Window managers listen on the root window with these masks, so the message goes there and
    // names the window inside.
    xcb_send_event(connection, 0, rootOf(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The window manager answers by setting the property; give it a moment, once.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    // Blocks the calling thread, looking every 2 ms for up to 500 ms; a value already set is
    // returned on the first pass.
    for (QDeadlineTimer deadline(500); !deadline.hasExpired(); QThread::msleep(2)) {
        const auto lrtb = property(connection, id, extents);
        // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
        // bottom: {1, 2, 24, 3} becomes QMargins(1, 24, 2, 3).
        if (lrtb.size() == 4)
            return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
    }
    return {};
}

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // Qt keeps states it does not manage itself when it maps the window.
    const std::array<xcb_atom_t, 2> states = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    // Appending keeps the states already in the property, which replacing would drop.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                        atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(connection);
}

// Takes effect only before the application object is made, as Qt reads the variable then.
void preferX11()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

DisplayProbe::DisplayProbe()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // With no platform named, X11 is assumed only if no Wayland display is set.
    const bool x11 = platform == QLatin1String("xcb")
        || (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (!x11)
        return;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) {
        m_missing = QStringLiteral("no display: DISPLAY is not set");
        return;
    }
    // xcb_connect returns an object even when it fails, so the error check decides, and the
    // destructor disconnects in both cases.
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        m_missing = QStringLiteral("cannot open display \"%1\"").arg(display);
}

DisplayProbe::~DisplayProbe()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

}  // namespace app
