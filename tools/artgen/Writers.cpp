/*
 * Turns a drawn picture into the finished bytes of a BMP, ICO, JPEG or PNG file. encodeArt checks
 * the images, picks an encoder by format and checks the length of the result. BMP and ICO bytes
 * are built by hand through LeBytes, with the pixels encoded before the headers because the
 * headers state their size. JPEG and PNG go through Qt's image writer, from a plain copy of the
 * picture.
 */
#include "Writers.h"

#include "Palette.h"

#include <QBuffer>
#include <QImageWriter>
#include <stdexcept>

namespace {

// Little-endian field writer for the BMP and ICO headers.
class LeBytes {
public:
    // Only a reference is kept, so the array must outlive the writer. Every write appends, which
    // lets short-lived writers take turns on one array, as the pixel callbacks do.
    explicit LeBytes(QByteArray &out) : m_out(out) {}
    LeBytes &u8(int v) { m_out.append(char(v & 0xFF)); return *this; }
    // Bits above the low sixteen are dropped by the masks in u8, so callers need not mask first.
    LeBytes &u16(int v) { return u8(v).u8(v >> 8); }
    LeBytes &u32(quint32 v) { return u16(int(v & 0xFFFF)).u16(int(v >> 16)); }
    LeBytes &raw(const QByteArray &bytes) { m_out.append(bytes); return *this; }

private:
    QByteArray &m_out;
};

// Rounds up to a multiple of four: 15 gives 16, and 16 stays 16.
int paddedRow(int bytes) { return (bytes + 3) & ~3; }

// BITMAPINFOHEADER; icons store twice the height (colour rows plus mask rows).
void infoHeader(LeBytes &out, QSize size, int heightFactor, int bits, int compression, int imageBytes)
{
    // A negative height wraps to its two's complement here, which is how bmp32 passes its top-down
    // mark.
    out.u32(40).u32(quint32(size.width())).u32(quint32(size.height() * heightFactor));
    out.u16(1).u16(bits).u32(quint32(compression)).u32(quint32(imageBytes));
    out.u32(3780).u32(3780);  // 96 dots per inch
    out.u32(0).u32(0);
}

void fileHeader(LeBytes &out, int fileBytes, int pixelOffset)
{
    out.u8('B').u8('M').u32(quint32(fileBytes)).u32(0).u32(quint32(pixelOffset));
}

// Bottom-up rows, each padded with zeros to a multiple of four bytes.
template <typename PixelFn>
QByteArray bottomUpRows(QSize size, int bytesPerRow, PixelFn appendPixel)
{
    // bytesPerRow must be what appendPixel adds over one full row, since the padding is worked out
    // from it. A 24-bit row 5 pixels wide holds 15 bytes and gets one zero.
    QByteArray rows;
    for (int y = size.height() - 1; y >= 0; --y) {
        const qsizetype start = rows.size();
        for (int x = 0; x < size.width(); ++x)
            appendPixel(rows, x, y);
        rows.append(QByteArray(paddedRow(bytesPerRow) - (rows.size() - start), '\0'));
    }
    return rows;
}

QByteArray bmp24(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QByteArray pixels = bottomUpRows(image.size(), image.width() * 3, [&](QByteArray &out, int x, int y) {
        const QRgb c = image.pixel(x, y);
        LeBytes(out).u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c));
    });
    QByteArray bytes;
    LeBytes out(bytes);
    // 54 is the 14-byte file header plus the 40-byte info header; the pixels follow at once, as
    // 24-bit colour has no palette.
    fileHeader(out, 54 + int(pixels.size()), 54);
    infoHeader(out, image.size(), 1, 24, 0, int(pixels.size()));
    out.raw(pixels);
    return bytes;
}

QByteArray bmp32(const QImage &source)
{
    // 14 and 40 bytes of headers plus the six zero bytes written before the pixels, which puts the
    // pixel data on a multiple of four. The two must change together.
    constexpr int Offset = 60;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QByteArray pixels;
    LeBytes rows(pixels);
    // Rows are written in reading order, to match the negative height below, and need no padding
    // at four bytes a pixel. Each pixel comes out as blue, green, red, then 0xFF.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows.u32(0xFF000000 | image.pixel(x, y));
    }
    QByteArray bytes;
    LeBytes out(bytes);
    fileHeader(out, Offset + int(pixels.size()), Offset);
    // A negative height says the rows run from the top.
    infoHeader(out, QSize(image.width(), -image.height()), 1, 32, 0, int(pixels.size()));
    out.u16(0).u16(0).u16(0).raw(pixels);
    return bytes;
}

