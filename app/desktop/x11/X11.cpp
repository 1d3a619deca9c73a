/*
 * Reads window properties, the window tree and the window manager's abilities through xcb, and
 * waits for them to change. Plain queries run on a connection the caller passes in. The waits for
 * another client's doing open a private connection for the length of the call, select events on
 * the window there, and alternate between re-reading the state and sleeping in poll().
 * awaitQtHeard must instead use Qt's connection and a nested event loop, as Qt's own progress is
 * what it measures. The table of EWMH atoms is the one thing kept between calls.
 */
#include "X11.h"

#include <QAbstractNativeEventFilter>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <poll.h>

namespace x11 {

xcb_connection_t *connection()
{
    // Needs the application object to exist. The connection stays Qt's: callers must not
    // disconnect it.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_ewmh_connection_t *ewmh()
{
    // Interned at the first request, in one batch; again only if Qt's connection changed.
    struct Interned {
        xcb_ewmh_connection_t atoms = {};
        xcb_connection_t *on = nullptr;
        ~Interned()
        {
            // Runs at static destruction, after main: the wipe frees the table's memory and sends
            // nothing to the server.
            if (on)
                xcb_ewmh_connection_wipe(&atoms);
        }
    };
    static Interned interned;
    xcb_connection_t *current = connection();
    if (!current)
        return nullptr;
    if (interned.on != current) {
        if (interned.on)
            xcb_ewmh_connection_wipe(&interned.atoms);
        // Cleared before the attempt: if interning fails, `on` stays null, so the old table is not
        // wiped twice and the next call tries again.
        interned.on = nullptr;
        interned.atoms = {};
        if (!xcb_ewmh_init_atoms_replies(&interned.atoms, xcb_ewmh_init_atoms(current, &interned.atoms), nullptr))
            return nullptr;
        interned.on = current;
    }
    return &interned.atoms;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 has the server create a name it does not know yet, so XCB_ATOM_NONE means that the
    // request failed, not that the name is new.
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    // Leaves the property in place and reads at most 1024 values; a longer one is cut there.
    auto cookie = xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<uint32_t> values;
    // An unset property has format 0, so it ends up empty like one of 8- or 16-bit items or a
    // window that is gone.
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length is in bytes: three atoms give 12, and 12 / 4 = 3 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

bool wmSupports(xcb_ewmh_connection_t *ewmh, xcb_atom_t hint)
{
    xcb_ewmh_get_atoms_reply_t supported;
    if (!xcb_ewmh_get_supported_reply(ewmh, xcb_ewmh_get_supported(ewmh, kScreen), &supported, nullptr))
        return false;
    // Searched before the wipe, which frees the reply that the atoms lie in.
    const bool found = std::find(supported.atoms, supported.atoms + supported.atoms_len, hint) != supported.atoms + supported.atoms_len;
    xcb_ewmh_get_atoms_reply_wipe(&supported);
    return found;
}

std::vector<uint32_t> awaitProperty(xcb_window_t window, const char *name, int timeoutMs)
{
    return awaitPropertyUntil(window, name, timeoutMs, [](const std::vector<uint32_t> &values) { return !values.empty(); });
}

std::vector<uint32_t> awaitPropertyUntil(xcb_window_t window, const char *name, int timeoutMs,
                                         const std::function<bool(const std::vector<uint32_t> &)> &wanted)
{
    // A connection of our own that sleeps in poll() until the answer comes: Qt's connection
    // hands its events to Qt's reader thread, so waiting on it means asking again and again.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    // xcb_connect returns an object even when it fails, and that too has to be disconnected, as
    // `own` does.
    if (xcb_connection_has_error(own.get()))
        return {};
    const xcb_atom_t named = atom(own.get(), name);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Event masks are kept per client, so this leaves Qt's own selection on the window as it was.
    xcb_change_window_attributes(own.get(), window, XCB_CW_EVENT_MASK, &mask);
    // A reply after the mask is in place: an answer from here on cannot be missed.
    auto values = property(own.get(), window, named);
    // With no time to wait, the property is still read once.
    if (wanted(values) || timeoutMs <= 0)
        return values;
    const QDeadlineTimer deadline(timeoutMs);
    pollfd fd = {xcb_get_file_descriptor(own.get()), POLLIN, 0};
    while (!deadline.hasExpired()) {
        // Emptied before each poll(): xcb may have queued events while it read a reply, and poll()
        // sees only the socket, so it would sleep on with the answer already here.
        while (xcb_generic_event_t *event = xcb_poll_for_event(own.get())) {
            const bool changed = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                && reinterpret_cast<xcb_property_notify_event_t *>(event)->atom == named;
            std::free(event);
            // A deletion notifies as well and reads back as empty, which may be just what `wanted`
            // is after.
            if (changed && wanted(values = property(own.get(), window, named)))
                return values;
        }
        if (poll(&fd, 1, int(deadline.remainingTime())) <= 0)
            break;
    }
    return values;
}

bool awaitTopLevel(xcb_window_t window, int timeoutMs)
{
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(xcb_connect(nullptr, nullptr),
                                                                           xcb_disconnect);
    if (xcb_connection_has_error(own.get()))
        return false;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(own.get(), window, XCB_CW_EVENT_MASK, &mask);
    const QDeadlineTimer deadline(timeoutMs);
    pollfd fd = {xcb_get_file_descriptor(own.get()), POLLIN, 0};
    // Asks at least once, even with a timeout of 0. While a frame holds the window, its parent is
    // the frame and not the root, so the wait goes on.
    do {
        // Asked after the mask is in place, and again after each event: no reparenting missed.
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(own.get(), xcb_query_tree(own.get(), window), nullptr);
        const bool topLevel = tree && tree->parent == tree->root;
        std::free(tree);
        if (topLevel)
            return true;
        if (!tree)
            return false;  // the window is gone
        while (xcb_generic_event_t *event = xcb_poll_for_event(own.get()))
            std::free(event);
    } while (!deadline.hasExpired() && poll(&fd, 1, int(deadline.remainingTime())) > 0);
    return false;
}

namespace {
// Catches the marker that awaitQtHeard sends the program through the server, behind whatever
// the server sent before it.
class Marker : public QAbstractNativeEventFilter
{
public:
    Marker(xcb_atom_t type, QEventLoop &loop) : m_type(type), m_loop(loop) {}
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE
            || reinterpret_cast<const xcb_client_message_event_t *>(event)->type != m_type)
            return false;
        // The timer quits the loop too; this flag tells the two endings apart.
        m_seen = true;
        m_loop.quit();
        return true;  // the program's own: Qt has no handler for it
    }
    bool seen() const { return m_seen; }

private:
    xcb_atom_t m_type;
    QEventLoop &m_loop;
    bool m_seen = false;
};
}  // namespace

// Works because the server sends a client its events in order: once the marker reaches the filter,
// those sent earlier have come through Qt's queue before it. Call it on the GUI thread, where the
// nested loop runs.
bool awaitQtHeard(xcb_window_t window, int timeoutMs)
{
    xcb_connection_t *qt = connection();
    if (!qt || timeoutMs <= 0)
        return false;
    xcb_client_message_event_t marker = {};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = window;
    marker.type = atom(qt, "_ZELVIKA_HEARD");
    // An empty mask sends it to the window's maker, the program.
    xcb_send_event(qt, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&marker));
    // Without the flush the marker could stay in xcb's output buffer while the loop waits for it.
    xcb_flush(qt);
    QEventLoop loop;
    Marker filter(marker.type, loop);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
    // Tied to the loop, so a timer still pending when the marker comes first goes away with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Clicks and keys are held back so that they cannot start another action in the middle of the
    // caller's; timers and other events still run.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&filter);
    return filter.seen();
}

}  // namespace x11
