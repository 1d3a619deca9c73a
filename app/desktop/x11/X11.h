#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

class QWidget;

// The few X11 requests made of the window manager that Qt offers no call for; only the
// window set makes them, so the windows need no window-system library.
namespace x11 {

// The program's connection, or nullptr on another platform.
xcb_connection_t *connection();

// The EWMH atoms on the program's connection, interned once, for libxcb-ewmh's requests;
// nullptr on another platform.
xcb_ewmh_connection_t *ewmh();

// The screen the program's windows are on: the display's first, as Qt's.
constexpr int kScreen = 0;

// A name EWMH does not have (Motif's, ICCCM's), interned.
xcb_atom_t atom(xcb_connection_t *connection, const char *name);

// The 32-bit values of a window property; empty when it is not set.
std::vector<uint32_t> property(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name);

// The 32-bit values of the property `name` of `window`, waiting at most `timeoutMs` for it
// to be set; empty when it was not.
std::vector<uint32_t> awaitProperty(xcb_window_t window, const char *name, int timeoutMs);

// The same, waiting until the values (empty for none) are `wanted`; the last ones read when
// the time is up.
std::vector<uint32_t> awaitPropertyUntil(xcb_window_t window, const char *name, int timeoutMs,
                                         const std::function<bool(const std::vector<uint32_t> &)> &wanted);

// Waits at most `timeoutMs` until `window` is a child of the root window, as a window
// manager's frame leaves it; whether it is.
bool awaitTopLevel(xcb_window_t window, int timeoutMs);

// Waits at most `timeoutMs` until Qt has taken in every event that the server sent the
// program before this call; whether it has. Qt reads them in a thread of its own, so a round
// trip on its connection does not yet mean that its windows know.
bool awaitQtHeard(xcb_window_t window, int timeoutMs);

// Whether the window manager says it knows the EWMH `hint`.
bool wmSupports(xcb_ewmh_connection_t *ewmh, xcb_atom_t hint);

}  // namespace x11
