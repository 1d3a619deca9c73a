// The stones: faceted gems and rough rocks (the metal ores are rocks with a metallic sheen),
// and smooth pebbles, nuggets and glassy shapes.
#include "IngredientPaint.h"

#include "ExactMath.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace ingredient {

// Faceted gem: a regular outline of `count` sides with a flat table, optionally a dark heart.
void gem(QPainter &p, const Look &k)
{
    // One generator serves the outline and then the dome, so the seed fixes the corners.
    Rng rng(k.seed);
    const QPointF c(16, 16);
    Dome d;
    // The first corner lies near k.angle, so -90 puts it at the top. A jitter of 0.04 moves each
    // radius by at most 4 percent, enough to look cut by hand while staying regular.
    d.outer = ring(rng, c, 13.5 * k.size, 13.5 * k.size * k.stretch, k.count, k.angle, 0.04);
    // Moving the table up and left narrows the facets on that side and widens those at the lower
    // right.
    d.top = c + QPointF(-0.8, -0.8);
    d.ringScale = 0.5;
    d.height = 7;
    // Zero ring jitter matters here: the table below is computed again from the same top and
    // ringScale, and would not meet the facets if drawDome() had moved the ring.
    drawDome(p, d, k.main, rng, 0.0, false, true);
    std::vector<QPointF> table;
    for (const QPointF &pt : d.outer)
        table.push_back(d.top + (pt - d.top) * d.ringScale);
    const QPainterPath tablePath = polygonPath(table);
    const QRectF box = tablePath.boundingRect();
    if (k.features & DarkCore) {
        // The dark centre sits slightly right of and below the table's middle and brightens
        // outwards to 0.62, so the heart appears to lie deep inside the stone.
        QRadialGradient g(box.center() + QPointF(0.6, 0.8), box.width() * 0.6);
        g.setColorAt(0, lit(k.main, 0.02));
        g.setColorAt(0.55, lit(k.main, 0.2));
        g.setColorAt(1, lit(k.main, 0.62));
        p.fillPath(tablePath, g);
    } else {
        QLinearGradient g(box.topLeft(), box.bottomRight());
        g.setColorAt(0, lit(k.main, 0.85));
        g.setColorAt(1, lit(k.main, 0.45));
        p.fillPath(tablePath, g);
    }
    // Drawn again because the table fill has covered the inner half of the edge line from
    // drawDome().
    p.strokePath(tablePath, QPen(withAlpha(lit(k.main, 1.0), 150), 0.3));
    sparkle(p, c + QPointF(-5.5, -5.5) * k.size, 2.0);
}

// Rough rock or ore: a jagged outline rising to an off-centre peak, with stains and specks.
void rock(QPainter &p, const Look &k)
{
    // Outline, dome, stains, specks and glints all draw from this one stream in turn. An extra
    // draw, or a feature switched on, changes whatever random detail comes after it.
    Rng rng(k.seed);
    const QPointF c(16, 16.5);
    const bool metallic = k.features & Metallic;
    Dome d;
    d.outer = ring(rng, c, 13 * k.size, 13 * k.size * k.stretch, k.count, k.angle, 0.16);
    d.top = c + QPointF(-2.5, -3);
    d.ringScale = 0.55;
    d.height = 8;
    d.flatTop = false;
    // The strong jitter of 1.2 breaks up the ring so the facets look split rather than cut;
    // Translucent shows here as lit facet edges.
    drawDome(p, d, k.main, rng, 1.2, metallic, k.features & Translucent);
    const QPainterPath body = polygonPath(d.outer);
    if (k.features & Patches) {
        p.save();
        p.setClipPath(body);
        for (int i = 0; i < 7; ++i) {
            const QPointF at = c + QPointF(rng.range(-10, 10), rng.range(-10, 10));
            // Stains are small seven-point blobs whose centres may fall outside the outline, which
            // is why the clip is set first.
            const QPainterPath blob = smoothPath(ring(rng, at, rng.range(1.5, 3), rng.range(1.2, 2.4),
                                                      7, rng.range(0, 180), 0.3));
            p.fillPath(blob, withAlpha(k.accent, 190));
        }
        p.restore();
    }
    if (k.features & Speckles) {
        // Dark specks of the accent go down first, then fewer bright ones of the main colour, so
        // the light ones stay on top.
        speckle(p, rng, body, lit(k.accent, 0.3), 40, 0.45);
        speckle(p, rng, body, lit(k.main, 0.95), 25, 0.4);
    }
    if (metallic) {
        p.save();
        p.setClipPath(body);
        for (int i = 0; i < 7; ++i) {
            const QPointF at = c + QPointF(rng.range(-9, 7), rng.range(-9, 7));
            // Glints fade away from the light. The value is 0 on the diagonal through (16, 16); a
            // glint at (7, 7.5) has 0.55 and alpha 195, one at (23, 23.5) has -0.45 and alpha 75.
            const double upperLeft = (32 - at.x() - at.y()) / 32.0;
            shine(p, at, rng.range(0.8, 1.6), rng.range(0.6, 1.2), int(130 + 120 * upperLeft));
        }
        p.restore();
        speckle(p, rng, body, lit(k.accent, 0.4), 12, 0.35);
    }
    // drawDome() has already outlined the rock, but stains and specks may have covered the inner
    // half of that line.
    outline(p, body, k.main);
}

