#include "Picture.h"
#include "Skin.h"

#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>

namespace ui {

namespace {
QString resource(const QString &file) { return QStringLiteral(":/art/") + file; }
}  // namespace

Picture::Picture(QWidget *parent, const QString &file, int iconSide)
    : QWidget(parent), m_file(file), m_iconSide(iconSide)
{
    // The header alone tells the size and whether there is transparency to draw over.
    const QImageReader header(resource(file));
    const QPixelFormat format = QImage::toPixelFormat(header.imageFormat());
    const bool opaque = header.imageFormat() != QImage::Format_Invalid
        && format.alphaUsage() == QPixelFormat::IgnoresAlpha && iconSide == 0;
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    resize(iconSide > 0 ? QSize(iconSide, iconSide) : header.size());
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool scaled = !qFuzzyCompare(painter.device()->devicePixelRatio(), 1.0);
    if (m_pixmap.isNull() || scaled != m_scaled) {
        m_pixmap = art(m_file, scaled, m_iconSide);
        m_scaled = scaled;
    }
    // Only a scaled display resizes the picture; there it is smoothed rather than blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_pixmap);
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

QPixmap art(const QString &file, bool forScaling, int iconSide)
{
    // QPixmapCache lives and dies with the application, unlike a static of our own.
    const QString key = resource(file) + QLatin1Char('#') + QString::number(iconSide)
        + (forScaling ? QStringLiteral("#scaled") : QString());
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = iconSide > 0 ? QIcon(resource(file)).pixmap(iconSide) : QPixmap(resource(file));
        if (forScaling)
            pixmap = withoutKeyFringe(pixmap);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace ui
