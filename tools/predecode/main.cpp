// Writes a stored picture again as the program reads pictures fastest, in place and without an
// image plug-in: an uncompressed, bottom-up 24-bit bitmap. The main window's pictures that are
// stored in another form get such a twin at build time, so its first paint loads no plug-in
// and no decoder library. The pixels are the ones Qt's reader gives for the stored file.
//   zelvika-predecode INPUT OUTPUT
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: zelvika-predecode INPUT OUTPUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "zelvika-predecode: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    // A 24-bit twin has no alpha: a see-through picture must stay as it is stored.
    if (!fullyOpaque(image)) {
        std::fprintf(stderr, "zelvika-predecode: %s has see-through pixels\n", argv[1]);
        return 1;
    }
    const QString twin = QString::fromLocal8Bit(argv[2]);
    const QByteArray bytes = encodeArt({twin, ArtFormat::Bmp24, {image.convertToFormat(QImage::Format_RGB32)}});
    QFile out(twin);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "zelvika-predecode: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
