#pragma once

#include "Art.h"

#include <QMetaMethod>
#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture from :/art/ at its natural size. It is decoded the first time it is drawn, so
// windows that start hidden cost no decoding until they are shown. A left press and
// release over it is a click; so are Enter and Space while it has the keyboard's focus,
// which only the keyboard gives it (SelectionMark).
class Picture : public QWidget
{
    Q_OBJECT
public:
    // `file` is below :/art/: a bitmap or JPEG at its natural size, or an icon file holding
    // several sizes drawn at `iconSide`.
    Picture(QWidget *parent, const QString &file, int iconSide = 0);

    // Whether a click does anything: then a screen reader offers the picture as a button.
    bool actsOnClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Picture::clicked)); }

    // The picture is its window's skin (ui::applySkinShape): it covers the window, and on a
    // see-through window it is drawn with its aqua pixels transparent, through whatever the
    // window drew beneath.
    void setSkin();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_file;
    int m_iconSide;
    QPixmap m_pixmap;        // decoded at the first paint
    KeyPixels m_key = KeyPixels::Stored;  // what m_pixmap's aqua pixels were made
    bool m_skin = false;
    bool m_leftPressed = false;
};

}  // namespace ui