// Rounds each channel to five bits rather than truncating, so dark bronze keeps its hue.
int to555(QRgb c)
{
    // Adding 127 before dividing by 255 rounds to nearest: 5 gives 282 / 255 = 1, where dropping
    // the low three bits would give 0. 255 gives 31, so the result always fits five bits.
    const auto five = [](int v) { return (v * 31 + 127) / 255; };
    return five(qRed(c)) << 10 | five(qGreen(c)) << 5 | five(qBlue(c));
}

QByteArray bmp555(const QImage &source)
{
    constexpr int BiBitfields = 3;
    // File header, info header, then the three 32-bit channel masks that the bitfields mode calls
    // for.
    constexpr int Offset = 14 + 40 + 12;
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const QByteArray pixels = bottomUpRows(image.size(), image.width() * 2, [&](QByteArray &out, int x, int y) {
        LeBytes(out).u16(to555(image.pixel(x, y)));
    });
    QByteArray bytes;
    LeBytes out(bytes);
    fileHeader(out, Offset + int(pixels.size()), Offset);
    infoHeader(out, image.size(), 1, 16, BiBitfields, int(pixels.size()));
    // The red, green and blue masks must match the shifts in to555.
    out.u32(0x7C00).u32(0x03E0).u32(0x001F).raw(pixels);
    return bytes;
}

QByteArray viaQt(const QImage &image, const char *format, int quality)
{
    // Optimised Huffman tables keep JPEGs baseline (not progressive) and make them smaller;
    // Qt's PNG writer has no such option.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // For PNG the caller passes -1, which leaves Qt its default setting.
    writer.setQuality(quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(image))
        throw std::runtime_error(qPrintable("cannot encode: " + writer.errorString()));
    return bytes;
}

// A fresh copy carries no text chunks and a fixed resolution, whatever the drawing code left on it.
QImage plainCopy(const QImage &source, QImage::Format format)
{
    const QImage converted = source.convertToFormat(format);
    // Both images share size and format, but the row copy also relies on the new rows being at
    // least as long as the converted ones.
    QImage copy(converted.size(), format);
    for (int y = 0; y < copy.height(); ++y)
        std::copy_n(converted.constScanLine(y), converted.bytesPerLine(), copy.scanLine(y));
    copy.setDotsPerMeterX(3780);
    copy.setDotsPerMeterY(3780);
    return copy;
}

// Pads to an exact size with a comment segment right after the start-of-image marker.
QByteArray padJpeg(const QByteArray &jpeg, int exactBytes, const QString &file)
{
    const qsizetype missing = exactBytes - jpeg.size();
    if (missing == 0)
        return jpeg;
    // The segment needs at least four bytes, two of marker and two of length. The length counts
    // itself but not the marker, hence the upper limit of 0xFFFF + 2. A JPEG already too long
    // gives a negative number and is refused here too.
    if (missing < 4 || missing > 0xFFFF + 2)
        throw std::runtime_error(qPrintable(QStringLiteral("%1: encoded JPEG is %2 bytes, cannot pad to %3")
                                                .arg(file).arg(jpeg.size()).arg(exactBytes)));
    QByteArray segment;
    // With 10 bytes missing, the length field says 8 and six spaces follow.
    LeBytes(segment).u8(0xFF).u8(0xFE).u8(int(missing - 2) >> 8).u8(int(missing - 2));
    segment.append(QByteArray(missing - 4, ' '));
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray jpeg(const Art &art)
{
    constexpr int Quality = 92;
    const QByteArray bytes = viaQt(plainCopy(art.images.front(), QImage::Format_RGB888), "jpg", Quality);
    return art.exactBytes > 0 ? padJpeg(bytes, art.exactBytes, art.file) : bytes;
}

// The AND mask: one bit per pixel, set where the icon is transparent.
QByteArray andMask(const QImage &image)
{
    // A width of 20 needs 3 bytes of bits, padded to 4.
    const int rowBytes = paddedRow((image.width() + 7) / 8);
    QByteArray mask;
    // Runs bottom-up like the colour rows, so both describe the same pixel. The leftmost pixel is
    // the highest bit: x = 10 sets 0x20 in byte 1. Alpha 128 and above counts as opaque.
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) < 128)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        mask.append(row);
    }
    return mask;
}

