// The 54 pictures of the ingredient list window: 15 herbs, 32 stones, 5 metal ores and the two
// finishing powders. Each picture is one row of the table below: the routine that draws it
// (namespace ingredient) plus its colours and shape parameters. Everything is drawn eight times
// larger, then averaged down to 32 x 32.
#include "Artwork.h"
#include "IngredientShapes.h"
#include "Pixels.h"

#include <QPainter>
#include <vector>

namespace {

using namespace ingredient;

// Each finished pixel is the mean of 8 x 8 = 64 painted ones, so a 32 x 32 picture is painted on a
// 256 x 256 canvas. The painter is scaled by the same factor, so the routines' coordinates stay in
// units of the finished picture if this changes.
constexpr int kScale = 8;

// One row of the table. `file` is the bare name, without folder or suffix; ingredientArt() adds
// both. render() passes `look` to `draw` untouched, so a row's values reach the routine exactly as
// written.
struct Picture {
    const char *file;
    Routine draw;
    // Filled by position, so members left off the end keep the defaults in Look. Writing {} for
    // the accent is different from leaving it out: it gives a default-constructed, invalid QColor,
    // not the Qt::black of the member's initialiser.
    Look look;
};

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// Built on the first call and kept for the rest of the run, so the reference stays valid for
// callers.
const std::vector<Picture> &pictures()
{
    // After the two colours a row gives angle, size, stretch, count, seed and features. Row "09"
    // thus means -90 degrees, size 1, stretch 1, count 14, seed 9 and Speckles, while row "01"
    // stops after its accent and gets -90, 1, 1, 6, seed 1 and no features. Several of these
    // members share a type, so reordering them in Look could still compile and silently change the
    // pictures. Features are bits joined with |: Translucent | Chamfer is 4 + 128 = 132.
    static const std::vector<Picture> table = {
        // Herbs.
        {"01", bells, {rgb(70, 105, 230), rgb(60, 150, 50)}},
        {"02", rosette, {rgb(80, 170, 50), rgb(250, 215, 40), -90, 1, 1, 7}},
        {"03", sprig, {rgb(95, 175, 60), {}, -90, 1, 1, 4}},
        {"04", frond, {rgb(35, 105, 45), {}, -90, 1, 1, 11}},
        {"05", starFlowers, {rgb(215, 105, 205), rgb(70, 150, 50), -90, 1, 1, 5, 5}},
        {"06", root, {rgb(235, 130, 40)}},
        {"07", broadLeaf, {rgb(50, 155, 135), {}, -45, 1}},
        {"08", lily, {rgb(250, 215, 50), rgb(70, 150, 50)}},
        {"09", bigFlower, {rgb(240, 85, 30), rgb(70, 35, 20), -90, 1, 1, 14, 9, Speckles}},
        {"10", buds, {rgb(190, 205, 60), rgb(80, 150, 45)}},
        {"11", coral, {rgb(230, 175, 155), {}, -90, 1, 1, 2, 11}},
        {"12", bigFlower, {rgb(150, 80, 215), rgb(250, 210, 40), -90, 1, 1, 22, 12}},
        {"13", ruffled, {rgb(110, 215, 50)}},
        {"14", berries, {rgb(175, 205, 50), rgb(220, 30, 30)}},
        {"15", closedBud, {rgb(225, 40, 55), rgb(70, 160, 50)}},
        // Stones.
        {"16", rock, {rgb(222, 222, 215), rgb(140, 90, 50), -90, 1, 0.8, 9, 16, Patches}},
        {"17", pebble, {rgb(150, 195, 240), {}, 0, 0.95, 0.78, 8, 17}},
        {"18", pebble, {rgb(235, 120, 35), {}, -20, 1, 0.68, 8, 18, Groove}},
        {"19", block, {rgb(230, 175, 160), {}, -40, 1, 0.75, 0, 19, Translucent}},
        {"20", sphere, {rgb(40, 170, 140), rgb(170, 240, 160)}},
        {"21", pebble, {rgb(80, 150, 70), rgb(200, 230, 160), 30, 0.95, 0.82, 9, 21, Speckles}},
        {"22", fish, {rgb(40, 110, 245), {}, -15}},
        {"23", shards, {rgb(230, 45, 50), {}, -80, 1, 2.9, 2, 23}},
        {"24", prism, {rgb(130, 155, 195), {}, -55, 1.1, 4.6, 2, 24}},
        {"25", gem, {rgb(40, 165, 80), {}, -90, 0.95, 0.85, 8, 25}},
        {"26", prism, {rgb(40, 160, 160), {}, -75, 0.95, 2.5, 3, 26, Translucent}},
        {"27", prism, {rgb(175, 200, 240), {}, -90, 0.8, 1.0, 10, 27}},
        {"28", gem, {rgb(150, 20, 35), {}, -90, 0.9, 1, 6, 28}},
        {"29", drop, {rgb(195, 150, 230), {}, -90, 1.05, 1, 10, 29}},
        {"30", prism, {rgb(240, 200, 40), {}, -110, 0.95, 2.6, 3, 30}},
        {"31", cluster, {rgb(60, 200, 185), rgb(95, 85, 80), -90, 0.95, 1, 5, 31}},
        {"32", rock, {rgb(235, 220, 180), rgb(150, 130, 100), -90, 1, 0.85, 9, 32, Speckles}},
        {"33", nugget, {rgb(235, 185, 40), {}, 10, 0.95, 0.82, 9, 33}},
        {"34", rock, {rgb(205, 212, 220), {}, -35, 0.72, 1.8, 5, 34, Translucent}},
        {"35", block, {rgb(240, 130, 180), {}, -35, 0.9, 1.25, 0, 35, Translucent}},
        {"36", gem, {rgb(140, 120, 100), {}, 0, 1, 0.8, 7, 36}},
        {"37", cluster, {rgb(200, 110, 45), rgb(80, 65, 55), -90, 0.95, 1, 6, 37}},
        {"38", rock, {rgb(175, 225, 195), rgb(120, 160, 140), -90, 1, 0.8, 10, 38, Speckles}},
        {"39", block, {rgb(220, 222, 225), {}, -30, 0.95, 1.15, 0, 39, Translucent | Chamfer}},
        {"40", cubes, {rgb(195, 170, 90), {}, -40, 1.1, 1, 0, 40, Metallic}},
        {"41", gem, {rgb(50, 90, 235), {}, -90, 0.9, 1.15, 6, 41, DarkCore}},
        {"42", block, {rgb(190, 215, 60), {}, -50, 1, 0.7, 0, 42, Chamfer}},
        {"43", gem, {rgb(30, 160, 150), {}, -90, 1, 0.95, 8, 43, DarkCore}},
        {"44", gem, {rgb(225, 40, 190), {}, -90, 0.95, 1, 5, 44, DarkCore}},
        {"45", prism, {rgb(210, 180, 240), {}, -100, 1.1, 4.2, 2, 45, DoubleTip | Translucent}},
        {"46", rock, {rgb(130, 115, 100), rgb(40, 35, 30), -90, 1, 0.78, 9, 46, Speckles}},
        {"47", shards, {rgb(255, 175, 40), rgb(255, 120, 20), -65, 1, 2.3, 1, 47, Glow}},
        // Metal ores.
        {"metal-gold", rock, {rgb(230, 180, 40), rgb(90, 60, 20), -70, 0.95, 0.78, 10, 51, Metallic}},
        {"metal-silver", rock, {rgb(215, 215, 220), rgb(90, 90, 95), -100, 1, 0.72, 8, 52, Metallic}},
        {"metal-copper", rock, {rgb(225, 115, 50), rgb(80, 120, 90), -80, 0.95, 0.85, 11, 53, Metallic}},
        {"metal-iron", rock, {rgb(130, 150, 180), rgb(110, 60, 40), -95, 0.95, 0.75, 9, 54, Metallic}},
        {"metal-aluminium", rock, {rgb(75, 90, 120), rgb(30, 35, 45), -60, 1, 0.8, 10, 55, Metallic}},
        // The finishing powders.
        {"amilus", sack, {rgb(240, 238, 230), rgb(115, 80, 235), 0, 1, 1, 0, 61}},
        {"final", sack, {rgb(240, 238, 230), rgb(225, 35, 35), 0, 1, 1, 0, 62}},
    };
    return table;
}

// The window's colour key is aqua: keep every pixel well away from it.
void avoidKeyColour(QImage &image)
{
    // A pixel counts as too close when all three channels lie less than 40 from aqua (0, 255,
    // 255). Raising red alone to 40 takes it out of that box and leaves green and blue as drawn:
    // (10, 230, 250) becomes (40, 230, 250). The gap matters because JPEG is lossy and can shift
    // the stored values a little.
    for (int y = 0; y < image.height(); ++y) {
        // Reading the row as QRgb needs a 32-bit format; the image from drawShrunk() is
        // Format_RGB32.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) < 40 && qGreen(line[x]) > 215 && qBlue(line[x]) > 215)
                line[x] = qRgb(40, qGreen(line[x]), qBlue(line[x]));
    }
}

QImage render(const Picture &picture)
{
    // The lambda holds `picture` by reference, which is sound because drawShrunk() calls it before
    // returning. Whatever the routine leaves unpainted stays black.
    QImage small = drawShrunk({kSize, kSize}, kScale, Qt::black,
                              [&picture](QPainter &p) { picture.draw(p, picture.look); });
    // This must follow the shrinking, since averaging can create a near-aqua pixel from colours
    // that were not: equal shares of (0, 255, 200) and (0, 200, 255) give (0, 228, 228).
    avoidKeyColour(small);
    return small;
}

} // namespace

std::vector<Art> ingredientArt()
{
    std::vector<Art> out;
    // The result keeps the table's order, and row "01" becomes ingredients/01.jpg. derivedArt()
    // refers to ingredients/amilus.jpg by that full name, so renaming that row needs the same
    // change there.
    for (const Picture &picture : pictures())
        out.push_back({QStringLiteral("ingredients/%1.jpg").arg(QLatin1String(picture.file)),
                       ArtFormat::Jpeg, {render(picture)}});
    return out;
}
