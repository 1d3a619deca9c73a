#include "Picture.h"
#include "Skin.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace ui {

Picture::Picture(QWidget *parent, const QPixmap &pixmap) : QWidget(parent), m_pixmap(pixmap)
{
    setAttribute(Qt::WA_OpaquePaintEvent, !pixmap.hasAlphaChannel());
    resize(pixmap.deviceIndependentSize().toSize());
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Only a scaled display resizes the picture; there it is smoothed rather than blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(0, 0, m_pixmap);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_leftPressed)
        return;
    m_leftPressed = false;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

QPixmap art(const QString &file)
{
    // QPixmapCache lives and dies with the application, unlike a static of our own.
    const QString key = QStringLiteral(":/art/") + file;
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = withoutKeyFringe(QPixmap(key));
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace ui