QByteArray icoImage8(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const IndexedImage indexed = reduceTo256(image);
    QByteArray bytes;
    LeBytes out(bytes);
    const QByteArray pixels = bottomUpRows(image.size(), image.width(), [&](QByteArray &row, int x, int y) {
        row.append(char(indexed.indices[y * image.width() + x]));
    });
    const QByteArray mask = andMask(image);
    // The doubled height covers the colour rows and the mask, and so does the byte count.
    infoHeader(out, image.size(), 2, 8, 0, int(pixels.size() + mask.size()));
    // All 256 entries are written, black past the end of the palette, because a colour count of
    // zero in the header means a full table. A shorter one would make readers take pixels for
    // colours.
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(indexed.palette.size()) ? indexed.palette[i] : 0;
        out.u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(0);
    }
    out.raw(pixels).raw(mask);
    return bytes;
}

QByteArray icoImage32(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray bytes;
    LeBytes out(bytes);
    // Four bytes a pixel need no padding. The alpha is kept in full here, while the mask below
    // carries only its on-or-off form.
    const QByteArray pixels = bottomUpRows(image.size(), image.width() * 4, [&](QByteArray &row, int x, int y) {
        const QRgb c = image.pixel(x, y);
        LeBytes(row).u8(qBlue(c)).u8(qGreen(c)).u8(qRed(c)).u8(qAlpha(c));
    });
    const QByteArray mask = andMask(image);
    infoHeader(out, image.size(), 2, 32, 0, int(pixels.size() + mask.size()));
    out.raw(pixels).raw(mask);
    return bytes;
}

// One icon picture: data holds its info header, palette if it has one, pixels and mask, without a
// BMP file header.
struct IconEntry {
    QSize size;
    int bits;
    QByteArray data;
};

QByteArray ico(const std::vector<IconEntry> &entries)
{
    QByteArray bytes;
    LeBytes out(bytes);
    out.u16(0).u16(1).u16(int(entries.size()));
    // Picture data starts after the 6-byte header and 16 bytes per entry. With two entries the
    // first lies at 38; if it is 1000 bytes long, the second lies at 1038.
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const IconEntry &e : entries) {
        // A side of 256 becomes 0, which the icon format reads as 256. Sides must not exceed that.
        out.u8(e.size.width() & 0xFF).u8(e.size.height() & 0xFF).u8(0).u8(0);
        out.u16(1).u16(e.bits).u32(quint32(e.data.size())).u32(offset);
        offset += quint32(e.data.size());
    }
    // The data must follow in the order of the directory, as the offsets were summed that way.
    for (const IconEntry &e : entries)
        out.raw(e.data);
    return bytes;
}

QByteArray ico8(const Art &art)
{
    std::vector<IconEntry> entries;
    for (const QImage &image : art.images)
        entries.push_back({image.size(), 8, icoImage8(image)});
    return ico(entries);
}

QByteArray icoSet(const Art &art)
{
    std::vector<IconEntry> entries;
    // Each size goes in twice, first with a palette and then with full colour and alpha.
    for (const QImage &image : art.images) {
        entries.push_back({image.size(), 8, icoImage8(image)});
        entries.push_back({image.size(), 32, icoImage32(image)});
    }
    return ico(entries);
}

} // namespace

QByteArray encodeArt(const Art &art)
{
    // The encoders below take the first image unasked, so an empty list has to stop here.
    if (art.images.empty())
        throw std::runtime_error(qPrintable(art.file + ": no image"));
    // Any other format would reach the file through Qt's conversions, whose rounding depends
    // on the processor; drawShrunk and straightAlpha make these two exactly.
    for (const QImage &image : art.images)
        if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
            throw std::runtime_error(qPrintable(art.file + ": not drawn as RGB32 or straight ARGB32"));
    QByteArray bytes;
    // Only the two icon formats use every image; the others write the first.
    switch (art.format) {
    case ArtFormat::Bmp24: bytes = bmp24(art.images.front()); break;
    case ArtFormat::Bmp32: bytes = bmp32(art.images.front()); break;
    case ArtFormat::Bmp555: bytes = bmp555(art.images.front()); break;
    case ArtFormat::Jpeg: bytes = jpeg(art); break;
    case ArtFormat::Ico8: bytes = ico8(art); break;
    case ArtFormat::IcoSet: bytes = icoSet(art); break;
    case ArtFormat::Png: bytes = viaQt(plainCopy(art.images.front(), QImage::Format_ARGB32), "png", -1); break;
    }
    // Only JPEGs are padded to the required size, so any other format has to come out at that
    // length by itself. A size of zero or less asks for no check.
    if (art.exactBytes > 0 && bytes.size() != art.exactBytes)
        throw std::runtime_error(qPrintable(QStringLiteral("%1: %2 bytes written, %3 required")
                                                .arg(art.file).arg(bytes.size()).arg(art.exactBytes)));
    return bytes;
}
