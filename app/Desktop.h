#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>

class QWidget;

namespace app {

// Asks the window manager to give `window` no taskbar or pager entry of its own, so the
// program shows up once, under its main window. Call before the window is first shown.
void keepOffTaskbar(QWidget *window);

// Keeps `window` above `under` however either comes to the front (a taskbar click, Alt+Tab,
// a click, the window manager's own raise) and while another application is active: the
// window system's own tie, as the program's windows cannot catch every raise. On X11 ICCCM's
// transient-for hint, which Qt removes from an ordinary window each time it shows it; on
// Windows the owner, which Windows takes when it shows the window. Call before `window` is
// shown and again once it is, and whenever `under` changes.
void keepOver(QWidget *window, QWidget *under);

// Each request below has one implementation per window system, which the build picks: X11's
// (with those that only Wayland needs apart, on the wayland helpers) and Windows'.

// Asks the window manager for the frame it will put around `window` once it is mapped, so
// that a framed window can be placed by its outer size; the answer comes as a property of
// the window, which `frameExtents` reads. Ask once the native window may be made, well
// before the first showing: window managers answer within milliseconds.
void askFrameExtents(QWidget *window);

// The frame asked for, waiting at most `timeoutMs` for an answer still on its way. Empty
// where unknown: a window manager that does not answer costs no more than that wait.
QMargins frameExtents(QWidget *window, int timeoutMs);

// Puts a shown window into, or takes it out of, the window manager's layer above all
// ordinary windows. It changes the mapped window in place: toggling Qt's stays-on-top flag instead makes Qt re-create the native window when
// it is next shown, losing the states set on it just before (such as no taskbar entry).
// A hidden window is left alone: ask again once it is shown. Leaving the layer, the window
// goes just above the front-most shown window of `own` (the program's ordinary windows),
// under whatever covers those.
void setKeptAbove(QWidget *window, bool above, const QList<QWidget *> &own);

// Tells the window manager, in the Motif hints most of them read, that the window may be
// moved and closed and nothing else: a title bar with the icon, the title and a close box,
// no minimise or maximise button, no resize handles. Qt's own hints offer resizing too,
// which a window of fixed size has no use for. Call once the native window exists, after
// Qt has written its hints.
void askForCloseBoxOnly(QWidget *window);

// Hands the move of `window`, which the window manager has just put at `placed` against
// the program's request, to the window manager for the rest of the user's drag, with the
// pointer at `pointer` (_NET_WM_MOVERESIZE). On Windows the program moves itself anywhere.
// Not Qt's QWindow::startSystemMove(): that anchors the move at Qt's last pointer event,
// which came after the refused move, and the window would end off the pressed point by as
// much as the window manager refused.
void handMoveToWindowManager(QWidget *window, QPoint placed, QPoint pointer);

// Where only the compositor places windows (Wayland), hands it the move of `window` that a
// press on the window's picture has just begun (QWindow::startSystemMove), for as long as the
// button is held. Elsewhere the program moves the window itself and this asks nothing.
void letCompositorMove(QWidget *window);

// Whether a place the window system gives the dragged main window unasked is a refusal of the
// place asked for, the rest of the drag then being the window manager's (handMoveToWindowManager):
// so on X11. Windows refuses no place, but moves a window onto a monitor of another scale
// itself, and the drag goes on from there.
bool refusesDragPlaces();

// Keeps Qt's idea of where the frameless `window` lies, and how large, true after the window
// system has moved and resized it for a change of scale. Windows does so itself when the scale
// of the window's monitor changes (in Settings, docking a laptop, a remote session), and Qt
// 6.4 does not read a frameless window's new place and size back: until it next moved, the
// window would be reckoned with at its old ones, and a drag would start from there. X11 moves
// and resizes no window of its own accord. Call once, before the window is first shown.
void followScaleChanges(QWidget *window);

// Where the compositor alone places and stacks windows (Wayland), makes `window` a child of
// the program's main window: kept above it, with no taskbar entry of its own. Elsewhere the
// program does that itself (keepOffTaskbar, keepOver, setKeptAbove) and asks nothing here.
// Call before the window is first shown.
void attachToMainWindow(QWidget *window, QWidget *main);

// Where the compositor alone places windows (Wayland), makes `window`, which has the main
// window's size and lies over it whole, a part of the main window instead of a window of its
// own: whatever the compositor does with windows, it can neither put it elsewhere nor give it
// a taskbar entry. Says whether it did; elsewhere it stays a window of its own, which the
// program keeps over the main window (keepOver). Call before the window is first shown.
bool embedInMainWindow(QWidget *window, QWidget *main);

// Where nothing else draws the title bar of the framed `window` (a Wayland compositor that
// leaves frames to its clients, as mutter and weston do), gives it one of the program's own:
// the icon, the title and a close box. Qt 6.4's own title bar there draws minimise and maximise
// whatever the window's flags say, and its maximise moves a window of fixed size. Call before
// the window is first shown.
void drawTitleBarWhereNoneIs(QWidget *window);

// Where a window's shape only limits where it takes presses (Wayland), makes the skinned
// `window` see-through, so that the skin's cut-out pixels, drawn transparent there, show what
// lies beneath. Elsewhere the shape cuts them out. Call before the window is first shown.
void showCutOutThrough(QWidget *window);

// Waits at most `timeoutMs` until the window manager has let go of a hidden window (ICCCM's
// withdrawal): X11 window managers hand it back to the root at their frame's corner, and a
// busy one does so well after the program hid it. Once it returns, Qt knows where the window
// manager left the window. Windows holds no hidden window.
void awaitLetGo(QWidget *window, int timeoutMs);

// Waits at most `timeoutMs` until the window manager has made `window` the active window, as
// the program asked it to: one that finds the active window hidden before then passes the
// activation on by its own rule (xfwm4 at times to the main window, others to another
// application). Windows activates a window of the active program at once.
void awaitActivation(QWidget *window, int timeoutMs);

// Lets the taskbar minimise the frameless main window and show its window menu. Call before
// the window is first shown. Windows minimises only a window with a minimise box, and has a
// window menu (the taskbar entry's, Alt+Space) only for one with a system menu; neither needs
// a frame. X11 window managers minimise it through Qt's own hints for a frameless window.
void offerMinimise(QWidget *window);

}  // namespace app
