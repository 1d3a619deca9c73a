#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// Where a window of `window` size goes when centred on `area`: each half truncated toward
// zero, and a left or top that comes out before `start` (the primary screen's top-left
// corner) set to that. Nothing else limits it, so a window larger than the area still
// reaches past its right or bottom edge.
QPoint centredOn(const QRect &area, const QSize &window, QPoint start);

// The monitor rule: a window lying on another monitor than the active window's moves onto
// that monitor, keeping its offset from its monitor's corner and staying inside the target.
QPoint onMonitor(const QRect &window, const QRect &windowMonitor, const QRect &targetMonitor);

}  // namespace app
