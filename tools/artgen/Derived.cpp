// The pictures written again in another form, from the bytes of the ones drawn.
#include "Artwork.h"
#include "Pixels.h"

#include <QBuffer>
#include <QImageReader>
#include <algorithm>
#include <stdexcept>

namespace {
bool fullyOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

// The pixels Qt's reader gives for `bytes`, read as the name's suffix says. Every step is
// integer arithmetic, the same bits on every processor: the bitmap and icon readers' own, and
// libjpeg-turbo's with the accurate integer IDCT that Qt's reader asks for at its default
// quality, whose processor-specific paths give the bits of its plain C code.
QImage decoded(const QString &file, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, file.section(QLatin1Char('.'), -1).toLatin1());
    const QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(qPrintable(file + ": Qt cannot read it: " + reader.errorString()));
    // Qt's own return from premultiplied alpha (icons are read so) rounds by processor.
    return image.format() == QImage::Format_ARGB32_Premultiplied ? straightAlpha(image) : image;
}
}  // namespace

std::vector<Derived> derivedArt()
{
    return {
        // What the main window shows at its first paint and is stored in another form: read in
        // place, its twins load no image plug-in and no decoder library before that paint.
        {"skin/help.jpg", ArtFormat::Bmp24},
        {"skin/close.bmp", ArtFormat::Bmp24},
        {"ingredients/amilus.jpg", ArtFormat::Bmp24},
        // The skin as a screen image holds it, drawn from the executable's pages: the program
        // keeps no decoded copy beside them.
        {"skin/skin.bmp", ArtFormat::Bmp32},
        // The icon theme's 32 px application icon: it reads no icon files.
        {"icon/zelvika.ico", ArtFormat::Png},
    };
}

QString derivedFile(const Derived &derived)
{
    switch (derived.format) {
    case ArtFormat::Bmp24: return "derived/bmp24/" + derived.from + ".bmp";
    case ArtFormat::Bmp32: return "derived/bmp32/" + derived.from + ".bmp";
    case ArtFormat::Png: return "derived/png/" + derived.from + ".png";
    default: throw std::runtime_error(qPrintable(derived.from + ": no derived form of that format"));
    }
}

Art deriveArt(const Derived &derived, const QByteArray &written)
{
    const QImage image = decoded(derived.from, written);
    // A bitmap twin has no alpha: a see-through picture must stay as it is stored.
    if (derived.format != ArtFormat::Png && !fullyOpaque(image))
        throw std::runtime_error(qPrintable(derived.from + " has see-through pixels"));
    return {derivedFile(derived), derived.format, {image}};
}
