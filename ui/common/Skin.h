#pragma once

class QWidget;

namespace ui {

class Picture;

// Cuts the skin's aqua pixels (red 0, green 255, blue 255) out of a frameless window whose
// background is the picture `skin`: they are not drawn and presses there go to whatever lies
// beneath. Where the window system has no shaped windows the window simply stays a full
// rectangle; where the shape only limits presses (Wayland), a see-through window has the
// skin draw them transparent instead. The shape is made once and shared by both skinned
// windows, and stays exact through every change of the window's screen or scale.
void applySkinShape(QWidget *window, Picture *skin);

}  // namespace ui