// Smooth metal nugget: a lumpy blob with a hard metallic sheen and a few dents.
void nugget(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 17);
    const QPainterPath body = smoothPath(ring(rng, c, 12.5 * k.size, 12.5 * k.size * k.stretch,
                                              k.count, k.angle, 0.22));
    const QRectF box = body.boundingRect();
    QRadialGradient g(box.center() + QPointF(-3.5, -4), box.width() * 0.75);
    g.setColorAt(0, lit(k.main, 1.0));
    g.setColorAt(0.25, lit(k.main, 0.72));
    g.setColorAt(0.55, lit(k.main, 0.45));
    g.setColorAt(0.8, lit(k.main, 0.22));
    // Brighter again after the dark band at 0.8: this return of light near the rim is what reads
    // as polished metal rather than a matt ball.
    g.setColorAt(1, lit(k.main, 0.5));
    p.fillPath(body, g);
    p.save();
    p.setClipPath(body);
    for (int i = 0; i < 5; ++i) {
        const QPointF at = c + QPointF(rng.range(-8, 8), rng.range(-7, 8));
        QRadialGradient dent(at + QPointF(0.6, 0.6), 2.2);
        dent.setColorAt(0, withAlpha(lit(k.main, 0.15), 170));
        dent.setColorAt(1, withAlpha(lit(k.main, 0.15), 0));
        // Filling the whole box is enough, since the gradient is fully transparent beyond its
        // radius of 2.2 and the clip holds it inside the nugget.
        p.fillRect(box, dent);
        // The small glint sits on the dent's lower right, the slope that faces the light from the
        // upper left.
        shine(p, at + QPointF(0.9, 0.9), 0.9, 0.6, 140);
    }
    p.restore();
    shine(p, box.center() + QPointF(-4.5, -5), 3.5, 2.2);
    outline(p, body, k.main);
}

// Teardrop gem: a faceted drop with its point up.
void drop(QPainter &p, const Look &k)
{
    const QPointF c(16, 19);
    std::vector<QPointF> outer;
    for (int i = 0; i < k.count; ++i) {
        // Starting at -90 degrees puts point 0 exactly at the top, where it becomes the tip.
        const double a = -exact::Pi / 2 + 2 * exact::Pi * i / k.count;
        const double r = 10 * k.size;
        // Pull the upper half in to a point.
        const double up = std::max(0.0, -exact::sin(a));
        // `up` is 1 at the top and 0 over the lower half, which stays round. At size 1 the tip
        // lies 10 * 1.75 = 17.5 above the centre, at y = 1.5, which is why the centre sits as low
        // as 19.
        outer.push_back(c + QPointF(exact::cos(a) * r * (1 - 0.55 * up), exact::sin(a) * r * (1 + 0.75 * up)));
    }
    Rng rng(k.seed);
    Dome d;
    d.outer = outer;
    d.top = c + QPointF(-0.8, -0.5);
    d.ringScale = 0.5;
    d.height = 7;
    drawDome(p, d, k.main, rng, 0.0, false, true);
    std::vector<QPointF> table;
    for (const QPointF &pt : outer)
        table.push_back(d.top + (pt - d.top) * d.ringScale);
    // Covers the opening drawDome() leaves inside the facets, again relying on its jitter being 0.
    p.fillPath(polygonPath(table), withAlpha(lit(k.main, 0.8), 230));
    sparkle(p, c + QPointF(-4, -5), 2.0);
}

