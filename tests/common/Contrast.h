// How readable a text is where a window shows it, as WCAG measures it: the tests' own
// yardstick, apart from whatever the program decides with.
#pragma once

#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <utility>

// WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black on white).
inline double contrast(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        double sum = 0;
        for (auto [value, weight] : {std::pair(qRed(c), 0.2126), {qGreen(c), 0.7152}, {qBlue(c), 0.0722}}) {
            const double v = value / 255.0;
            sum += weight * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour counted most often; `counts` holds at least one.
inline QRgb commonest(const QHash<QRgb, int> &counts)
{
    return std::max_element(counts.keyValueBegin(), counts.keyValueEnd(),
                            [](auto a, auto b) { return a.second < b.second; })->first;
}

// The commonest colour of a part of an image: what a line of text stands on.
inline QRgb commonest(const QImage &image, const QRect &part)
{
    QHash<QRgb, int> counts;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            ++counts[image.pixel(x, y)];
    return commonest(counts);
}

// How well a text reads in its place: the contrast of its ink, its most distinct pixel,
// against its background.
inline double inkContrast(const QImage &image, const QRect &place)
{
    const QRgb background = commonest(image, place);
    double best = 1;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            best = std::max(best, contrast(image.pixel(x, y), background));
    return best;
}
