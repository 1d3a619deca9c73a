#include "Skin.h"
#include "Art.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace ui {

namespace {
// The kept pixels as one rectangle per run in each row: built straight from the scan lines,
// it skips the mask bitmap and the bitmap-to-region pass the window would otherwise make.
QRegion keptRegion(const QImage &skin)
{
    QList<QRect> runs;
    const int width = skin.width();
    for (int y = 0; y < skin.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(skin.constScanLine(y));
        for (int x = 0; x < width;) {
            const bool kept = row[x] != kSkinKey;
            int end = x + 1;
            while (end < width && (row[end] != kSkinKey) == kept)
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

}  // namespace ui
