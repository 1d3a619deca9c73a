// The crystals: hexagonal prisms alone or in a cluster, stone blocks and cubes, thin splinters.
#include "IngredientPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ingredient {

namespace {

// One hexagonal prism seen from the side: three long faces and a pointed termination.
void prismAt(QPainter &p, QPointF base, double angleDeg, double len, double width, double tipFrac,
             const QColor &c, unsigned features)
{
    // n is d turned a quarter circle, so across-face offsets follow the crystal at any angle: for
    // a crystal pointing up, d is (0, -1) and n is (1, 0), to the right.
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0);
    const QPointF n(-d.y(), d.x());
    // Fractions of the width where the three faces meet. They are uneven (0.3, 0.44 and 0.26 of
    // the width) and must ascend, since face f spans offsets[f] to offsets[f + 1].
    const double offsets[4] = {-0.5, -0.2, 0.24, 0.5};
    const double faceSide[3] = {-0.85, 0.0, 0.85};
    // The termination is cut out of the length, not added to it: with len 20 and tipFrac 0.3 the
    // faces stop at 14 and the tip sits at 20.
    const QPointF shoulder = base + d * (len * (1 - tipFrac));
    const QPointF tip = base + d * len;
    const bool twoTips = features & DoubleTip;
    // The second point does go beyond the length, behind the base: len 26 and tipFrac 0.3 put the
    // heel 6.24 further back. Without DoubleTip it equals the base and is not drawn.
    const QPointF heel = base - d * (twoTips ? len * tipFrac * 0.8 : 0.0);
    const int alpha = (features & Translucent) ? 215 : 255;
    QPainterPath whole;
    for (int f = 0; f < 3; ++f) {
        const QPointF a = n * (offsets[f] * width), b = n * (offsets[f + 1] * width);
        const QPointF side = n * faceSide[f];
        const QVector3D normal(float(side.x()), float(side.y()), faceSide[f] == 0 ? 1.0f : 0.55f);
        // The termination slopes towards the tip, so its normal leans along d. The lower point
        // leans the other way, which gives the two ends different shades on the same face.
        const QVector3D tipNormal = normal + QVector3D(float(d.x()), float(d.y()), 0) * 0.9f;
        QPolygonF body({base + a, base + b, shoulder + b, shoulder + a});
        QPolygonF point({shoulder + a, shoulder + b, tip});
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(faceColour(c, normal, false), alpha));
        p.drawPolygon(body);
        p.setBrush(withAlpha(faceColour(c, tipNormal, false), alpha));
        p.drawPolygon(point);
        whole.addPolygon(body);
        whole.addPolygon(point);
        if (twoTips) {
            const QVector3D heelNormal = normal - QVector3D(float(d.x()), float(d.y()), 0) * 0.9f;
            QPolygonF end({base + a, base + b, heel});
            p.setBrush(withAlpha(faceColour(c, heelNormal, false), alpha));
            p.drawPolygon(end);
            whole.addPolygon(end);
        }
    }
    // The long edges catch the light; the outline keeps the crystal apart from its neighbours.
    p.setPen(QPen(withAlpha(lit(c, 1.0), 170), 0.28));
    // Just the two inner edges; the outer ones belong to the outline.
    for (int f = 1; f < 3; ++f) {
        const QPointF e = n * (offsets[f] * width);
        p.drawLine(base + e, shoulder + e);
        p.drawLine(shoulder + e, tip);
    }
    // Merging the face polygons first leaves one silhouette, so the outline does not run along the
    // seams between faces.
    outline(p, whole.simplified(), c, 0.5);
    // A faint line at 0.05 of the width, inside the middle face (-0.2 to 0.24), hints at an edge
    // seen through the crystal.
    if (features & Translucent) {
        p.setPen(QPen(withAlpha(lit(c, 1.0), 70), 0.25));
        p.drawLine(base + n * (0.05 * width), shoulder + n * (0.05 * width));
    }
}

