// The requests of Desktop.h on X11, made of the X server directly where Qt has no call for
// them (namespace x11): EWMH's through libxcb-ewmh.
#include "Desktop.h"

#include "X11.h"

#include <QDeadlineTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace app {

void askFrameExtents(QWidget *window)
{
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh || !x11::wmSupports(ewmh, ewmh->_NET_REQUEST_FRAME_EXTENTS))
        return;
    xcb_ewmh_request_frame_extents(ewmh, x11::kScreen, static_cast<xcb_window_t>(window->winId()));
    xcb_flush(ewmh->connection);
}

QMargins frameExtents(QWidget *window, int timeoutMs)
{
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh)
        return {};
    // The answer comes on a connection of its own: what Qt has asked of the window, such as
    // mapping it, must reach the server first.
    xcb_flush(ewmh->connection);
    // None comes from a window manager that does not say it tells frames: no waiting for it.
    if (!x11::wmSupports(ewmh, ewmh->_NET_FRAME_EXTENTS))
        timeoutMs = 0;
    const auto lrtb = x11::awaitProperty(static_cast<xcb_window_t>(window->winId()), "_NET_FRAME_EXTENTS", timeoutMs);
    if (lrtb.size() == 4)
        return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
    return {};
}

void keepOffTaskbar(QWidget *window)
{
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh)
        return;
    // Added to the states Qt set, which it keeps when it maps the window (libxcb-ewmh's
    // setter would replace them).
    const std::array<xcb_atom_t, 2> states = {ewmh->_NET_WM_STATE_SKIP_TASKBAR, ewmh->_NET_WM_STATE_SKIP_PAGER};
    xcb_change_property(ewmh->connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                        ewmh->_NET_WM_STATE, XCB_ATOM_ATOM, 32, states.size(), states.data());
    xcb_flush(ewmh->connection);
}

void keepOver(QWidget *window, QWidget *under)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    // Also on a window the window manager already manages, which every one reads again.
    const auto parent = static_cast<xcb_window_t>(under->winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection);
}

void setKeptAbove(QWidget *window, bool above, const QList<QWidget *> &own)
{
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh || !window->isVisible())
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The order before the state changes: leaving the layer, some window managers raise the
    // window, and mutter with it all the windows it is kept over (keepOver).
    const auto stacking = x11::property(ewmh->connection, ewmh->screens[x11::kScreen]->root, ewmh->_NET_CLIENT_LIST_STACKING);
    // The window manager owns the state of a mapped window: ask it, as EWMH prescribes.
    xcb_ewmh_request_change_wm_state(ewmh, x11::kScreen, id, above ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE,
                                     ewmh->_NET_WM_STATE_ABOVE, 0, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(ewmh->connection);
    if (above || !x11::wmSupports(ewmh, ewmh->_NET_RESTACK_WINDOW))
        return;
    // Some window managers (icewm, at times openbox, mutter) leave the window on top of the
    // ordinary ones, over the application just activated: put the program's windows back,
    // in their order, right under whatever lay above the program's own front-most window.
    // (Asked as "above that window", a window already above it is left where it is.)
    std::vector<xcb_window_t> ours;  // bottom to top
    for (const uint32_t shown : stacking) {
        const auto isThat = [shown](const QWidget *other) { return other->isVisible() && uint32_t(other->winId()) == shown; };
        if (std::any_of(own.begin(), own.end(), isThat))
            ours.push_back(shown);
    }
    if (ours.empty())
        return;
    const auto next = std::find_if(std::find(stacking.begin(), stacking.end(), ours.back()) + 1, stacking.end(),
                                   [id](uint32_t other) { return other != id; });
    if (next == stacking.end())
        return;
    ours.push_back(id);
    // Asked as a pager asks (libxcb-ewmh's source), which window managers do not weigh
    // against focus stealing.
    for (const xcb_window_t each : ours)
        xcb_ewmh_request_restack_window(ewmh, x11::kScreen, each, *next, XCB_STACK_MODE_BELOW);
    xcb_flush(ewmh->connection);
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
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh || !x11::wmSupports(ewmh, ewmh->_NET_WM_MOVERESIZE))
        return;
    xcb_connection_t *connection = ewmh->connection;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Moves asked for after the one it changed may still be on their way. It takes requests
    // in order, so asking once more for the place it chose puts the window there, where the
    // hand-over's anchor expects it.
    const uint32_t where[] = {uint32_t(placed.x()), uint32_t(placed.y())};
    xcb_configure_window(connection, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, where);
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);  // the window manager grabs it next
    xcb_ewmh_request_wm_moveresize(ewmh, x11::kScreen, id, uint32_t(pointer.x()), uint32_t(pointer.y()),
                                   XCB_EWMH_WM_MOVERESIZE_MOVE, XCB_BUTTON_INDEX_1, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL);
    xcb_flush(connection);
}

void awaitLetGo(QWidget *window, int timeoutMs)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    xcb_flush(connection);
    const auto id = static_cast<xcb_window_t>(window->winId());
    constexpr uint32_t withdrawn = 0;
    const auto letGo = [](const std::vector<uint32_t> &state) { return state.empty() || state[0] == withdrawn; };
    const QDeadlineTimer deadline(timeoutMs);
    x11::awaitPropertyUntil(id, "WM_STATE", int(deadline.remainingTime()), letGo);
    // The frame may go after the withdrawal, the window handed back at the frame's corner:
    // that place, once Qt has heard of it, is what the window set puts right.
    x11::awaitTopLevel(id, int(deadline.remainingTime()));
    x11::awaitQtHeard(id, int(deadline.remainingTime()));
}

void awaitActivation(QWidget *window, int timeoutMs)
{
    xcb_ewmh_connection_t *ewmh = x11::ewmh();
    if (!ewmh || !x11::wmSupports(ewmh, ewmh->_NET_ACTIVE_WINDOW))
        return;
    xcb_flush(ewmh->connection);  // the request, before the wait for its answer
    const auto id = static_cast<uint32_t>(window->winId());
    x11::awaitPropertyUntil(ewmh->screens[x11::kScreen]->root, "_NET_ACTIVE_WINDOW", timeoutMs,
                            [id](const std::vector<uint32_t> &active) { return !active.empty() && active[0] == id; });
}

bool refusesDragPlaces()
{
    return true;
}

// Qt's hints for a frameless window leave minimising to the window manager.
void offerMinimise(QWidget *) {}

// Qt itself sizes a window anew for the scale of the monitor it goes onto.
void followScaleChanges(QWidget *) {}

}  // namespace app
