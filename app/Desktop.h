#pragma once

#include <QMargins>
#include <QString>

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

// Why the X11 platform chosen for this run has no display to open, or empty when it has one
// (or when another platform was chosen). Ask before the application object exists: Qt would
// abort with a core dump instead.
QString missingDisplay();

}  // namespace app
