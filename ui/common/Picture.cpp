#include "Picture.h"
#include "Art.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Picture::Picture(QWidget *parent, const QString &file, int iconSide)
    : QWidget(parent), m_file(file), m_iconSide(iconSide)
{
    resize(iconSide > 0 ? QSize(iconSide, iconSide) : artSize(file));
}

void Picture::setSkin()
{
    m_skin = true;
    // The skin covers its window, which then need not paint beneath it; where see-through
    // pixels claimed to be opaque, stale pixels would show through. The controls over the
    // skin claim nothing: opaque, they would cut the skin's paint into a region of many
    // pieces, which costs more than the pixels beneath them that they spare.
    setAttribute(Qt::WA_OpaquePaintEvent, artIsOpaque(m_file));
}

void Picture::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const bool scaled = !qFuzzyCompare(painter.device()->devicePixelRatio(), 1.0);
    const bool seeThrough = m_skin && window()->testAttribute(Qt::WA_TranslucentBackground);
    const KeyPixels key = seeThrough ? KeyPixels::Transparent : scaled ? KeyPixels::Bled : KeyPixels::Stored;
    if (m_pixmap.isNull() || key != m_key) {
        m_pixmap = art(m_file, key, m_iconSide);
        m_key = key;
    }
    if (seeThrough)  // the cut-out replaces what lies beneath, as the shape would cut it
        painter.setCompositionMode(QPainter::CompositionMode_Source);
    // Only a scaled display resizes the picture; there it is smoothed rather than blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Part by part of what is to be painted, which the controls over the picture cut into many:
    // Qt copies a picture clipped to one rectangle row by row, but one clipped to a region span
    // by span, and shares the spans of a tall one out to threads of its pool.
    for (const QRect &part : event->region()) {
        painter.setClipRect(part);
        painter.drawPixmap(rect(), m_pixmap);
    }
}

void Picture::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        break;
    default:
        QWidget::keyPressEvent(event);  // left to the window: the arrows, for one
    }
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

}  // namespace ui
