#include "KeptAbove.h"

#include "X11.h"

#include <QWidget>

void setKeptAbove(QWidget *window, bool above)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection || !window->isVisible())
        return;
    // The window manager owns the state of a mapped window: ask it, as EWMH prescribes.
    constexpr uint32_t add = 1, remove = 0, fromApplication = 1;
    x11::askWindowManager(connection, static_cast<xcb_window_t>(window->winId()),
                          x11::atom(connection, "_NET_WM_STATE"),
                          {above ? add : remove, x11::atom(connection, "_NET_WM_STATE_ABOVE"), 0,
                           fromApplication, 0});
}
