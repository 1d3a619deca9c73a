// The application icon and the help window's two pictures, rendered from our own SVG drawings.
#include "Artwork.h"
#include "Pixels.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

// Premultiplied, as Qt paints: a straight-alpha target would send every pixel through Qt's
// conversion back, whose rounding depends on the processor.
QImage renderSvg(const QString &relative, QSize size)
{
    QSvgRenderer svg(sourcePath(relative));
    if (!svg.isValid())
        qFatal("artgen: cannot read %s", qPrintable(sourcePath(relative)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    return image;
}

// A 256-colour icon keeps only a one-bit mask; the drawing is tuned for that cut, so it is made
// here, where the picture is looked at, and not left to the writer.
QImage withHardMask(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) >= 128 ? (pixel | 0xff000000u) : 0u;
        }
    }
    return image;
}

QImage icon(const QString &relative, int size)
{
    return straightAlpha(renderSvg(relative, {size, size}));
}

} // namespace

std::vector<Art> helpArt()
{
    return {
        {"icon/zelvika.ico", ArtFormat::Ico8, {withHardMask(icon("icon/zelvika.svg", 32))}},
        {"help/chart.ico", ArtFormat::IcoSet,
         {icon("help/chart.svg", 48), icon("help/chart.svg", 32), icon("help/chart.svg", 16)}},
        {"help/portrait.jpg", ArtFormat::Jpeg,
         {onBlack(renderSvg("help/portrait.svg", {84, 200}))}},
    };
}