// A nearly even ring (jitter 0.07) passed through smoothPath() gives a worn outline without
// corners. Specks go on before the groove so that the furrow cuts across them.
void pebble(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 16.5);
    const QPainterPath body = smoothPath(ring(rng, c, 13 * k.size, 13 * k.size * k.stretch,
                                              k.count, k.angle, 0.07));
    roundBody(p, body, k.main, 0.9);
    if (k.features & Speckles) {
        speckle(p, rng, body, lit(k.accent, 0.25), 45, 0.55);
        speckle(p, rng, body, lit(k.accent, 0.9), 25, 0.4);
    }
    if (k.features & Groove) {
        // The ends lie 140 degrees apart on a circle inside the outline. For k.angle = -20 they
        // are at 180 and 320 degrees, and the control point below the centre makes the furrow sag.
        const QPointF a = fromPolar(c, k.angle + 200, 11 * k.size);
        const QPointF b = fromPolar(c, k.angle + 340, 11 * k.size);
        QPainterPath groove(a);
        groove.quadTo(c + QPointF(0, 5), b);
        p.save();
        p.setClipPath(body);
        // The light copy, shifted down and right, must come first: the dark furrow then covers
        // most of it and leaves a bright lower lip.
        p.strokePath(groove.translated(0.5, 0.6), QPen(lit(k.main, 0.95), 0.8, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(groove, QPen(lit(k.main, 0.12), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.restore();
    }
    shine(p, c + QPointF(-5, -5.5) * k.size, 3.0, 1.8, 200);
}

// Glassy ball: light enters at the upper left and gathers at the lower right inside.
void sphere(QPainter &p, const Look &k)
{
    const QPointF c(16, 16);
    const double r = 13 * k.size;
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    QRadialGradient g(c + QPointF(-4, -4), r * 1.35);
    g.setColorAt(0, lit(k.main, 0.7));
    g.setColorAt(0.6, lit(k.main, 0.42));
    g.setColorAt(1, lit(k.main, 0.1));
    p.fillPath(ball, g);
    QRadialGradient caustic(c + QPointF(4, 5), r * 0.6);
    caustic.setColorAt(0, withAlpha(lit(k.accent, 0.95), 200));
    // Same colour with alpha 0, so the spot fades out without changing hue; filling the whole ball
    // therefore tints just the area near the spot.
    caustic.setColorAt(1, withAlpha(lit(k.accent, 0.95), 0));
    p.fillPath(ball, caustic);
    outline(p, ball, k.main);
    shine(p, c + QPointF(-5, -5.5), 3.8, 2.6, 240);
    sparkle(p, c + QPointF(-5.5, -6), 1.8);
}

// Fish-shaped stone: a glossy body with a forked tail and a tiny eye.
void fish(QPainter &p, const Look &k)
{
    p.save();
    // Turns the drawing about the middle of the picture, (16, 16). The gradient and shine below
    // are laid out in the fish's own coordinates, so their light turns with it.
    p.translate(16, 16);
    p.setTransform(exact::rotation(k.angle), true);
    p.translate(-16, -16);
    // Runs from the nose at x = 3 over the back to the forked tail and returns along the belly,
    // mirrored about y = 16.
    QPainterPath body(QPointF(3, 16));
    body.cubicTo(QPointF(7, 6), QPointF(18, 7), QPointF(23, 14));
    body.lineTo(QPointF(29.5, 8.5));
    body.quadTo(QPointF(27, 16), QPointF(29.5, 23.5));
    body.lineTo(QPointF(23, 18));
    body.cubicTo(QPointF(18, 25), QPointF(7, 26), QPointF(3, 16));
    body.closeSubpath();
    roundBody(p, body, k.main, 1.0);
    QPainterPath gill(QPointF(10, 10.5));
    gill.quadTo(QPointF(12.5, 16), QPointF(10, 21.5));
    p.strokePath(gill, QPen(lit(k.main, 0.2), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.setPen(Qt::NoPen);
    p.setBrush(lit(k.main, 0.05));
    p.drawEllipse(QPointF(7, 14.5), 1.1, 1.1);
    shine(p, QPointF(13, 10.5), 4.5, 1.4, 210);
    p.restore();
}

} // namespace ingredient
