#include "Skin.h"
#include "Art.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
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

// The kept pixels as one rectangle per run in each row: built straight from the scan lines,
// it skips the mask bitmap and the bitmap-to-region pass the window would otherwise make.
QRegion keptRegion(const QImage &skin)
{
    QList<QRect> runs;
    const int width = skin.width();
    for (int y = 0; y < skin.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(skin.constScanLine(y));
        for (int x = 0; x < width;) {
            const bool kept = row[x] != kKey;
            int end = x + 1;
            while (end < width && (row[end] != kKey) == kept)
                ++end;
            if (kept)
                runs.append(QRect(x, y, end - x, 1));
            x = end;
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}
}  // namespace

void applySkinShape(QWidget *window)
{
    // Made once: both skinned windows share it, and the skin never changes.
    static const QRegion shape = keptRegion(art(QStringLiteral("skin/skin.bmp")).toImage().convertToFormat(QImage::Format_RGB32));
    window->setMask(shape);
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
