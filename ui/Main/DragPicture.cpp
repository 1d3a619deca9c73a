#include "DragPicture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

namespace {
// Qt's coordinates on a screen run from the screen's corner, which lies where it lies in the
// screens' own pixels, in steps of the screen's scale (QScreen::devicePixelRatio): in pixels,
// all screens share one plane, and a distance is the same on each.
QPointF inPixels(QPointF point, const QScreen *screen)
{
    const QPointF corner = screen->geometry().topLeft();
    return corner + (point - corner) * screen->devicePixelRatio();
}

QPointF fromPixels(QPointF pixel, const QScreen *screen)
{
    const QPointF corner = screen->geometry().topLeft();
    return corner + (pixel - corner) / screen->devicePixelRatio();
}
}  // namespace

DragPicture::DragPicture(QWidget *parent, const QString &file) : ui::Picture(parent, file)
{
    setMouseTracking(true);  // moves over the picture count even with no button held
    window()->installEventFilter(this);
}

bool DragPicture::eventFilter(QObject *watched, QEvent *event)
{
    // Spontaneous moves are where the window system reports the window, as opposed to the
    // ones Qt sends at once for a move asked of it.
    if (m_drag.dragging == 1 && event->type() == QEvent::Move && event->spontaneous())
        windowPlaced(static_cast<QMoveEvent *>(event)->pos());
    return ui::Picture::eventFilter(watched, event);
}

void DragPicture::mousePressEvent(QMouseEvent *event)
{
    m_drag = {event->position().toPoint().x(), event->position().toPoint().y(), 1};
    m_asked.clear();
    emit dragStarted();
}

void DragPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag.dragging != 1)
        return;
    // From the pointer's place on the screen, not by adding to the current position: the
    // window manager may apply a move after later pointer events are already queued.
    const QPoint place = placeUnder(event->globalPosition());
    moveWindow({place.x(), window()->y()});
    moveWindow({window()->x(), place.y()});
}

// Where the window's corner goes for the pressed point to lie under `pointer`. Qt puts a
// window on the screen that holds its centre, in that screen's coordinates: where the pointer
// lies on a screen of another scale, the pressed point's distance from the corner is another
// one there, and the place is found in the screens' pixels.
QPoint DragPicture::placeUnder(QPointF pointer) const
{
    const QPoint anchor(m_drag.anchorX, m_drag.anchorY);
    const QPoint plain = pointer.toPoint() - anchor;
    const QScreen *pointerScreen = QGuiApplication::screenAt(pointer.toPoint());
    const QScreen *windowScreen = QGuiApplication::screenAt(QRect(plain, window()->size()).center());
    if (!pointerScreen || !windowScreen || windowScreen->devicePixelRatio() == pointerScreen->devicePixelRatio())
        return plain;
    const QPointF pixel = inPixels(pointer, pointerScreen);
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QPoint place = fromPixels(pixel - QPointF(anchor) * screen->devicePixelRatio(), screen).toPoint();
        if (QGuiApplication::screenAt(QRect(place, window()->size()).center()) == screen)
            return place;
    }
    // Near the border no place puts the window on the screen whose scale it was found in: it
    // waits until the pointer is past that stretch.
    return window()->pos();
}

void DragPicture::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.dragging = 0;
}

void DragPicture::moveWindow(QPoint to)
{
    if (to == window()->pos())
        return;
    m_asked.append(to);
    window()->move(to);
}

// The window manager answers the moves in the order they were asked for, so a place that is
// none of those still unanswered is one it chose itself.
void DragPicture::windowPlaced(QPoint at)
{
    const qsizetype answered = m_asked.indexOf(at);
    m_asked.remove(0, answered < 0 ? m_asked.size() : answered + 1);
    // Kept following, the drag asks again from the next pointer move on.
    if (answered < 0 && m_unasked == UnaskedPlace::HandOver) {
        // Some window managers (metacity) keep a window that moves itself entirely on the
        // screen, but let the user drag it partly off.
        m_drag.dragging = 0;
        emit handOverRequested(at, at + QPoint(m_drag.anchorX, m_drag.anchorY));
    }
}
