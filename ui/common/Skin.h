#pragma once

class QWidget;

namespace ui {

// Cuts the skin's aqua pixels (red 0, green 255, blue 255) out of a frameless window:
// they are not drawn and presses there go to whatever lies beneath. Where the window
// system has no shaped windows the window simply stays a full rectangle. The shape is
// made once and shared by both skinned windows.
void applySkinShape(QWidget *window);

}  // namespace ui
