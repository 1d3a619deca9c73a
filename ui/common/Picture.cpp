#include "Picture.h"
#include "Skin.h"

#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <cstdlib>

namespace ui {

namespace {
QString resource(const QString &file) { return QStringLiteral(":/art/") + file; }

quint32 bigEndian16(const uchar *p) { return quint32(p[0]) << 8 | p[1]; }
qint32 littleEndian32(const uchar *p) { return qint32(quint32(p[0]) | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24); }

// A bitmap's or a JPEG's size, read straight from the stored header: every picture of the
// three windows is sized at start, and an image reader costs a plugin lookup each time.
QSize naturalSize(const QString &file)
{
    const QResource stored(resource(file));
    const uchar *b = stored.data();
    const qint64 n = stored.compressionAlgorithm() == QResource::NoCompression ? stored.size() : 0;
    if (n >= 26 && b[0] == 'B' && b[1] == 'M')
        return QSize(littleEndian32(b + 18), std::abs(littleEndian32(b + 22)));
    for (qint64 at = 2; n > 4 && b[0] == 0xFF && b[1] == 0xD8 && at + 9 < n && b[at] == 0xFF;) {
        const uchar marker = b[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(int(bigEndian16(b + at + 7)), int(bigEndian16(b + at + 5)));
        at += 2 + bigEndian16(b + at + 2);
    }
    return QImageReader(resource(file)).size();
}
}  // namespace

Picture::Picture(QWidget *parent, const QString &file, int iconSide)
    : QWidget(parent), m_file(file), m_iconSide(iconSide)
{
    // Bitmaps and JPEGs cover their whole rectangle; icons may be see-through in places.
    setAttribute(Qt::WA_OpaquePaintEvent, iconSide == 0);
    resize(iconSide > 0 ? QSize(iconSide, iconSide) : naturalSize(file));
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