// A thin splinter split along its ridge into a lit and a shaded half.
void shardAt(QPainter &p, QPointF centre, double angleDeg, double len, double width, Rng &rng,
             const QColor &c, unsigned features)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0), n(-d.y(), d.x());
    const QPointF tip = centre + d * (len * 0.5), butt = centre - d * (len * 0.5);
    // The widest points of the two sides slide separately, the left one mostly towards the butt
    // and the right one towards the tip, so the splinter looks broken and not like a regular
    // lozenge.
    const QPointF left = centre + d * (len * rng.range(-0.2, 0.05)) - n * (width * 0.5);
    const QPointF right = centre + d * (len * rng.range(-0.05, 0.2)) + n * (width * 0.5);
    // The ridge end strays at most 0.15 of the width, which keeps it between the butt corners at
    // -0.22 and 0.25; beyond them the two halves would fold over each other.
    const QPointF ridgeTop = tip, ridgeEnd = butt + n * (width * rng.range(-0.15, 0.15));
    const QPointF buttL = butt - n * (width * 0.22), buttR = butt + n * (width * 0.25);
    QPolygonF halfA({ridgeTop, left, buttL, ridgeEnd});
    QPolygonF halfB({ridgeTop, right, buttR, ridgeEnd});
    const int alpha = (features & Translucent) ? 205 : 255;
    auto normalOf = [&](const QPointF &side) {
        return QVector3D(float(side.x()), float(side.y()), 0.75f);
    };
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(faceColour(c, normalOf(-n), false), alpha));
    p.drawPolygon(halfA);
    p.setBrush(withAlpha(faceColour(c, normalOf(n), false), alpha));
    p.drawPolygon(halfB);
    p.setPen(QPen(withAlpha(lit(c, 1.0), 200), 0.3));
    p.drawLine(ridgeTop, ridgeEnd);
    QPainterPath all;
    all.addPolygon(halfA);
    all.addPolygon(halfB);
    outline(p, all.simplified(), c, 0.45);
}

} // namespace

// A single prism crystal across the picture.
void prism(QPainter &p, const Look &k)
{
    const double len = 26 * k.size;
    // stretch is length over width and must not be 0: size 1 and stretch 4 give a crystal 26 long
    // and 6.5 wide.
    const double width = len / k.stretch;
    const QPointF mid(16, 16);
    const QPointF base = mid - fromPolar({0, 0}, k.angle, len * 0.5);
    // count serves here as the point's share of the length in tenths: 3 makes the last 30% a
    // termination. From 0 to 10 the shoulder stays between base and tip.
    const double tipFrac = k.count / 10.0;
    prismAt(p, base, k.angle, len, width, tipFrac, k.main, k.features);
    shine(p, base + fromPolar({0, 0}, k.angle, len * 0.55)
                 + fromPolar({0, 0}, k.angle - 90, width * 0.2), 0.8, 2.5, 160);
}

