#include "DragPicture.h"

#include <QMouseEvent>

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
    const QPoint pointer = event->globalPosition().toPoint();
    moveWindow({pointer.x() - m_drag.anchorX, window()->y()});
    moveWindow({window()->x(), pointer.y() - m_drag.anchorY});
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
