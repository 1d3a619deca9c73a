#pragma once

#include <QPixmap>
#include <QWidget>

namespace ui {

// A picture at its natural size. A left press and release over it is a click.
class Picture : public QWidget
{
    Q_OBJECT
public:
    Picture(QWidget *parent, const QPixmap &pixmap);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPixmap m_pixmap;
    bool m_leftPressed = false;
};

// The picture stored under :/art/<file>, decoded once and shared by every window; for the
// skin, as it is drawn (see withoutKeyFringe), not as it is cut out.
QPixmap art(const QString &file);

}  // namespace ui