// A cluster of prisms fanning out of a dark rock base.
void cluster(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF root(16, 27);
    struct Shard { double angle, len, width; };
    std::vector<Shard> shards;
    for (int i = 0; i < k.count; ++i) {
        // Position in the fan from 0 to 1; a lone crystal takes the middle, which also avoids
        // dividing 0 by 0.
        const double t = k.count == 1 ? 0.5 : double(i) / (k.count - 1);
        // With five crystals the angles before jitter are -137.5, -113.75, -90, -66.25 and -42.5,
        // a fan of 95 degrees about straight up.
        const double angle = -90 + (t - 0.5) * 95 + rng.range(-6, 6);
        // 1 in the middle of the fan, 0 at its ends. At size 1 lengths run from 13 to 24 (give or
        // take 2) and widths from 5 to 7.
        const double centre = 1 - std::abs(t - 0.5) * 2;
        shards.push_back({angle, (13 + 11 * centre + rng.range(-2, 2)) * k.size,
                          (5 + 2 * centre) * k.size});
    }
    // Outer crystals first, so the tall middle ones stand in front.
    std::vector<size_t> order(shards.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return shards[a].len < shards[b].len; });
    for (size_t i : order) {
        const Shard &s = shards[i];
        // Each foot starts 2.5 out along its own direction and shifts sideways, so the crystals do
        // not all spring from one point. The shifts are drawn in sorted order, so changed lengths
        // can hand them to different crystals.
        const QPointF base = root + fromPolar({0, 0}, s.angle, 2.5) + QPointF(rng.range(-2, 2), 0);
        prismAt(p, base, s.angle, s.len, s.width, 0.3, k.main, k.features);
    }
    // Drawn last, so the rock lies over the crystals' feet.
    Dome stone;
    stone.outer = ring(rng, root + QPointF(0, 1.5), 10.5, 3.6, 9, 0, 0.15);
    stone.top = root + QPointF(-2, 0);
    stone.height = 3;
    stone.flatTop = false;
    drawDome(p, stone, k.accent, rng, 0.6, false, false);
}

