// The herbs, one routine per picture (numbered as in the table), built from leaves, petals and stems.
#include "IngredientPaint.h"

#include "ExactMath.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace ingredient {

namespace {

// A leaf or petal from `base` along `angleDeg`; `ruffle` waves its edge.
QPainterPath leafPath(QPointF base, double angleDeg, double len, double width, double ruffle = 0,
                      double roundness = 0.8)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0), n(-d.y(), d.x());
    std::vector<QPointF> left, right;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        // The sine is 0 at both ends and peaks where t to the power of roundness is 0.5: at t 0.42
        // for roundness 0.8, at 0.28 for 0.55. A lower roundness thus moves the widest part
        // towards the base and draws out the tip.
        double half = width * 0.5 * exact::pow(exact::sin(exact::Pi * exact::pow(t, roundness)), 0.9);
        // Three and a half waves along the leaf, the same on both edges; a ruffle of 0.18 swings
        // the width by up to 18% either way.
        half *= 1 + ruffle * exact::sin(t * exact::Pi * 7);
        left.push_back(base + d * (len * t) - n * half);
        right.push_back(base + d * (len * t) + n * half);
    }
    QPainterPath path(left.front());
    for (size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
    // Back along the other edge, so the points run once round the leaf. The index is unsigned, so
    // it is tested before it is lowered and the loop still reaches 0.
    for (size_t i = right.size(); i-- > 0;)
        path.lineTo(right[i]);
    path.closeSubpath();
    return path;
}

// A leaf folded along its midrib: the half facing the light is brighter.
void leaf(QPainter &p, QPointF base, double angleDeg, double len, double width, const QColor &c,
          double ruffle = 0, bool veins = false)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0), n(-d.y(), d.x());
    const QPainterPath shape = leafPath(base, angleDeg, len, width, ruffle);
    // The light comes from the upper left. On a leaf pointing up, -n points left and that half is
    // lit; on one pointing down, -n points right and the half is in shade.
    const bool leftLit = QPointF::dotProduct(-n, QPointF(-1, -1)) > 0;
    QPainterPath leftHalf;
    // A box on the -n side of the midrib, longer than the leaf and far wider, so that intersecting
    // it with the shape cuts along the midrib and nowhere else.
    leftHalf.addPolygon(QPolygonF({base - n * width * 2, base + d * len * 1.2 - n * width * 2,
                                   base + d * len * 1.2, base}));
    QLinearGradient g(base, base + d * len);
    g.setColorAt(0, lit(c, 0.4));
    g.setColorAt(1, lit(c, 0.62));
    // The whole leaf takes a middle tone first; the half painted over it then differs from the
    // rest, which keeps this tone.
    p.fillPath(shape, g);
    QLinearGradient g2(base, base + d * len);
    g2.setColorAt(0, lit(c, leftLit ? 0.7 : 0.25));
    g2.setColorAt(0.7, lit(c, leftLit ? 0.85 : 0.32));
    g2.setColorAt(1, lit(c, leftLit ? 0.6 : 0.3));
    p.fillPath(shape.intersected(leftHalf), g2);
    if (veins) {
        // The vein strokes reach out to half the full width, past the edge where the leaf narrows,
        // so they are clipped. The clip is dropped again before the outline, which would otherwise
        // lose its outer half.
        p.save();
        p.setClipPath(shape);
        p.setPen(QPen(lit(c, 0.25), 0.35));
        for (int i = 1; i < 5; ++i) {
            const QPointF on = base + d * (len * i / 5.5);
            p.drawLine(on, on + d * (len * 0.16) + n * width * 0.5);
            p.drawLine(on, on + d * (len * 0.16) - n * width * 0.5);
        }
        p.restore();
    }
    p.setPen(QPen(lit(c, leftLit ? 0.95 : 0.15), 0.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, base + d * (len * 0.92));
    outline(p, shape, c, 0.5);
}

