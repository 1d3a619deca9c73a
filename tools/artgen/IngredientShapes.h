#pragma once

#include <QColor>
#include <QtGlobal>

class QPainter;

// The drawing routines of the ingredient pictures. Each draws one kind of subject into a
// kSize x kSize box, in the units of the finished picture, on a painter already scaled up;
// a Look fills in its colours and shape. ingredientArt says which picture uses which.
namespace ingredient {

inline constexpr int kSize = 32;

// Routine-specific touches, combined in a picture's row.
enum Feature : unsigned {
    DarkCore = 1,     // gem: a dark heart under the table
    Glow = 2,         // a warm halo around the subject
    Translucent = 4,  // see-through faces with faint inner edges
    Metallic = 8,     // hard contrast and bright glints
    Speckles = 16,    // small dots over the surface
    Patches = 32,     // blotches of the accent colour
    Groove = 64,      // a curved furrow across a rounded stone
    Chamfer = 128,    // a bevelled edge on a block
    DoubleTip = 256,  // a crystal pointed at both ends
};

struct Look {
    QColor main;               // the subject's colour
    QColor accent = Qt::black; // second colour: flower centre, patches, leaves, powder
    double angle = -90;        // main axis in degrees (0 = right, -90 = up)
    double size = 1;           // scale around the middle of the picture
    double stretch = 1;        // height / width of an outline; length / width of a crystal
    int count = 6;             // sides, petals, crystals, shards, leaves
    quint32 seed = 1;          // fixes the jitter of the shape
    unsigned features = 0;
};

using Routine = void (*)(QPainter &, const Look &);

// The herbs, one routine per picture (bigFlower draws two of them).
void bells(QPainter &p, const Look &k);
void rosette(QPainter &p, const Look &k);
void sprig(QPainter &p, const Look &k);
void frond(QPainter &p, const Look &k);
void starFlowers(QPainter &p, const Look &k);
void root(QPainter &p, const Look &k);
void broadLeaf(QPainter &p, const Look &k);
void lily(QPainter &p, const Look &k);
void bigFlower(QPainter &p, const Look &k);
void buds(QPainter &p, const Look &k);
void coral(QPainter &p, const Look &k);
void ruffled(QPainter &p, const Look &k);
void berries(QPainter &p, const Look &k);
void closedBud(QPainter &p, const Look &k);

// Faceted and rounded stones; rock also draws the metal ores.
void gem(QPainter &p, const Look &k);
void rock(QPainter &p, const Look &k);
void nugget(QPainter &p, const Look &k);
void drop(QPainter &p, const Look &k);
void pebble(QPainter &p, const Look &k);
void sphere(QPainter &p, const Look &k);
void fish(QPainter &p, const Look &k);

// Prisms, blocks and splinters.
void prism(QPainter &p, const Look &k);
void cluster(QPainter &p, const Look &k);
void block(QPainter &p, const Look &k);
void cubes(QPainter &p, const Look &k);
void shards(QPainter &p, const Look &k);

// The finishing powders.
void sack(QPainter &p, const Look &k);

} // namespace ingredient
