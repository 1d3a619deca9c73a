// The requests of Desktop.h that only a Wayland compositor's own surfaces need (namespace
// wayland); on X11 they ask nothing.
#include "Desktop.h"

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