// A box of stone or crystal seen from above-front: lit top, mid front, dark right side.
void block(QPainter &p, const Look &k)
{
    const double w = 17 * k.size, h = w * k.stretch, depth = 8 * k.size;
    const QPointF off = fromPolar({0, 0}, k.angle, depth);
    // Centres front and depth together on (16, 16), for an offset pointing up and right. At size
    // 1, stretch 1 and angle -40, off is about (6.1, -5.1), so the box runs from y 27.1 at the
    // bottom to 4.9 at the back edge.
    const QPointF fl(16 - (w + off.x()) / 2, 16 + (h - off.y()) / 2);  // front bottom left
    const QPointF fr = fl + QPointF(w, 0), tl = fl - QPointF(0, h), tr = fr - QPointF(0, h);
    // A chamfer takes this much off the top of the front face and 0.35 of the depth off the top
    // face; 0 leaves a plain box.
    const double bevel = (k.features & Chamfer) ? 3.5 * k.size : 0;
    const QPointF bv(0, bevel);
    const int alpha = (k.features & Translucent) ? 225 : 255;
    const bool metallic = k.features & Metallic;
    QPolygonF front({fl, fr, tr + bv, tl + bv});
    QPolygonF bevelFace({tl + bv, tr + bv, tr + off * 0.35, tl + off * 0.35});
    QPolygonF top = bevel > 0 ? QPolygonF({tl + off * 0.35, tr + off * 0.35, tr + off, tl + off})
                              : QPolygonF({tl, tr, tr + off, tl + off});
    QPolygonF right({fr, fr + off, tr + off, tr + bv});
    // The side needs a fifth corner where the bevel ends; a straight edge from tr + off to tr + bv
    // would cut that corner off.
    if (bevel > 0)
        right = QPolygonF({fr, fr + off, tr + off, tr + off * 0.35, tr + bv});
    p.setPen(Qt::NoPen);
    auto face = [&](const QPolygonF &poly, const QVector3D &normal) {
        const QColor fc = faceColour(k.main, normal, metallic);
        QLinearGradient g(poly.boundingRect().topLeft(), poly.boundingRect().bottomRight());
        g.setColorAt(0, withAlpha(lit(fc, metallic ? 0.75 : 0.65), alpha));
        if (metallic) {
            // A polished face mirrors a bright band across its middle.
            g.setColorAt(0.45, lit(fc, 0.45));
            g.setColorAt(0.55, lit(fc, 0.9));
            g.setColorAt(0.65, lit(fc, 0.4));
        }
        g.setColorAt(1, withAlpha(lit(fc, metallic ? 0.15 : 0.5), alpha));
        p.setBrush(g);
        p.drawPolygon(poly);
    };
    face(front, {-0.25f, 0.25f, 1.0f});
    face(top, {0.0f, -1.0f, 0.35f});
    face(right, {1.0f, 0.1f, 0.7f});
    if (bevel > 0)
        face(bevelFace, {0.3f, -0.5f, 0.8f});

    if (k.features & Translucent) {
        // The hidden back edges show faintly through the stone.
        const QPointF bl = fl + off;
        p.setPen(QPen(withAlpha(lit(k.main, 1.0), 90), 0.35));
        p.drawLine(bl, fl + off + QPointF(w, 0));
        p.drawLine(bl, tl + off);
        p.drawLine(bl, fl);
        // A soft light inside the stone, strongest near the middle of the front and gone at half
        // its width; filling the front polygon keeps it from spilling onto other faces.
        QRadialGradient g(front.boundingRect().center() + QPointF(2, 2), w * 0.5);
        g.setColorAt(0, withAlpha(lit(k.main, 0.95), 110));
        g.setColorAt(1, withAlpha(lit(k.main, 0.95), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(front);
    }
    p.setPen(QPen(withAlpha(lit(k.main, 1.0), 200), 0.35));
    p.drawLine(tl + bv, tr + bv);
    p.drawLine(tr + off * (bevel > 0 ? 0.35 : 0.0), tr + off);
    // The sparkle shrinks with small blocks and stops growing at size 2/3: a block of size 0.45
    // gets 1.8 * 0.675, about 1.2.
    if (k.features & (Translucent | Metallic))
        sparkle(p, tl + off * 0.5 + QPointF(1.5, 0.5), 1.8 * std::min(1.0, k.size * 1.5));
    QPainterPath all;
    for (const QPolygonF &poly : {front, top, right})
        all.addPolygon(poly);
    outline(p, all.simplified(), k.main);
}

// Several small cubes heaped together (pyrite).
void cubes(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    // Offsets from the picture's centre, because block() centres itself on (16, 16). The lowest
    // and largest cube comes last and so stands in front.
    const QPointF spots[3] = {{-5.5, -5}, {6, -3.5}, {0, 5}};
    const double sizes[3] = {0.5, 0.45, 0.62};
    for (int i = 0; i < 3; ++i) {
        // A copy, so that size and angle change for each cube while colour, stretch and features
        // stay shared; the caller's own angle is not used.
        Look one = k;
        one.size = sizes[i] * k.size;
        one.angle = -40 + rng.range(-12, 12);
        p.save();
        p.translate(spots[i]);
        block(p, one);
        p.restore();
    }
}

// Splinters side by side in a slight fan, each one shorter than the one to its left; Glow puts a
// halo behind them and sparkles in front.
void shards(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const double len = 27 * k.size;
    if (k.features & Glow) {
        QRadialGradient g(QPointF(16, 16), 16);
        g.setColorAt(0, withAlpha(k.accent, 190));
        g.setColorAt(0.5, withAlpha(k.accent, 80));
        g.setColorAt(1, withAlpha(k.accent, 0));
        p.fillRect(QRectF(0, 0, kSize, kSize), g);
    }
    for (int i = 0; i < k.count; ++i) {
        // Steps from the middle of the row: three splinters get -1, 0 and 1, hence centres (8,
        // 13.5), (16, 16) and (24, 18.5).
        const double spread = k.count == 1 ? 0 : (i - (k.count - 1) / 2.0);
        const QPointF centre(16 + spread * 8, 16 + spread * 2.5);
        // The length factor falls by a quarter per step: 1.125, 0.875 and 0.625 for three
        // splinters. It stays above 0 up to seven of them; an eighth would have no length. The
        // width is the same for each.
        shardAt(p, centre, k.angle + spread * 14, len * (1 - (spread + 0.5) * 0.25),
                len / k.stretch, rng, k.main, k.features);
    }
    if (k.features & Glow) {
        sparkle(p, QPointF(12.5, 10), 3.2);
        sparkle(p, QPointF(21, 21), 1.8);
    }
}

} // namespace ingredient
