/*
 * Reduces an image to at most 256 colours and one palette index per pixel. The distinct opaque
 * colours are counted; if they fit they become the palette unchanged, otherwise a weighted median
 * cut picks starting colours and a few rounds of averaging improve them. Pixels are then matched
 * to the finished palette, with transparent ones sharing a black entry. Alpha serves just to tell
 * the two kinds of pixel apart.
 */
#include "Palette.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using Vec = std::array<double, 3>;

// One distinct colour, weighted by the number of pixels that have it.
struct Sample {
    Vec rgb;
    double weight;
};

// Green weighs most and blue least, roughly as the eye sees differences.
constexpr Vec ChannelWeight{2.0, 4.0, 3.0};

Vec toVec(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

// Rounds to the nearest whole value (127.6 gives 128) and yields an opaque colour.
QRgb toRgb(const Vec &v)
{
    const auto channel = [](double x) { return std::clamp(int(x + 0.5), 0, 255); };
    return qRgb(channel(v[0]), channel(v[1]), channel(v[2]));
}

// Squared and without a root, which is enough for comparing and summing. A difference of 10 counts
// 200 in red and 400 in green.
double distance(const Vec &a, const Vec &b)
{
    double sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += ChannelWeight[i] * (a[i] - b[i]) * (a[i] - b[i]);
    return sum;
}

// The box must not be empty, or the total weight would be zero. Three pixels at 0 and one at 100
// average to 25.
Vec mean(const std::vector<Sample> &box)
{
    Vec sum{0, 0, 0};
    double weight = 0;
    for (const Sample &s : box) {
        for (int i = 0; i < 3; ++i)
            sum[i] += s.rgb[i] * s.weight;
        weight += s.weight;
    }
    for (double &x : sum)
        x /= weight;
    return sum;
}

// A total rather than an average, so a box with many pixels outranks an equally varied one with
// few.
double error(const std::vector<Sample> &box)
{
    const Vec m = mean(box);
    double sum = 0;
    for (const Sample &s : box)
        sum += distance(s.rgb, m) * s.weight;
    return sum;
}

// Measures weighted spread around the mean, not the distance between extremes, so one stray pixel
// does not decide the axis.
int widestAxis(const std::vector<Sample> &box)
{
    const Vec m = mean(box);
    Vec spread{0, 0, 0};
    for (const Sample &s : box)
        for (int i = 0; i < 3; ++i)
            spread[i] += ChannelWeight[i] * (s.rgb[i] - m[i]) * (s.rgb[i] - m[i]) * s.weight;
    return int(std::max_element(spread.begin(), spread.end()) - spread.begin());
}

// Splits the box at the weighted median of its widest axis.
std::pair<std::vector<Sample>, std::vector<Sample>> split(std::vector<Sample> box)
{
    const int axis = widestAxis(box);
    std::stable_sort(box.begin(), box.end(), [axis](const Sample &a, const Sample &b) { return a.rgb[axis] < b.rgb[axis]; });
    double total = 0;
    for (const Sample &s : box)
        total += s.weight;
    double running = 0;
    // Needs at least two samples; the bounds then leave one or more on both sides. Weights 1, 1,
    // 1, 5 are cut into three and one, 5, 1, 1, 1 into one and three.
    size_t cut = 1;
    while (cut < box.size() - 1 && running + box[cut - 1].weight < total / 2)
        running += box[cut++ - 1].weight;
    return {std::vector<Sample>(box.begin(), box.begin() + long(cut)), std::vector<Sample>(box.begin() + long(cut), box.end())};
}

std::vector<Vec> medianCut(const std::vector<Sample> &samples, size_t colours)
{
    std::vector<std::vector<Sample>> boxes{samples};
    while (boxes.size() < colours) {
        size_t worst = 0;
        double worstError = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            // A single colour cannot be split, so -1 keeps its box from being chosen.
            const double e = boxes[i].size() > 1 ? error(boxes[i]) : -1;
            if (e > worstError) {
                worst = i;
                worstError = e;
            }
        }
        if (worstError <= 0)
            break;
        auto [low, high] = split(std::move(boxes[worst]));
        boxes[worst] = std::move(low);
        boxes.push_back(std::move(high));
    }
    std::vector<Vec> centres;
    for (const auto &box : boxes)
        centres.push_back(mean(box));
    return centres;
}

// On a tie the lowest index wins.
size_t nearest(const std::vector<Vec> &centres, const Vec &v)
{
    size_t best = 0;
    for (size_t i = 1; i < centres.size(); ++i)
        if (distance(centres[i], v) < distance(centres[best], v))
            best = i;
    return best;
}

// Each round assigns the samples to their nearest centre and moves that centre to their mean
// (k-means). A centre that attracts nothing stays put, which also avoids dividing by zero.
void refine(std::vector<Vec> &centres, const std::vector<Sample> &samples)
{
    constexpr int Rounds = 6;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<Vec> sums(centres.size(), Vec{0, 0, 0});
        std::vector<double> weights(centres.size(), 0);
        for (const Sample &s : samples) {
            const size_t c = nearest(centres, s.rgb);
            for (int i = 0; i < 3; ++i)
                sums[c][i] += s.rgb[i] * s.weight;
            weights[c] += s.weight;
        }
        for (size_t c = 0; c < centres.size(); ++c)
            if (weights[c] > 0)
                centres[c] = {sums[c][0] / weights[c], sums[c][1] / weights[c], sums[c][2] / weights[c]};
    }
}

bool opaque(QRgb c) { return qAlpha(c) >= 128; }

std::vector<QRgb> choosePalette(const QImage &image, size_t colours)
{
    // The sorted map gives the samples a fixed order, and forcing alpha to 255 merges pixels that
    // differ in alpha alone.
    std::map<QRgb, double> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb c = image.pixel(x, y); opaque(c))
                counts[c | 0xFF000000u] += 1;
    std::vector<QRgb> palette;
    if (counts.size() <= colours) {
        for (const auto &[c, n] : counts)
            palette.push_back(c);
        return palette;
    }
    std::vector<Sample> samples;
    for (const auto &[c, n] : counts)
        samples.push_back({toVec(c), n});
    std::vector<Vec> centres = medianCut(samples, colours);
    refine(centres, samples);
    for (const Vec &v : centres)
        palette.push_back(toRgb(v));
    return palette;
}

} // namespace

IndexedImage reduceTo256(const QImage &image)
{
    bool anyTransparent = false;
    for (int y = 0; y < image.height() && !anyTransparent; ++y)
        for (int x = 0; x < image.width() && !anyTransparent; ++x)
            anyTransparent = !opaque(image.pixel(x, y));

    IndexedImage out;
    // One slot is held back for black when needed, so indices never exceed 255 and fit in a byte.
    out.palette = choosePalette(image, anyTransparent ? 255 : 256);
    std::uint8_t transparentIndex = 0;
    if (anyTransparent) {
        const QRgb black = qRgb(0, 0, 0);
        // An existing black entry is reused. A wholly transparent image arrives with an empty
        // palette and gets black at index 0.
        auto blackAt = std::find(out.palette.begin(), out.palette.end(), black);
        if (blackAt == out.palette.end())
            blackAt = out.palette.insert(out.palette.end(), black);
        transparentIndex = std::uint8_t(blackAt - out.palette.begin());
    }

    // Matching uses the rounded palette including any added black, so positions here equal palette
    // indices.
    std::vector<Vec> centres;
    for (QRgb c : out.palette)
        centres.push_back(toVec(c));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            out.indices.push_back(opaque(c) ? std::uint8_t(nearest(centres, toVec(c))) : transparentIndex);
        }
    return out;
}
