// The requests of Desktop.h that only a Wayland compositor's own surfaces need (namespace
// wayland); on X11 they ask nothing.
#include "Desktop.h"

#include "TitleBar.h"
#include "Wayland.h"

#include <QWidget>
#include <QWindow>

namespace app {

void attachToMainWindow(QWidget *window, QWidget *main)
{
    if (!wayland::native())
        return;
    window->winId();  // the native window, with its QWindow
    main->winId();
    window->windowHandle()->setTransientParent(main->windowHandle());
}

bool embedInMainWindow(QWidget *window, QWidget *main)
{
    if (!wayland::native())
        return false;
    // A window of its own goes where the compositor puts it (mutter beside the main window,
    // KWin a pixel off) and gets a taskbar entry: a part of the main window's surface goes
    // wherever that goes, above what the main window shows.
    window->setParent(main, Qt::Widget);
    window->move(0, 0);
    // Its title, which names it for the window system no longer, names it for screen readers.
    window->setAccessibleName(window->windowTitle());
    return true;
}

void drawTitleBarWhereNoneIs(QWidget *window)
{
    // Qt draws no frames at all there (leaveFramesToTheCompositor), unless the user asked it to.
    if (wayland::native() && qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0
        && !wayland::compositorDrawsFrames())
        ui::addTitleBar(window);
}

void letCompositorMove(QWidget *window)
{
    if (wayland::native() && window->windowHandle())
        window->windowHandle()->startSystemMove();
}

void showCutOutThrough(QWidget *window)
{
    // A compositor takes a window's shape only as where it takes presses: the skin draws the
    // cut-out transparent instead, which a see-through window lets through.
    if (wayland::native())
        window->setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace app
