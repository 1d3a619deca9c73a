#include "DragPicture.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWindow>

DragPicture::DragPicture(QWidget *parent, const QString &file) : ui::Picture(parent, file)
{
    setMouseTracking(true);  // moves over the picture count even with no button held
}

void DragPicture::mousePressEvent(QMouseEvent *event)
{
    m_drag = {event->position().toPoint().x(), event->position().toPoint().y(), 1};
    // Wayland lets no client place its own windows: the compositor does the move there.
    if (QGuiApplication::platformName() == QLatin1String("wayland") && window()->windowHandle())
        window()->windowHandle()->startSystemMove();
}

void DragPicture::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);  // the second press of a double click re-anchors like any other
}

void DragPicture::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag.dragging != 1)
        return;
    // From the pointer's place on the screen, not by adding to the current position: the
    // window manager may apply a move after later pointer events are already queued.
    const QPoint pointer = event->globalPosition().toPoint();
    QWidget *form = window();
    form->move(pointer.x() - m_drag.anchorX, form->y());
    form->move(form->x(), pointer.y() - m_drag.anchorY);
}

void DragPicture::mouseReleaseEvent(QMouseEvent *)
{
    m_drag.dragging = 0;
}
