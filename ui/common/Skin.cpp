#include "Skin.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QWidget>
#include <optional>

namespace ui {

namespace {
constexpr QRgb kKey = qRgb(0, 255, 255);

std::optional<QRgb> keptNeighbour(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (image.rect().contains(at) && image.pixel(at) != kKey)
                return image.pixel(at);
        }
    }
    return std::nullopt;
}
}  // namespace

void applySkinShape(QWidget *window)
{
    static const QString key = QStringLiteral("zelvika:skin-shape");
    QPixmap shape;
    if (!QPixmapCache::find(key, &shape)) {
        shape = QPixmap(QStringLiteral(":/art/skin/skin.bmp")).createMaskFromColor(QColor(kKey), Qt::MaskInColor);
        QPixmapCache::insert(key, shape);
    }
    window->setMask(QBitmap::fromPixmap(shape));
}

QPixmap withoutKeyFringe(const QPixmap &picture)
{
    const QImage source = picture.toImage().convertToFormat(
        picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage bled = source;
    bool changed = false;
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (in[x] != kKey)
                continue;
            if (const auto colour = keptNeighbour(source, x, y)) {
                bled.setPixel(x, y, *colour);
                changed = true;
            }
        }
    }
    if (!changed)
        return picture;
    QPixmap result = QPixmap::fromImage(bled);
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}

}  // namespace ui
