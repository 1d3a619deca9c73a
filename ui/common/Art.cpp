#include "Art.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ui {

namespace {
QString resource(const QString &file) { return QStringLiteral(":/art/") + file; }

quint32 u16be(const uchar *p) { return quint32(p[0]) << 8 | p[1]; }
quint32 u16le(const uchar *p) { return quint32(p[1]) << 8 | p[0]; }
qint32 i32le(const uchar *p) { return qint32(quint32(p[0]) | p[1] << 8 | p[2] << 16 | quint32(p[3]) << 24); }

// The stored bytes, when they are stored as they are (pictures are kept uncompressed).
QByteArrayView storedBytes(const QResource &stored)
{
    if (!stored.isValid() || stored.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(stored.data(), stored.size());
}

bool isBitmap(QByteArrayView b) { return b.size() >= 54 && b[0] == 'B' && b[1] == 'M'; }
bool isJpeg(QByteArrayView b) { return b.size() >= 4 && uchar(b[0]) == 0xFF && uchar(b[1]) == 0xD8; }

// One row of a 24-bit bitmap (blue, green, red) as opaque pixels. The skin alone is a quarter
// of a million pixels, read before the first paint: four at a time, from three words.
void bgrToRgb32(const uchar *in, QRgb *out, int width)
{
    constexpr quint32 kOpaque = 0xff000000;
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12, out += 4) {
        const auto w0 = qFromLittleEndian<quint32>(in), w1 = qFromLittleEndian<quint32>(in + 4),
                   w2 = qFromLittleEndian<quint32>(in + 8);
        out[0] = kOpaque | (w0 & 0xffffff);
        out[1] = kOpaque | w0 >> 24 | (w1 & 0xffff) << 8;
        out[2] = kOpaque | w1 >> 16 | (w2 & 0xff) << 16;
        out[3] = kOpaque | w2 >> 8;
    }
    for (; x < width; ++x, in += 3)
        *out++ = qRgb(in[2], in[1], in[0]);
}

// An uncompressed, bottom-up 24-bit bitmap's pixels, read in place; null for any other file.
// Most of the program's pictures are such bitmaps, and an image reader's general path
// (a plugin lookup, row-by-row reads) costs several times as much for them.
QImage plainBitmap(QByteArrayView b)
{
    if (!isBitmap(b))
        return {};
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    const qint32 offset = i32le(p + 10), width = i32le(p + 18), height = i32le(p + 22);
    const qint64 rowBytes = (qint64(width) * 3 + 3) / 4 * 4;
    if (u16le(p + 28) != 24 || i32le(p + 30) != 0 || width <= 0 || height <= 0 || offset < 54
        || offset + rowBytes * height > b.size())
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const uchar *in = p + offset + rowBytes * (height - 1 - y);  // stored bottom row first
        bgrToRgb32(in, reinterpret_cast<QRgb *>(image.scanLine(y)), width);
    }
    return image;
}

// An uncompressed, top-down 32-bit bitmap whose rows are a screen image's (blue, green, red,
// 255) on a word boundary, drawn from where it is stored without a copy; null for any other.
// The skin is embedded so: its decoded copy would double the memory it takes.
QImage screenBitmap(QByteArrayView b)
{
    if (!isBitmap(b))
        return {};
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    const qint32 offset = i32le(p + 10), width = i32le(p + 18), height = -i32le(p + 22);
    if (u16le(p + 28) != 32 || i32le(p + 30) != 0 || width <= 0 || height <= 0 || offset < 54
        || offset + qint64(width) * 4 * height > b.size() || quintptr(p + offset) % alignof(QRgb) != 0)
        return {};
    return QImage(p + offset, width, height, qsizetype(width) * 4, QImage::Format_RGB32);
}

QPixmap decode(const QString &file, int iconSide)
{
    if (iconSide > 0)
        return QIcon(resource(file)).pixmap(iconSide);
    const QByteArrayView stored = storedBytes(QResource(resource(file)));
    if (QImage inPlace = screenBitmap(stored); !inPlace.isNull())
        return QPixmap::fromImage(std::move(inPlace));
    QImage image = plainBitmap(stored);
    if (image.isNull())  // the 24-bit twin of a picture the main window shows at once
        image = plainBitmap(storedBytes(QResource(QStringLiteral(":/art-24bit/") + file)));
    if (image.isNull()) {
        // Read as the name's suffix says: guessing from the contents loads every image plugin.
        QImageReader reader(resource(file), file.section(QLatin1Char('.'), -1).toLatin1());
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    }
    return QPixmap::fromImage(std::move(image));
}
std::optional<QRgb> keptNeighbour(const QImage &image, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at(x + dx, y + dy);
            if (image.rect().contains(at) && image.pixel(at) != kSkinKey)
                return image.pixel(at);
        }
    }
    return std::nullopt;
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
            if (in[x] != kSkinKey)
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

QPixmap withKeyTransparent(const QPixmap &picture)
{
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::replace(row, row + image.width(), kSkinKey, QRgb(0));
    }
    QPixmap result = QPixmap::fromImage(std::move(image));
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}
}  // namespace

QPixmap art(const QString &file, KeyPixels key, int iconSide)
{
    // QPixmapCache lives and dies with the application, unlike a static of our own.
    const QString cacheKey = resource(file) + QLatin1Char('#') + QString::number(iconSide) + QLatin1Char('#')
        + QString::number(int(key));
    QPixmap pixmap;
    if (!QPixmapCache::find(cacheKey, &pixmap)) {
        switch (key) {
        case KeyPixels::Stored: pixmap = decode(file, iconSide); break;
        case KeyPixels::Bled: pixmap = withoutKeyFringe(art(file, KeyPixels::Stored, iconSide)); break;
        case KeyPixels::Transparent: pixmap = withKeyTransparent(art(file, KeyPixels::Stored, iconSide)); break;
        }
        QPixmapCache::insert(cacheKey, pixmap);
    }
    return pixmap;
}

// Every picture of the three windows is sized at start, and an image reader costs a plugin
// lookup each time; the header holds the size.
QSize artSize(const QString &file)
{
    const QResource stored(resource(file));
    const QByteArrayView b = storedBytes(stored);
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    if (isBitmap(b))
        return QSize(i32le(p + 18), std::abs(i32le(p + 22)));
    for (qsizetype at = 2; isJpeg(b) && at + 9 < b.size() && p[at] == 0xFF;) {
        const uchar marker = p[at + 1];
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return QSize(int(u16be(p + at + 7)), int(u16be(p + at + 5)));
        at += 2 + qsizetype(u16be(p + at + 2));
    }
    return QImageReader(resource(file)).size();
}

bool artIsOpaque(const QString &file)
{
    const QResource stored(resource(file));
    const QByteArrayView b = storedBytes(stored);
    if (isJpeg(b))
        return true;
    if (!isBitmap(b))
        return false;
    const auto *p = reinterpret_cast<const uchar *>(b.data());
    constexpr qint32 kBitfields = 3, kAlphaBitfields = 6;
    const qint32 headerSize = i32le(p + 14), compression = i32le(p + 30);
    // Only a bitmap header of 56 bytes or more carries an alpha mask, after the colour masks.
    const bool masked = compression == kBitfields || compression == kAlphaBitfields;
    const bool alphaMask = masked && headerSize >= 56 && b.size() >= 70 && i32le(p + 66) != 0;
    // A 32-bit bitmap without masks keeps no alpha in its fourth byte.
    const int bits = u16le(p + 28);
    return (bits <= 24 || (bits == 32 && compression == 0)) && !alphaMask;
}

}  // namespace ui
