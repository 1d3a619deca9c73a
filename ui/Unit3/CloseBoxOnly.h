#pragma once

class QWidget;

// Tells the window manager, in the Motif hints most of them read, that the window may be
// moved and closed and nothing else: a title bar with the icon, the title and a close box,
// no minimise or maximise button, no resize handles. Qt's own hints offer resizing too,
// which a window of fixed size has no use for. X11 only; call once the native window
// exists, after Qt has written its hints.
void askForCloseBoxOnly(QWidget *window);
