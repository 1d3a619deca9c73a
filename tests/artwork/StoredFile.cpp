#include "StoredFile.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>

namespace {

// Through at(): GCC cannot tell these reads from reads of an empty array's one byte.
int u16(const QByteArray &b, int at) { return quint8(b.at(at)) | quint8(b.at(at + 1)) << 8; }
quint32 u32(const QByteArray &b, int at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }
int rowBytes(int bits, int width) { return (bits * width + 31) / 32 * 4; }

// Bits per pixel as the file's headers state them; -1 where the encoding is not the agreed one.
QList<int> bmpDepths(const QByteArray &b)
{
    const int bits = u16(b, 28);
    const quint32 compression = u32(b, 30);
    if (bits == 24 && compression == 0 && u32(b, 10) == 54)
        return {24};
    // Top-down (a negative height), rows from byte 60, as a screen image holds them.
    if (bits == 32 && compression == 0 && u32(b, 10) == 60 && qint32(u32(b, 22)) < 0)
        return {32};
    const bool is555 = compression == 3 && u32(b, 54) == 0x7C00 && u32(b, 58) == 0x03E0 && u32(b, 62) == 0x001F;
    return {bits == 16 && is555 ? 16 : -1};
}

// Baseline: the first frame header is SOF0, with three 8-bit components.
QList<int> jpegDepths(const QByteArray &b)
{
    for (int at = 2; at + 10 < b.size();) {
        const auto marker = quint8(b[at + 1]);
        if (quint8(b[at]) != 0xFF)
            break;
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {marker == 0xC0 && b[at + 4] == 8 ? 8 * b[at + 9] : -1};
        at += 2 + (quint8(b.at(at + 2)) << 8 | quint8(b.at(at + 3)));
    }
    return {-1};
}

// Bits per pixel as the image header states them: the bit depth times the channels of the
// colour type (0 for the types PNG does not have).
QList<int> pngDepths(const QByteArray &b)
{
    constexpr int channels[] = {1, 0, 3, 1, 2, 0, 4};
    const int colourType = quint8(b.at(25));
    if (b.mid(12, 4) != "IHDR" || colourType > 6 || b.at(28) != 0)
        return {-1};
    return {quint8(b.at(24)) * channels[colourType]};
}

// Each entry's image must be a BMP of exactly its header, palette, colour rows and mask.
QList<int> icoDepths(const QByteArray &b)
{
    QList<int> depths;
    for (int i = 0; i < u16(b, 4); ++i) {
        const int entry = 6 + 16 * i;
        const int w = quint8(b[entry]) ? quint8(b[entry]) : 256;
        const int h = quint8(b[entry + 1]) ? quint8(b[entry + 1]) : 256;
        const int bits = u16(b, entry + 6);
        const int palette = bits == 8 ? 1024 : 0;
        const quint32 expected = quint32(40 + palette + (rowBytes(bits, w) + rowBytes(1, w)) * h);
        const bool whole = u32(b, entry + 8) == expected && u32(b, entry + 12) + expected <= quint32(b.size());
        depths << (whole ? bits : -1);
    }
    return depths;
}

} // namespace

QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

std::vector<QImage> readImages(const QString &path, QByteArray *format)
{
    QImageReader reader(path);
    if (format)
        *format = reader.format();
    std::vector<QImage> images;
    for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
        reader.jumpToImage(i);
        images.push_back(reader.read());
    }
    return images;
}

QList<int> headerDepths(const QByteArray &format, const QByteArray &bytes)
{
    if (bytes.size() < 70)
        return {};
    if (format == "bmp")
        return bmpDepths(bytes);
    if (format == "jpeg")
        return jpegDepths(bytes);
    if (format == "png")
        return pngDepths(bytes);
    return icoDepths(bytes);
}

