/*
 * Averages, converts and blends 32-bit pixels with integer arithmetic. A drawing enters through
 * drawShrunk(), which paints it enlarged and passes the canvas to shrink(); straightAlpha() and
 * onBlack() instead give mapped() a rule to apply to each pixel. The functions that take a
 * finished image check its format first, because rows are read as raw QRgb words and another
 * layout would be misread. layCoverage() stands apart and changes a single pixel in place.
 */
#include "Pixels.h"

#include <QPainter>
#include <array>
#include <stdexcept>

namespace {

// Refuses instead of converting, since a conversion would go through Qt's own code. A null image
// has Format_Invalid and is refused too.
void require(const QImage &image, std::initializer_list<QImage::Format> formats)
{
    for (QImage::Format format : formats)
        if (image.format() == format)
            return;
    throw std::invalid_argument("artgen: unexpected image format for an exact pixel step");
}

// Every pixel of `source` through `convert`, into a new image of `format`.
template <typename Convert>
QImage mapped(const QImage &source, QImage::Format format, Convert convert)
{
    // The new image starts uninitialised; the loops write every pixel. Both formats must be 32
    // bits wide.
    QImage out(source.size(), format);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            line[x] = convert(in[x]);
    }
    return out;
}

} // namespace

QImage shrink(const QImage &big, int factor)
{
    require(big, {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied});
    // Testing factor < 1 first keeps a zero from reaching the % operations.
    if (factor < 1 || big.width() % factor != 0 || big.height() % factor != 0)
        throw std::invalid_argument("artgen: shrink factor does not divide the picture");
    const int area = factor * factor;
    QImage small(big.width() / factor, big.height() / factor, big.format());
    for (int y = 0; y < small.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(small.scanLine(y));
        for (int x = 0; x < small.width(); ++x) {
            std::array<int, 4> sum{};  // alpha, red, green, blue
            for (int dy = 0; dy < factor; ++dy) {
                const auto *in = reinterpret_cast<const QRgb *>(big.constScanLine(y * factor + dy)) + x * factor;
                for (int dx = 0; dx < factor; ++dx)
                    for (int c = 0; c < 4; ++c)
                        sum[size_t(c)] += int(in[dx] >> (24 - 8 * c)) & 0xFF;
            }
            // Rounding each channel the same way keeps premultiplied colour within its alpha.
            const auto mean = [&](int c) { return (sum[size_t(c)] + area / 2) / area; };
            // Adding half the area rounds to nearest: at factor 4 a sum of 1000 gives (1000 + 8) /
            // 16 = 63.
            out[x] = qRgba(mean(1), mean(2), mean(3), mean(0));
        }
    }
    return small;
}

QImage drawShrunk(QSize size, int factor, const QColor &ground, const std::function<void(QPainter &)> &draw)
{
    QImage big(size * factor, QImage::Format_RGB32);
    big.fill(ground);
    {
        // The inner scope ends the painter before shrink() reads the canvas.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(factor, factor);
        draw(p);
    }
    return shrink(big, factor);
}

QImage straightAlpha(const QImage &premultiplied)
{
    require(premultiplied, {QImage::Format_ARGB32_Premultiplied});
    return mapped(premultiplied, QImage::Format_ARGB32, [](QRgb p) {
        const int a = qAlpha(p);
        if (a == 0)
            return qRgba(0, 0, 0, 0);
        // Alpha 128 with a stored 64 gives (16320 + 64) / 128 = 128. A premultiplied channel never
        // exceeds its alpha, so the result stays within 255.
        const auto straight = [a](int c) { return (c * 255 + a / 2) / a; };
        return qRgba(straight(qRed(p)), straight(qGreen(p)), straight(qBlue(p)), a);
    });
}

QImage onBlack(const QImage &premultiplied)
{
    require(premultiplied, {QImage::Format_ARGB32_Premultiplied});
    return mapped(premultiplied, QImage::Format_RGB32, [](QRgb p) { return p | 0xFF000000u; });
}

void layCoverage(QRgb &pixel, QRgb colour, int coverage)
{
    if (coverage == 0)
        return;
    if (coverage == 255) {
        pixel = colour;
        return;
    }
    // x * a / 255 rounded to nearest, exactly for every 8-bit x and a.
    const auto times = [](int x, int a) {
        // For 200 at coverage 100, (20000 + 78 + 128) >> 8 = 78, where the exact quotient is
        // 78.43.
        const int t = x * a;
        return (t + (t >> 8) + 0x80) >> 8;
    };
    const auto mixed = [&](int (*channel)(QRgb)) {
        return times(channel(colour), coverage) + times(channel(pixel), 255 - coverage);
    };
    // The two products cannot total more than 255, so no clamp is needed: 200 over 50 at coverage
    // 100 gives 78 + 30 = 108.
    pixel = qRgb(mixed(qRed), mixed(qGreen), mixed(qBlue));
}
