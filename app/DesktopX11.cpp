// The requests of Desktop.h on X11, made of the X server directly where Qt has no call for
// them (X11.h).
#include "Desktop.h"

#include "X11.h"

#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace app {

void askFrameExtents(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const xcb_atom_t request = x11::atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (x11::wmSupports(connection, request))
        x11::askWindowManager(connection, static_cast<xcb_window_t>(window->winId()), request);
}

QMargins frameExtents(QWidget *window, int timeoutMs)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return {};
    // The answer comes on a connection of its own: what Qt has asked of the window, such as
    // mapping it, must reach the server first.
    xcb_flush(connection);
    // None comes from a window manager that does not say it tells frames: no waiting for it.
    if (!x11::wmSupports(connection, x11::atom(connection, "_NET_FRAME_EXTENTS")))
        timeoutMs = 0;
    const auto lrtb = x11::awaitProperty(static_cast<xcb_window_t>(window->winId()), "_NET_FRAME_EXTENTS", timeoutMs);
    if (lrtb.size() == 4)
        return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
    return {};
}

void keepOffTaskbar(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    // Qt keeps states it does not manage itself when it maps the window.
    const std::array<xcb_atom_t, 2> states = {x11::atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                              x11::atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                        x11::atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(connection);
}

void setKeptAbove(QWidget *window, bool above, const QList<QWidget *> &own)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window->isVisible())
        return;
    // The window manager owns the state of a mapped window: ask it, as EWMH prescribes.
    const auto id = static_cast<xcb_window_t>(window->winId());
    constexpr uint32_t add = 1, remove = 0, fromApplication = 1;
    x11::askWindowManager(connection, id, x11::atom(connection, "_NET_WM_STATE"),
                          {above ? add : remove, x11::atom(connection, "_NET_WM_STATE_ABOVE"), 0,
                           fromApplication, 0});
    const xcb_atom_t restack = x11::atom(connection, "_NET_RESTACK_WINDOW");
    if (above || !x11::wmSupports(connection, restack))
        return;
    // Some window managers (icewm, at times openbox) leave the window on top of the ordinary
    // ones, over the application just activated: put it right under whatever lies above the
    // program's own front-most window. (Asked as "above that window", a window already above
    // it is left where it is.)
    const auto stacking = x11::property(connection, x11::root(connection),
                                        x11::atom(connection, "_NET_CLIENT_LIST_STACKING"));
    std::ptrdiff_t frontMost = -1;  // bottom to top
    for (const QWidget *other : own) {
        const auto at = std::find(stacking.begin(), stacking.end(), uint32_t(other->winId()));
        if (other->isVisible() && at != stacking.end())
            frontMost = std::max(frontMost, at - stacking.begin());
    }
    const auto next = frontMost < 0 ? stacking.end()
                                    : std::find_if(stacking.begin() + frontMost + 1, stacking.end(),
                                                   [id](uint32_t other) { return other != id; });
    constexpr uint32_t fromPager = 2, stackBelow = 1;
    if (next != stacking.end())
        x11::askWindowManager(connection, id, restack, {fromPager, *next, stackBelow, 0, 0});
}

void askForCloseBoxOnly(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    // Motif's MwmHints: flags, functions, decorations, input mode, status.
    constexpr uint32_t functionsGiven = 1, decorationsGiven = 2;
    constexpr uint32_t move = 4, close = 32;
    constexpr uint32_t border = 2, title = 8, menu = 16;
    const std::array<uint32_t, 5> hints = {functionsGiven | decorationsGiven, move | close, border | title | menu, 0, 0};
    const xcb_atom_t motif = x11::atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif,
                        motif, 32, hints.size(), hints.data());
    xcb_flush(connection);
}

void handMoveToWindowManager(QWidget *window, QPoint placed, QPoint pointer)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    const xcb_atom_t moveResize = x11::atom(connection, "_NET_WM_MOVERESIZE");
    if (!x11::wmSupports(connection, moveResize))
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Moves asked for after the one it changed may still be on their way. It takes requests
    // in order, so asking once more for the place it chose puts the window there, where the
    // hand-over's anchor expects it.
    const uint32_t where[] = {uint32_t(placed.x()), uint32_t(placed.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, where);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);  // the window manager grabs it next
    constexpr uint32_t kMove = 8, kButton = 1, kFromApplication = 1;
    x11::askWindowManager(connection, id, moveResize,
                          {uint32_t(pointer.x()), uint32_t(pointer.y()), kMove, kButton, kFromApplication});
}

bool awaitLetGo(QWidget *window, int timeoutMs)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return false;
    xcb_flush(connection);
    const auto id = static_cast<xcb_window_t>(window->winId());
    constexpr uint32_t withdrawn = 0;
    const auto letGo = [](const std::vector<uint32_t> &state) { return state.empty() || state[0] == withdrawn; };
    if (letGo(x11::property(connection, id, x11::atom(connection, "WM_STATE"))))
        return false;
    x11::awaitPropertyUntil(id, "WM_STATE", timeoutMs, letGo);
    // A round trip: whatever the server said before it is on the program's connection.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return true;
}

UnaskedPlace unaskedDragPlace()
{
    return UnaskedPlace::HandOver;
}

// Qt's hints for a frameless window leave minimising to the window manager.
void offerMinimise(QWidget *) {}

}  // namespace app
