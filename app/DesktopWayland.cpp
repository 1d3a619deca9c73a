// The request of Desktop.h that only a Wayland compositor's own surfaces need (Wayland.h);
// on X11 it asks nothing.
#include "Desktop.h"

#include "Wayland.h"

#include <QWidget>

namespace app {

void showCutOutThrough(QWidget *window)
{
    // A compositor takes a window's shape only as where it takes presses: the skin draws the
    // cut-out transparent instead, which a see-through window lets through.
    if (wayland::native())
        window->setAttribute(Qt::WA_TranslucentBackground);
}

}  // namespace app
