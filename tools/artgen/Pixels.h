#pragma once

#include <QColor>
#include <QImage>
#include <functional>

class QPainter;

// Pixel steps in integer arithmetic of our own. Qt picks its conversion and scaling code by
// processor, and some of it (the return from premultiplied alpha, smooth scaling) rounds
// differently from one processor to another; nothing stored may pass through it.

// Each factor x factor block averaged into one pixel, every channel rounded to nearest.
// `big` is RGB32 or ARGB32_Premultiplied, its sides whole multiples of `factor`; the result
// has its format.
QImage shrink(const QImage &big, int factor);

// A `size` picture drawn `factor` times larger on an opaque `ground`, antialiased, then shrunk
// (Format_RGB32). The painter is scaled up front, so `draw` works in the small picture's units.
QImage drawShrunk(QSize size, int factor, const QColor &ground, const std::function<void(QPainter &)> &draw);

// A premultiplied picture with straight alpha (Format_ARGB32): colour * 255 / alpha,
// rounded to nearest. Fully transparent pixels become transparent black.
QImage straightAlpha(const QImage &premultiplied);

// A premultiplied picture laid on black (Format_RGB32): its colours as they stand.
QImage onBlack(const QImage &premultiplied);

// An opaque `colour` laid over the opaque `pixel` at a glyph's grey `coverage` (0-255), as
// Qt 6.4's raster engine lays text over 32-bit pixels without gamma correction: each channel
// colour * coverage / 255 plus pixel * (255 - coverage) / 255, each product rounded to nearest.
void layCoverage(QRgb &pixel, QRgb colour, int coverage);
