/*
 * Replaces the whole Motif hints property of a window with a fixed set of five values, or does
 * nothing without an X connection.
 */
#include "CloseBoxOnly.h"

#include "X11.h"

#include <QWidget>

void askForCloseBoxOnly(QWidget *window)
{
    xcb_connection_t *connection = x11::connection();
    if (!connection)
        return;
    // Motif's MwmHints: flags, functions, decorations, input mode, status.
    constexpr uint32_t functionsGiven = 1, decorationsGiven = 2;
    constexpr uint32_t move = 4, close = 32;
    constexpr uint32_t border = 2, title = 8, menu = 16;
    // Comes to 3, 36, 26, 0, 0.
    const std::array<uint32_t, 5> hints = {functionsGiven | decorationsGiven, move | close, border | title | menu, 0, 0};
    const xcb_atom_t motif = x11::atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif,
                        motif, 32, hints.size(), hints.data());
    // Requests wait in xcb's buffer until it is flushed.
    xcb_flush(connection);
}
