#pragma once

#include <QImage>
#include <QRgb>
#include <cstdint>
#include <vector>

// A picture reduced to at most 256 colours; transparent pixels point at a black entry,
// as icon masks expect.
struct IndexedImage {
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices;  // row by row, top row first
};

// Median cut refined by a few k-means rounds, without dithering: small icons stay crisp,
// and the result depends on nothing but the pixels.
IndexedImage reduceTo256(const QImage &image);