// Three strokes of one path make a round stalk: a dark one 0.6 wider that leaves a rim of 0.3 on
// each side, the body, and a thin highlight shifted up and left towards the light.
void stem(QPainter &p, const QPainterPath &path, const QColor &c, double width)
{
    p.strokePath(path, QPen(lit(c, 0.1), width + 0.6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(path, QPen(lit(c, 0.5), width, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(path.translated(-width * 0.2, -width * 0.2),
                 QPen(lit(c, 0.85), width * 0.35, Qt::SolidLine, Qt::RoundCap));
}

// A glossy sphere for berries, knobs and flower hearts; the highlight sits up and left of the
// centre and scales with the radius.
void ball(QPainter &p, QPointF centre, double r, const QColor &c)
{
    QPainterPath path;
    path.addEllipse(centre, r, r);
    roundBody(p, path, c, 1.0);
    shine(p, centre + QPointF(-r * 0.35, -r * 0.4), r * 0.35, r * 0.3, 230);
}

// A flower seen from above: `count` petals round a glossy heart.
void flowerHead(QPainter &p, QPointF centre, const Look &k, double petalLen, double petalWidth,
                double centreR, double rotDeg, const QColor &heart, double roundness = 0.8,
                QColor petalColour = {})
{
    // An invalid colour, the default, means the petals take the main colour; bigFlower() passes
    // its own for the back ring.
    if (!petalColour.isValid())
        petalColour = k.main;
    for (int i = 0; i < k.count; ++i) {
        const double a = rotDeg + 360.0 * i / k.count;
        const QPainterPath petal = leafPath(centre, a, petalLen, petalWidth, 0, roundness);
        const QPointF dir = fromPolar({0, 0}, a, 1);
        // Petals are shaded by where they point: about 0.85 up and left towards the light, 0.5
        // across it and 0.15 down and right.
        const double l = 0.5 + 0.35 * QPointF::dotProduct(dir, unit(QPointF(-1, -1)));
        QLinearGradient g(centre, centre + dir * petalLen);
        g.setColorAt(0, lit(petalColour, l - 0.25));
        g.setColorAt(0.6, lit(petalColour, l + 0.1));
        g.setColorAt(1, lit(petalColour, l));
        p.fillPath(petal, g);
        outline(p, petal, petalColour, 0.4);
    }
    // The heart goes on last to cover the point where the petals meet. A radius of 0 leaves it
    // out, so that another ring can follow.
    if (centreR > 0)
        ball(p, centre, centreR, heart);
}

// A tapering limb along a curve, its width wobbling a little like a real root.
QPainterPath taper(const QPainterPath &line, double from, double to, Rng &rng)
{
    std::vector<QPointF> left, right;
    const int steps = 14;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF at = line.pointAtPercent(t);
        const QPointF d = directionAt(line, t), n(-d.y(), d.x());
        // The width runs evenly from `from` to `to`, off by up to 10% at each of the 15 stations.
        // Both edges share the draw, so the limb swells and narrows about its line without
        // bending.
        const double half = (from + (to - from) * t) * 0.5 * (1 + rng.range(-0.1, 0.1));
        left.push_back(at - n * half);
        right.push_back(at + n * half);
    }
    // The left edge reversed, then the right edge forward, give one ring of 30 points round the
    // limb; joined in the same direction, the edges would cross.
    right.insert(right.begin(), left.rbegin(), left.rend());
    return smoothPath(right);
}

// 11: a coral-like crown of thick branches, each ending in a knob.
void branch(QPainter &p, QPointF from, double angle, double len, double width, int depth, Rng &rng,
            const QColor &c, std::vector<QPointF> &tips)
{
    const QPointF to = fromPolar(from, angle, len);
    QPainterPath seg(from);
    // The middle of the segment bends by up to 15 degrees, while its end stays exactly at `angle`,
    // where the next segments attach.
    seg.quadTo(fromPolar(from, angle + rng.range(-15, 15), len * 0.6), to);
    stem(p, seg, c, width);
    // Only the last level records its ends, so a call with depth n adds 2 to the power of n tips:
    // depth 2 draws 7 segments and 4 tips. The depth must start at 0 or more, as nothing else ends
    // the recursion.
    if (depth == 0) {
        tips.push_back(to);
        return;
    }
    const double spread = rng.range(24, 38);
    // Each level is shorter and thinner: a limb 9.5 long is followed by ones of 7.4 and 5.8. The
    // two arms share one spread and so fork evenly about the parent's direction.
    branch(p, to, angle - spread, len * 0.78, width * 0.72, depth - 1, rng, c, tips);
    branch(p, to, angle + spread, len * 0.78, width * 0.72, depth - 1, rng, c, tips);
}

// 14: star-shaped leaves with a bunch of red berries.
void starLeaf(QPainter &p, QPointF c, double r, double rot, const QColor &col)
{
    // Five leaves a fifth of a turn apart, each from the common centre, make the points of the
    // star.
    for (int i = 0; i < 5; ++i)
        leaf(p, c, rot + 72 * i, r, r * 0.48, col);
}

} // namespace

// 1: bluebells hanging from an arching stem, a leaf below.
void bells(QPainter &p, const Look &k)
{
    leaf(p, QPointF(7, 30), -28, 19, 7.5, k.accent, 0, true);
    QPainterPath arch(QPointF(5, 31));
    arch.cubicTo(QPointF(4, 10), QPointF(16, 1.5), QPointF(29, 5));
    stem(p, arch, k.accent, 0.8);
    const double ts[3] = {0.5, 0.7, 0.9};
    for (int i = 0; i < 3; ++i) {
        const QPointF at = arch.pointAtPercent(ts[i]);
        const double s = 1.15 - i * 0.1;
        p.save();
        // The bell is drawn about its hanging point at (0, 0), which this moves onto the stem. The
        // `true` below adds the turn to that move; without it the turn would replace the move and
        // the bell would land elsewhere.
        p.translate(at);
        p.setTransform(exact::rotation(-8 + i * 8), true);
        p.scale(s, s);
        QPainterPath hang(QPointF(0, 0));
        hang.lineTo(0, 3);
        stem(p, hang, k.accent, 0.5);
        // Down the left side, four scallops along the lip, up the right side and over the top. The
        // top rises to y 2.5, so it covers the end of the stalk drawn to y 3.
        QPainterPath bell(QPointF(-2.2, 3));
        bell.cubicTo(QPointF(-2.4, 6), QPointF(-3.2, 9), QPointF(-4.4, 10.2));
        bell.quadTo(QPointF(-3, 9.5), QPointF(-2, 10.6));
        bell.quadTo(QPointF(-1, 9.8), QPointF(0, 10.8));
        bell.quadTo(QPointF(1, 9.8), QPointF(2, 10.6));
        bell.quadTo(QPointF(3, 9.5), QPointF(4.4, 10.2));
        bell.cubicTo(QPointF(3.2, 9), QPointF(2.4, 6), QPointF(2.2, 3));
        bell.quadTo(QPointF(0, 2), QPointF(-2.2, 3));
        // The gradient is in the bell's own coordinates, so the lit left side turns with the bell.
        QLinearGradient g(-4, 0, 4, 0);
        g.setColorAt(0, lit(k.main, 0.9));
        g.setColorAt(0.45, lit(k.main, 0.6));
        g.setColorAt(1, lit(k.main, 0.25));
        p.fillPath(bell, g);
        outline(p, bell, k.main, 0.45);
        p.setPen(QPen(lit(k.main, 0.2), 0.3));
        p.drawLine(QPointF(0, 4), QPointF(0, 10.2));
        p.restore();
    }
}

// 2: a rosette of pointed leaves round a yellow bud.
void rosette(QPainter &p, const Look &k)
{
    const QPointF c(16, 16.5);
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < k.count; ++i) {
            // The second ring is turned by half a step, so its leaves fall between those of the
            // first: with six leaves, 30 degrees on. It is shorter and drawn on top, leaving the
            // darker outer tips in sight.
            const double a = k.angle + 360.0 * (i + ring * 0.5) / k.count;
            leaf(p, c, a, ring == 0 ? 15 : 10.5, ring == 0 ? 6.5 : 5.5,
                 ring == 0 ? lit(k.main, 0.45) : k.main);
        }
    ball(p, c, 3.6, k.accent);
    p.setPen(QPen(lit(k.accent, 0.2), 0.35));
    p.drawLine(c + QPointF(-1.5, -2.5), c + QPointF(1, 3));
}

// 3: a sprig of paired oval leaves along a diagonal stem.
void sprig(QPainter &p, const Look &k)
{
    QPainterPath s(QPointF(5, 29));
    s.quadTo(QPointF(12, 17), QPointF(25, 6));
    stem(p, s, lit(k.main, 0.45), 0.8);
    for (int i = 0; i < k.count; ++i) {
        // Pairs stand from 0.2 to 0.9 along the stem: five of them at 0.2, 0.375, 0.55, 0.725 and
        // 0.9. The max() avoids dividing by 0 for a single pair, which then sits at 0.2.
        const double t = 0.2 + 0.7 * i / std::max(1, k.count - 1);
        const QPointF at = s.pointAtPercent(t);
        const double along = headingAt(s, t);
        const double len = 10 - 3 * t;
        // A pair opens 55 degrees to either side of the stem's direction at that point, so the
        // leaves follow its curve.
        leaf(p, at, along - 55, len, len * 0.62, k.main, 0, false);
        leaf(p, at, along + 55, len, len * 0.62, k.main, 0, false);
    }
    leaf(p, s.pointAtPercent(1), headingAt(s, 1), 7.5, 5, k.main);
}

// 4: a fern frond: leaflets on both sides of a curving rachis, smaller towards the tip.
void frond(QPainter &p, const Look &k)
{
    QPainterPath r(QPointF(8, 31));
    r.cubicTo(QPointF(9, 18), QPointF(16, 6), QPointF(28, 3));
    for (int i = 0; i < k.count; ++i) {
        // Needs a count of at least 2, since it divides by count - 1. The leaflets run from 0.08
        // to 0.94 of the rachis, and their length falls from about 8.9 to 2.8.
        const double t = 0.08 + 0.86 * i / (k.count - 1);
        const QPointF at = r.pointAtPercent(t);
        const double along = headingAt(r, t);
        const double len = 9.5 * (1 - t * 0.75);
        leaf(p, at, along - 62, len, 2.8 * (1 - t * 0.5) + 0.4, k.main);
        leaf(p, at, along + 62, len, 2.8 * (1 - t * 0.5) + 0.4, k.main);
    }
    // Painted after the leaflets, so it covers their joined bases.
    stem(p, r, lit(k.main, 0.7), 0.7);
}

// 5: a cluster of small star-shaped flowers over two leaves.
void starFlowers(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    leaf(p, QPointF(16, 30), -125, 14, 5.5, k.accent);
    leaf(p, QPointF(16, 30), -50, 13, 5, k.accent);
    const QPointF heads[4] = {{10, 10}, {22, 9.5}, {21.5, 21}, {10, 21.5}};
    const double sizes[4] = {1.0, 0.88, 0.95, 0.82};
    // Backwards, so the first and largest head is painted last and lies over its neighbours. Each
    // is turned 17 degrees from the next, lest they look like copies.
    for (int i = 3; i >= 0; --i)
        flowerHead(p, heads[i] + QPointF(rng.range(-0.7, 0.7), rng.range(-0.7, 0.7)), k,
                   7 * sizes[i] * k.size, 4.6 * sizes[i] * k.size, 1.6 * sizes[i],
                   k.angle + i * 17, QColor(250, 235, 150), 0.55);
}

// 6: a forked root: a knobbly body splitting into two legs, with side roots and a leaf tuft.
void root(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QColor green(60, 140, 45);
    // The tuft starts at y 7, inside the body whose top is at y 6, and is drawn first so that the
    // body hides its lower ends.
    leaf(p, QPointF(15, 7), -125, 6.5, 2.8, green);
    leaf(p, QPointF(17, 7), -60, 6.5, 2.8, green);
    leaf(p, QPointF(16, 7), -95, 5.5, 2.6, lit(green, 0.7));
    const auto curve = [](QPointF a, QPointF c, QPointF b) {
        QPainterPath path(a);
        path.quadTo(c, b);
        return path;
    };
    QPainterPath body = taper(curve({16, 6}, {14.5, 12}, {15.5, 17}), 8.5, 7.5, rng);
    // The limbs begin inside the trunk, the legs at y 16 where it ends at 17. United, they become
    // one shape that is shaded and outlined as a whole, with no seam at the joints.
    body = body.united(taper(curve({14.5, 16}, {11, 22}, {6.5, 30}), 6, 1, rng));
    body = body.united(taper(curve({17, 16}, {20, 23}, {24.5, 30}), 5.5, 1, rng));
    body = body.united(taper(curve({13, 12}, {8, 12.5}, {4, 16}), 3, 0.6, rng));
    body = body.united(taper(curve({19, 11.5}, {24, 11}, {28, 14.5}), 3, 0.6, rng));
    p.setPen(QPen(lit(k.main, 0.35), 0.35, Qt::SolidLine, Qt::RoundCap));
    // Hair roots, drawn before the body so that it hides their inner ends. The first entry spells
    // out std::pair because the list's type is deduced from it.
    for (const auto &[a, b] : {std::pair{QPointF(7.5, 28), QPointF(4, 30.5)},
                              {QPointF(23.5, 28.5), QPointF(27.5, 30)},
                              {QPointF(11, 21), QPointF(7.5, 22.5)},
                              {QPointF(20, 21), QPointF(24, 21.5)}})
        p.drawLine(a, b);
    roundBody(p, body, k.main, 0.9);
    p.save();
    // Creases in the bark, clipped because the body's edge wobbles and a fixed line could stick
    // out past it.
    p.setClipPath(body);
    p.setPen(QPen(lit(k.main, 0.25), 0.45, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : {std::pair{QPointF(13, 10), QPointF(15.5, 10.6)},
                              {QPointF(16.5, 14), QPointF(19, 13.6)},
                              {QPointF(12, 19.5), QPointF(14, 20.5)},
                              {QPointF(18.5, 21), QPointF(20.5, 20.4)}})
        p.drawLine(a, b);
    p.restore();
    shine(p, QPointF(13.5, 10), 1.2, 2.6, 150);
}

// 7: one broad leaf with veins on a short stalk.
void broadLeaf(QPainter &p, const Look &k)
{
    QPainterPath stalk(QPointF(4, 29));
    stalk.lineTo(QPointF(8, 24));
    stem(p, stalk, k.main, 0.8);
    leaf(p, QPointF(7, 25), k.angle, 26 * k.size, 17 * k.size, k.main, 0, true);
}

// 8: a lily: six long petals opening around stamens, on a green stem.
void lily(QPainter &p, const Look &k)
{
    QPainterPath s(QPointF(18, 31));
    s.quadTo(QPointF(17, 24), QPointF(15, 19));
    stem(p, s, k.accent, 0.9);
    leaf(p, QPointF(17.6, 29), -35, 10, 3.2, k.accent);
    const QPointF c(15, 16);
    p.save();
    // Squeezes the flower to 0.85 of its height about its own centre: c stays put and a point 10
    // above it ends up 8.5 above, so the lily seems tilted.
    p.translate(c);
    p.scale(1, 0.85);
    p.translate(-c);
    // Back petals, then stamens, then front petals: the stamens stand before the upper petals, and
    // the lower ones cover their feet.
    const double back[3] = {-150, -90, -30};
    for (double a : back) {
        const QPainterPath petal = leafPath(c, a, 14, 6, 0, 0.6);
        p.fillPath(petal, roundLight(petal.boundingRect(), lit(k.main, 0.45), 0.8));
        outline(p, petal, k.main, 0.4);
    }
    p.setPen(QPen(QColor(120, 150, 40), 0.35));
    for (double a : {-125.0, -95.0, -65.0}) {
        const QPointF tip = fromPolar(c, a, 9);
        p.drawLine(c, tip);
        p.setBrush(QColor(200, 80, 20));
        p.drawEllipse(tip, 0.8, 0.6);
    }
    const double front[3] = {150, 90, 30};
    for (double a : front) {
        const QPainterPath petal = leafPath(c, a, 12, 6.5, 0, 0.6);
        p.fillPath(petal, roundLight(petal.boundingRect(), k.main, 1.0));
        outline(p, petal, k.main, 0.4);
        const QPointF mid = fromPolar(c, a, 5);
        p.setPen(QPen(lit(k.main, 0.3), 0.35));
        p.drawLine(c, mid);
    }
    p.restore();
}

// 9 and 12: one large head with two rings of petals; the more petals, the narrower.
void bigFlower(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 16);
    // Petal width shrinks as their number grows, to keep the ring about equally full: at size 1, 8
    // petals are 7.75 wide and 16 are 3.9. The count must not be 0.
    const double width = 62.0 / k.count * k.size;
    // The darker back ring is turned by half a petal step, so its longer tips show in the gaps of
    // the front ring. Radius 0 leaves out the heart, so the empty heart colour is not used.
    flowerHead(p, c, k, 14 * k.size, width, 0, k.angle + 180.0 / k.count, {}, 0.8,
               lit(k.main, 0.45));
    flowerHead(p, c, k, 11.5 * k.size, width * 0.9, 4.6 * k.size, k.angle, k.accent);
    if (k.features & Speckles) {
        QPainterPath heart;
        // The same circle as the heart's ball, which keeps the speckles off the petals.
        heart.addEllipse(c, 4.6 * k.size, 4.6 * k.size);
        speckle(p, rng, heart, lit(k.accent, 0.95), 10, 0.4);
    }
}

// 10: two buds on leafy stems.
void buds(QPainter &p, const Look &k)
{
    const QPointF tops[2] = {{10, 8}, {22.5, 12}};
    const QPointF bases[2] = {{14, 31}, {16, 31}};
    for (int i = 0; i < 2; ++i) {
        QPainterPath s(bases[i]);
        // The stem ends 4 below the bud's centre point, just within the bud's lower edge at 4.5.
        // All stems are done in this first loop, so neither one crosses a bud.
        s.quadTo(QPointF(tops[i].x(), 24), tops[i] + QPointF(0, 4));
        stem(p, s, k.accent, 0.8);
        leaf(p, s.pointAtPercent(0.5), i == 0 ? -150 : -30, 8.5, 3.8, k.accent);
        leaf(p, s.pointAtPercent(0.3), i == 0 ? -20 : -165, 6.5, 3.2, k.accent);
    }
    for (int i = 0; i < 2; ++i) {
        QPainterPath bud = smoothPath({tops[i] + QPointF(0, -5.5), tops[i] + QPointF(3.6, -0.5),
                                       tops[i] + QPointF(2.5, 4.5), tops[i] + QPointF(-2.5, 4.5),
                                       tops[i] + QPointF(-3.6, -0.5)});
        roundBody(p, bud, k.main, 1.0);
        // Two sepals start just below the bud and are painted over it, so they seem to clasp it.
        leaf(p, tops[i] + QPointF(0, 5), -125, 5, 2.6, k.accent);
        leaf(p, tops[i] + QPointF(0, 5), -55, 5, 2.6, k.accent);
        shine(p, tops[i] + QPointF(-1.3, -1.5), 1.0, 2.0, 170);
    }
}

// Three trunks fork from one foot, and knobs are set on the ends that branch() collects. count is
// the forking depth, not a number of branches: 2 gives 3 * 4 = 12 knobs.
void coral(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    std::vector<QPointF> tips;
    for (double angle : {-125.0, -90.0, -55.0})
        branch(p, QPointF(16, 30), angle + rng.range(-5, 5), angle == -90 ? 9.5 : 8,
               angle == -90 ? 4.0 : 3.3, k.count, rng, k.main, tips);
    // Knobs wait until all the branches are drawn, so that no later branch runs across one.
    for (const QPointF &t : tips)
        ball(p, t, 1.4, lit(k.main, 0.65));
}

// 13: ruffled leaves fanning out of one point.
void ruffled(QPainter &p, const Look &k)
{
    const QPointF base(16, 30);
    // Ordered from the outer leaves inwards, so the longest, upright one is painted last and
    // stands in front.
    const double angles[5] = {-150, -30, -118, -62, -90};
    const double lens[5] = {15, 15, 22, 22, 26};
    for (int i = 0; i < 5; ++i)
        leaf(p, base, angles[i], lens[i] * k.size, 9.5 * k.size, k.main, 0.18, true);
}

// Three star leaves, the lower right one darker for depth, with the berries heaped over the place
// where they meet.
void berries(QPainter &p, const Look &k)
{
    starLeaf(p, QPointF(10, 20), 8.5, -100, k.main);
    starLeaf(p, QPointF(22, 21), 8, -60, lit(k.main, 0.5));
    starLeaf(p, QPointF(18, 9), 7.5, -80, k.main);
    // Neighbours can be closer than the 3.8 of a berry's diameter, the first two about 3.2 apart,
    // so later berries overlap earlier ones and the bunch looks dense.
    const QPointF spots[5] = {{15, 16}, {18.2, 15.5}, {16.5, 19}, {13, 19.5}, {19.5, 18.8}};
    for (const QPointF &s : spots)
        ball(p, s, 1.9, k.accent);
}

// 15: a closed bud with a red tip held by green sepals.
void closedBud(QPainter &p, const Look &k)
{
    QPainterPath s(QPointF(17, 31));
    s.quadTo(QPointF(16, 26), QPointF(16, 22));
    stem(p, s, k.accent, 1.0);
    leaf(p, QPointF(16.6, 28), -20, 10, 4, k.accent);
    QPainterPath bud = smoothPath({{16, 2}, {20.5, 10}, {21, 18}, {16, 23}, {11, 18}, {11.5, 10}});
    QLinearGradient g(16, 2, 16, 20);
    g.setColorAt(0, lit(k.main, 0.8));
    g.setColorAt(0.45, lit(k.main, 0.55));
    // The red has turned towards the sepals' colour by about y 14.6 (0.7 of the way from 2 to 20)
    // and stays so below, which blends the bud into its base.
    g.setColorAt(0.7, lit(mix(k.main, k.accent, 0.6), 0.55));
    p.fillPath(bud, g);
    // A see-through layer from white to black shades the bud round without disturbing the colour
    // run beneath it.
    QRadialGradient side(QPointF(12.5, 9), 10);
    side.setColorAt(0, QColor(255, 255, 255, 80));
    side.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillPath(bud, side);
    outline(p, bud, k.main, 0.5);
    // The sepals spring from the bud's lowest point and cover its base; the short middle one comes
    // last, over the other two.
    leaf(p, QPointF(16, 23), -118, 12, 5, k.accent);
    leaf(p, QPointF(16, 23), -62, 12, 5, k.accent);
    leaf(p, QPointF(16, 23.5), -90, 9, 4.5, lit(k.accent, 0.7));
    shine(p, QPointF(14, 7), 1.0, 2.5, 170);
}

} // namespace ingredient
