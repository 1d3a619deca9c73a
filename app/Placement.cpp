/*
 * Computes window positions purely from the rectangles passed in, for centring and for changing
 * monitors.
 */
#include "Placement.h"

#include <algorithm>

namespace app {

QPoint centredOn(const QRect &area, const QSize &window, QPoint start)
{
    const int left = area.x() + (area.width() - window.width()) / 2;
    const int top = area.y() + (area.height() - window.height()) / 2;
    return {std::max(left, start.x()), std::max(top, start.y())};
}

QPoint onMonitor(const QRect &window, const QRect &windowMonitor, const QRect &targetMonitor)
{
    if (windowMonitor == targetMonitor)
        return window.topLeft();
    const QPoint offset = window.topLeft() - windowMonitor.topLeft();
    // QRect's right() is left + width - 1, hence the + 1: a monitor spanning 1920 to 3839 and a
    // window 800 wide give 3040. The outer max keeps clamp's bounds in order for oversized
    // windows.
    const int maxLeft = std::max(targetMonitor.left(), targetMonitor.right() + 1 - window.width());
    const int maxTop = std::max(targetMonitor.top(), targetMonitor.bottom() + 1 - window.height());
    return {std::clamp(targetMonitor.left() + offset.x(), targetMonitor.left(), maxLeft),
            std::clamp(targetMonitor.top() + offset.y(), targetMonitor.top(), maxTop)};
}

}  // namespace app
