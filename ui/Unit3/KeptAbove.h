#pragma once

class QWidget;

// Puts a shown window into, or takes it out of, the window manager's layer above all
// ordinary windows (X11 only; elsewhere nothing happens). It changes the mapped window in
// place: toggling Qt's stays-on-top flag instead makes Qt re-create the native window when
// it is next shown, losing the states set on it just before (such as no taskbar entry).
// A hidden window is left alone; Qt restores the layer from its flags when it is shown.
void setKeptAbove(QWidget *window, bool above);
