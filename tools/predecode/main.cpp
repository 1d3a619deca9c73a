// Writes a stored picture again as the program reads pictures fastest, in place and without an
// image plug-in: an uncompressed, bottom-up 24-bit bitmap. The main window's pictures that are
// stored in another form get such a twin at build time, so its first paint loads no plug-in
// and no decoder library. The pixels are the ones Qt's reader gives for the stored file.
//   zelvika-predecode INPUT OUTPUT
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <cstdio>

namespace {
void put16(QByteArray &out, quint16 value)
{
    out.append(char(value & 0xff)).append(char(value >> 8));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, quint16(value & 0xffff));
    put16(out, quint16(value >> 16));
}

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

QByteArray bitmap24(const QImage &image)
{
    const qsizetype rowBytes = (qsizetype(image.width()) * 3 + 3) / 4 * 4;
    const quint32 pixelBytes = quint32(rowBytes * image.height());
    constexpr quint32 kHeaders = 14 + 40;
    QByteArray out;
    out.append("BM");
    put32(out, kHeaders + pixelBytes);
    put32(out, 0);
    put32(out, kHeaders);
    put32(out, 40);  // BITMAPINFOHEADER
    put32(out, quint32(image.width()));
    put32(out, quint32(image.height()));  // positive: bottom row first
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);  // no compression
    put32(out, pixelBytes);
    put32(out, 2835);  // 72 dpi
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out.append(char(qBlue(row[x]))).append(char(qGreen(row[x]))).append(char(qRed(row[x])));
        out.append(QByteArray(rowBytes - qsizetype(image.width()) * 3, '\0'));
    }
    return out;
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
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bitmap24(image.convertToFormat(QImage::Format_RGB32))) < 0) {
        std::fprintf(stderr, "zelvika-predecode: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
