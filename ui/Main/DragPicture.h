#pragma once

#include "Picture.h"

#include <QList>
#include <QPoint>

// Where the last press on the picture was, and whether the window follows the pointer.
struct DragState {
    int anchorX = 0;
    int anchorY = 0;
    int dragging = 0;
};

// What a drag makes of a place its window got without asking for it.
enum class UnaskedPlace {
    // The window manager refused the place asked for (X11: metacity keeps a window that moves
    // itself on the screen): the rest of the drag is the window manager's.
    HandOver,
    // The window system moved the window of its own accord (Windows, onto a monitor of
    // another scale, resizing it as it goes): the drag goes on following the pointer.
    KeepFollowing,
};

// The main window's background picture: pressing on it and moving the pointer drags the
// window, so that the pressed point of the picture stays under the pointer.
class DragPicture : public ui::Picture
{
    Q_OBJECT
public:
    DragPicture(QWidget *parent, const QString &file);

    void setUnaskedPlace(UnaskedPlace answer) { m_unasked = answer; }

signals:
    // A press on the picture has begun a drag: where only the compositor moves windows, it
    // takes the rest of it.
    void dragStarted();
    // The window manager put the window at `placed`, elsewhere than the drag asked (metacity
    // keeps a window that moves itself on the screen): the rest of the drag is the window
    // manager's, with the pointer at `pointer`, so that the pressed point still follows it.
    void handOverRequested(QPoint placed, QPoint pointer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPoint placeUnder(QPointF pointer) const;
    void moveWindow(QPoint to);
    void windowPlaced(QPoint at);

    DragState m_drag;
    UnaskedPlace m_unasked = UnaskedPlace::HandOver;
    QList<QPoint> m_asked;  // places asked for in this drag that the window has not yet reported
};
