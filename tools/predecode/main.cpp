// Writes a stored picture again as the program reads pictures fastest, in place and without an
// image plug-in: an uncompressed, bottom-up 24-bit bitmap. The main window's pictures that are
// stored in another form get such a twin at build time, so its first paint loads no plug-in
// and no decoder library. The skin gets a 32-bit top-down twin, rows as the screen holds them,
// which the program draws straight from its executable's pages instead of from a decoded copy.
// The pixels are the ones Qt's reader gives for the stored file.
//   zelvika-predecode 24|32 INPUT OUTPUT
#include "Writers.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>

namespace {
bool fullyOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        if (std::any_of(row, row + argb.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QByteArray bits = argc == 4 ? QByteArray(argv[1]) : QByteArray();
    if (bits != "24" && bits != "32") {
        std::fprintf(stderr, "usage: zelvika-predecode 24|32 INPUT OUTPUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[2]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "zelvika-predecode: %s: %s\n", argv[2], qPrintable(reader.errorString()));
        return 1;
    }
    // A twin has no alpha: a see-through picture must stay as it is stored.
    if (!fullyOpaque(image)) {
        std::fprintf(stderr, "zelvika-predecode: %s has see-through pixels\n", argv[2]);
        return 1;
    }
    const QString twin = QString::fromLocal8Bit(argv[3]);
    const ArtFormat format = bits == "32" ? ArtFormat::Bmp32 : ArtFormat::Bmp24;
    const QByteArray bytes = encodeArt({twin, format, {image.convertToFormat(QImage::Format_RGB32)}});
    QFile out(twin);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "zelvika-predecode: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
