#include "Skin.h"
#include "Art.h"
#include "Picture.h"

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {
// The kept pixels as one rectangle per run in each row: built straight from the scan lines,
// it skips the mask bitmap and the bitmap-to-region pass the window would otherwise make.
QRegion keptRegion(const QImage &skin)
{
    QList<QRect> runs;
    const auto isKept = [](QRgb pixel) { return pixel != kSkinKey; };
    for (int y = 0; y < skin.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(skin.constScanLine(y));
        const QRgb *const end = row + skin.width();
        for (const QRgb *kept = std::find_if(row, end, isKept); kept != end;) {
            const QRgb *cut = std::find(kept, end, kSkinKey);
            runs.append(QRect(int(kept - row), y, int(cut - kept), 1));
            kept = std::find_if(cut, end, isKept);
        }
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}
}  // namespace

void applySkinShape(QWidget *window, Picture *skin)
{
    skin->setSkin();
    // Made once: both skinned windows share it, and the skin never changes.
    static const QRegion shape = keptRegion(art(QStringLiteral("skin/skin.bmp")).toImage().convertToFormat(QImage::Format_RGB32));
    window->setMask(shape);
}

}  // namespace ui
