#pragma once

#include <QMargins>

class QWidget;

namespace app {

// Asks the window manager to give `window` no taskbar or pager entry of its own, so the
// program shows up once, under its main window. Only X11 has a way to ask; elsewhere
// nothing happens. Call before the window is first shown.
void keepOffTaskbar(QWidget *window);

// The frame the window manager will put around `window` once it is mapped, asked for
// beforehand so a framed window can be placed by its outer size. Empty where unknown.
QMargins frameExtents(QWidget *window);

// Prefer the X11 platform (XWayland on Wayland desktops): the program places and moves its
// windows itself, which Wayland does not allow. A platform the user chose is respected.
void preferX11();

}  // namespace app
