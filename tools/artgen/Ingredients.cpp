// The 54 pictures of the ingredient list window: 15 herbs, 32 stones, 5 metal ores and the two
// finishing powders. Each picture is one row of the table at the end of this file: a shared,
// parametrised drawing routine plus its colours and shape parameters. Everything is drawn
// eight times larger with one light from the upper left, then averaged down to 32 x 32.
#include "Art.h"
#include "ExactMath.h"
#include "Pixels.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr int kScale = 8;
constexpr double kPi = exact::Pi;
const QVector3D kLight = QVector3D(-0.55f, -0.65f, 0.52f).normalized();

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

struct Picture {
    const char *file;
    Routine draw;
    Look look;
};

// A small fixed-seed generator so the pictures come out the same on every run.
class Rng {
public:
    explicit Rng(quint32 seed) : m_state(seed * 2654435761u + 1u) {}
    double next()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    quint32 m_state;
};

// ---- colour and light -------------------------------------------------------------------------

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// 0 is the colour in deep shadow, about 0.55 the colour itself, 1 its brightest light.
QColor lit(const QColor &c, double l)
{
    const QColor dark = mix(c, Qt::black, 0.82);
    const QColor light = mix(c, Qt::white, 0.62);
    if (l < 0.55)
        return mix(dark, c, l / 0.55);
    return mix(c, light, (l - 0.55) / 0.45);
}

double lambert(const QVector3D &normal)
{
    return 0.12 + 0.88 * std::max(0.0f, QVector3D::dotProduct(normal.normalized(), kLight));
}

QColor faceColour(const QColor &c, const QVector3D &normal, bool metallic)
{
    double l = lambert(normal);
    if (metallic)
        l = std::clamp((l - 0.5) * 1.6 + 0.5, 0.0, 1.0);
    return lit(c, l);
}

QVector3D faceNormal(const QVector3D &a, const QVector3D &b, const QVector3D &c)
{
    QVector3D n = QVector3D::crossProduct(b - a, c - a).normalized();
    return n.z() < 0 ? -n : n;
}

QPointF fromPolar(QPointF centre, double degrees, double radius)
{
    return centre + exact::onCircle(degrees) * radius;
}

QPointF unit(QPointF v)
{
    const double len = std::sqrt(QPointF::dotProduct(v, v));
    return len > 0 ? v / len : QPointF(0, 0);
}

// A curve's unit direction at `t`, from a short chord: Qt's angleAtPercent() goes through the
// C library's atan2.
QPointF directionAt(const QPainterPath &line, double t)
{
    constexpr double Step = 0.002;
    return unit(line.pointAtPercent(std::min(t + Step, 1.0)) - line.pointAtPercent(std::max(t - Step, 0.0)));
}

// The same direction in degrees, as fromPolar() counts them.
double headingAt(const QPainterPath &line, double t) { return exact::degrees(directionAt(line, t)); }

// The radial light of a rounded body: bright towards the upper left, dark at the far rim.
QRadialGradient roundLight(const QRectF &box, const QColor &c, double gloss = 1.0)
{
    const QPointF focus = box.center() + QPointF(-box.width() * 0.28, -box.height() * 0.3);
    QRadialGradient g(focus, std::max(box.width(), box.height()) * 0.95, focus);
    g.setColorAt(0.0, lit(c, 0.55 + 0.4 * gloss));
    g.setColorAt(0.35, lit(c, 0.6));
    g.setColorAt(0.75, lit(c, 0.38));
    g.setColorAt(1.0, lit(c, 0.12));
    return g;
}

void outline(QPainter &p, const QPainterPath &path, const QColor &c, double width = 0.55)
{
    p.strokePath(path, QPen(lit(c, 0.08), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void roundBody(QPainter &p, const QPainterPath &path, const QColor &c, double gloss = 1.0)
{
    p.fillPath(path, roundLight(path.boundingRect(), c, gloss));
    outline(p, path, c);
}

// A soft white spot where the light catches a glossy surface.
void shine(QPainter &p, QPointF at, double rx, double ry, int alpha = 220)
{
    QRadialGradient g(at, std::max(rx, ry));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.translate(at);
    p.scale(1, ry / std::max(rx, 0.01));
    p.translate(-at);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(at, rx, rx);
    p.restore();
}

void sparkle(QPainter &p, QPointF at, double r)
{
    QPainterPath star;
    star.moveTo(at + QPointF(0, -r));
    star.quadTo(at, at + QPointF(r, 0));
    star.quadTo(at, at + QPointF(0, r));
    star.quadTo(at, at + QPointF(-r, 0));
    star.quadTo(at, at + QPointF(0, -r));
    p.fillPath(star, QColor(255, 255, 250, 235));
}

QPainterPath polygonPath(const std::vector<QPointF> &points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
    path.closeSubpath();
    return path;
}

// A closed curve through the points (Catmull-Rom), for pebbles, nuggets and blobs.
QPainterPath smoothPath(const std::vector<QPointF> &pts)
{
    const size_t n = pts.size();
    QPainterPath path(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF &p0 = pts[(i + n - 1) % n], &p1 = pts[i], &p2 = pts[(i + 1) % n],
                      &p3 = pts[(i + 2) % n];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    path.closeSubpath();
    return path;
}

std::vector<QPointF> ring(Rng &rng, QPointF c, double rx, double ry, int n, double rotDeg,
                          double jitter)
{
    std::vector<QPointF> pts;
    const double rot = rotDeg * kPi / 180.0;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * kPi * (i + rng.range(-jitter, jitter) * 0.5) / n;
        const double r = 1.0 + rng.range(-jitter, jitter);
        const QPointF local(exact::cos(a) * rx * r, exact::sin(a) * ry * r);
        pts.push_back(c + QPointF(local.x() * exact::cos(rot) - local.y() * exact::sin(rot),
                                  local.x() * exact::sin(rot) + local.y() * exact::cos(rot)));
    }
    return pts;
}

// Scatters dots of a colour over a clipped area.
void speckle(QPainter &p, Rng &rng, const QPainterPath &clip, const QColor &c, int count,
             double radius)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF box = clip.boundingRect();
    for (int i = 0; i < count; ++i) {
        const QPointF at(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        p.setBrush(withAlpha(c, int(rng.range(120, 230))));
        p.drawEllipse(at, radius * rng.range(0.6, 1.3), radius * rng.range(0.6, 1.3));
    }
    p.restore();
}

// ---- faceted solids: gems, rough rocks, ore -------------------------------------------------

// A domed solid seen from above: its outline at height 0, one ring of facets rising to a flat
// table (gems) or to a peak (rocks). `top` is where the table or peak sits.
struct Dome {
    std::vector<QPointF> outer;
    QPointF top;
    double ringScale = 0.55;
    double height = 6;
    bool flatTop = true;
};

void drawDome(QPainter &p, const Dome &d, const QColor &c, Rng &rng, double jitter,
              bool metallic, bool edges)
{
    const size_t n = d.outer.size();
    std::vector<QVector3D> o, r;
    for (const QPointF &pt : d.outer)
        o.emplace_back(float(pt.x()), float(pt.y()), 0.0f);
    for (const QPointF &pt : d.outer) {
        const QPointF q = d.top + (pt - d.top) * d.ringScale
                          + QPointF(rng.range(-jitter, jitter), rng.range(-jitter, jitter));
        const double z = d.height * (d.flatTop ? 1.0 : 0.62) * (1 + rng.range(-jitter, jitter) * 0.3);
        r.emplace_back(float(q.x()), float(q.y()), float(z));
    }
    auto flat = [](const QVector3D &v) { return QPointF(v.x(), v.y()); };
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const QVector3D normal = faceNormal(o[i], o[j], r[j]);
        p.setBrush(faceColour(c, normal, metallic));
        p.setPen(QPen(p.brush().color(), 0.08));
        p.drawPolygon(QPolygonF({flat(o[i]), flat(o[j]), flat(r[j]), flat(r[i])}));
    }
    if (!d.flatTop) {
        const QVector3D peak(float(d.top.x()), float(d.top.y()), float(d.height));
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            p.setBrush(faceColour(c, faceNormal(r[i], r[j], peak), metallic));
            p.setPen(QPen(p.brush().color(), 0.08));
            p.drawPolygon(QPolygonF({flat(r[i]), flat(r[j]), d.top}));
        }
    }
    if (edges) {
        p.setPen(QPen(withAlpha(lit(c, 1.0), 120), 0.3));
        for (size_t i = 0; i < n; ++i)
            p.drawLine(flat(o[i]), flat(r[i]));
        std::vector<QPointF> inner;
        for (const QVector3D &v : r)
            inner.push_back(flat(v));
        p.setBrush(Qt::NoBrush);
        p.drawPath(polygonPath(inner));
    }
    outline(p, polygonPath(d.outer), c);
}

// Faceted gem: a regular outline of `count` sides with a flat table, optionally a dark heart.
void gem(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 16);
    Dome d;
    d.outer = ring(rng, c, 13.5 * k.size, 13.5 * k.size * k.stretch, k.count, k.angle, 0.04);
    d.top = c + QPointF(-0.8, -0.8);
    d.ringScale = 0.5;
    d.height = 7;
    drawDome(p, d, k.main, rng, 0.0, false, true);
    std::vector<QPointF> table;
    for (const QPointF &pt : d.outer)
        table.push_back(d.top + (pt - d.top) * d.ringScale);
    const QPainterPath tablePath = polygonPath(table);
    const QRectF box = tablePath.boundingRect();
    if (k.features & DarkCore) {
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
    p.strokePath(tablePath, QPen(withAlpha(lit(k.main, 1.0), 150), 0.3));
    sparkle(p, c + QPointF(-5.5, -5.5) * k.size, 2.0);
}

// Rough rock or ore: a jagged outline rising to an off-centre peak, with stains and specks.
void rock(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 16.5);
    const bool metallic = k.features & Metallic;
    Dome d;
    d.outer = ring(rng, c, 13 * k.size, 13 * k.size * k.stretch, k.count, k.angle, 0.16);
    d.top = c + QPointF(-2.5, -3);
    d.ringScale = 0.55;
    d.height = 8;
    d.flatTop = false;
    drawDome(p, d, k.main, rng, 1.2, metallic, k.features & Translucent);
    const QPainterPath body = polygonPath(d.outer);
    if (k.features & Patches) {
        p.save();
        p.setClipPath(body);
        for (int i = 0; i < 7; ++i) {
            const QPointF at = c + QPointF(rng.range(-10, 10), rng.range(-10, 10));
            const QPainterPath blob = smoothPath(ring(rng, at, rng.range(1.5, 3), rng.range(1.2, 2.4),
                                                      7, rng.range(0, 180), 0.3));
            p.fillPath(blob, withAlpha(k.accent, 190));
        }
        p.restore();
    }
    if (k.features & Speckles) {
        speckle(p, rng, body, lit(k.accent, 0.3), 40, 0.45);
        speckle(p, rng, body, lit(k.main, 0.95), 25, 0.4);
    }
    if (metallic) {
        p.save();
        p.setClipPath(body);
        for (int i = 0; i < 7; ++i) {
            const QPointF at = c + QPointF(rng.range(-9, 7), rng.range(-9, 7));
            const double upperLeft = (32 - at.x() - at.y()) / 32.0;
            shine(p, at, rng.range(0.8, 1.6), rng.range(0.6, 1.2), int(130 + 120 * upperLeft));
        }
        p.restore();
        speckle(p, rng, body, lit(k.accent, 0.4), 12, 0.35);
    }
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
    g.setColorAt(1, lit(k.main, 0.5));
    p.fillPath(body, g);
    p.save();
    p.setClipPath(body);
    for (int i = 0; i < 5; ++i) {
        const QPointF at = c + QPointF(rng.range(-8, 8), rng.range(-7, 8));
        QRadialGradient dent(at + QPointF(0.6, 0.6), 2.2);
        dent.setColorAt(0, withAlpha(lit(k.main, 0.15), 170));
        dent.setColorAt(1, withAlpha(lit(k.main, 0.15), 0));
        p.fillRect(box, dent);
        shine(p, at + QPointF(0.9, 0.9), 0.9, 0.6, 140);
    }
    p.restore();
    shine(p, box.center() + QPointF(-4.5, -5), 3.5, 2.2);
    outline(p, body, k.main);
}

// ---- crystals --------------------------------------------------------------------------------

// One hexagonal prism seen from the side: three long faces and a pointed termination.
void prismAt(QPainter &p, QPointF base, double angleDeg, double len, double width, double tipFrac,
             const QColor &c, unsigned features)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0);
    const QPointF n(-d.y(), d.x());
    const double offsets[4] = {-0.5, -0.2, 0.24, 0.5};
    const double faceSide[3] = {-0.85, 0.0, 0.85};
    const QPointF shoulder = base + d * (len * (1 - tipFrac));
    const QPointF tip = base + d * len;
    const bool twoTips = features & DoubleTip;
    const QPointF heel = base - d * (twoTips ? len * tipFrac * 0.8 : 0.0);
    const int alpha = (features & Translucent) ? 215 : 255;
    QPainterPath whole;
    for (int f = 0; f < 3; ++f) {
        const QPointF a = n * (offsets[f] * width), b = n * (offsets[f + 1] * width);
        const QPointF side = n * faceSide[f];
        const QVector3D normal(float(side.x()), float(side.y()), faceSide[f] == 0 ? 1.0f : 0.55f);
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
    for (int f = 1; f < 3; ++f) {
        const QPointF e = n * (offsets[f] * width);
        p.drawLine(base + e, shoulder + e);
        p.drawLine(shoulder + e, tip);
    }
    outline(p, whole.simplified(), c, 0.5);
    if (features & Translucent) {
        p.setPen(QPen(withAlpha(lit(c, 1.0), 70), 0.25));
        p.drawLine(base + n * (0.05 * width), shoulder + n * (0.05 * width));
    }
}

// A single prism crystal across the picture.
void prism(QPainter &p, const Look &k)
{
    const double len = 26 * k.size;
    const double width = len / k.stretch;
    const QPointF mid(16, 16);
    const QPointF base = mid - fromPolar({0, 0}, k.angle, len * 0.5);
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
        const double t = k.count == 1 ? 0.5 : double(i) / (k.count - 1);
        const double angle = -90 + (t - 0.5) * 95 + rng.range(-6, 6);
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
        const QPointF base = root + fromPolar({0, 0}, s.angle, 2.5) + QPointF(rng.range(-2, 2), 0);
        prismAt(p, base, s.angle, s.len, s.width, 0.3, k.main, k.features);
    }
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
    const QPointF fl(16 - (w + off.x()) / 2, 16 + (h - off.y()) / 2);  // front bottom left
    const QPointF fr = fl + QPointF(w, 0), tl = fl - QPointF(0, h), tr = fr - QPointF(0, h);
    const double bevel = (k.features & Chamfer) ? 3.5 * k.size : 0;
    const QPointF bv(0, bevel);
    const int alpha = (k.features & Translucent) ? 225 : 255;
    const bool metallic = k.features & Metallic;
    QPolygonF front({fl, fr, tr + bv, tl + bv});
    QPolygonF bevelFace({tl + bv, tr + bv, tr + off * 0.35, tl + off * 0.35});
    QPolygonF top = bevel > 0 ? QPolygonF({tl + off * 0.35, tr + off * 0.35, tr + off, tl + off})
                              : QPolygonF({tl, tr, tr + off, tl + off});
    QPolygonF right({fr, fr + off, tr + off, tr + bv});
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
    const QPointF spots[3] = {{-5.5, -5}, {6, -3.5}, {0, 5}};
    const double sizes[3] = {0.5, 0.45, 0.62};
    for (int i = 0; i < 3; ++i) {
        Look one = k;
        one.size = sizes[i] * k.size;
        one.angle = -40 + rng.range(-12, 12);
        p.save();
        p.translate(spots[i]);
        block(p, one);
        p.restore();
    }
}

// A thin splinter split along its ridge into a lit and a shaded half.
void shardAt(QPainter &p, QPointF centre, double angleDeg, double len, double width, Rng &rng,
             const QColor &c, unsigned features)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0), n(-d.y(), d.x());
    const QPointF tip = centre + d * (len * 0.5), butt = centre - d * (len * 0.5);
    const QPointF left = centre + d * (len * rng.range(-0.2, 0.05)) - n * (width * 0.5);
    const QPointF right = centre + d * (len * rng.range(-0.05, 0.2)) + n * (width * 0.5);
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
        const double spread = k.count == 1 ? 0 : (i - (k.count - 1) / 2.0);
        const QPointF centre(16 + spread * 8, 16 + spread * 2.5);
        shardAt(p, centre, k.angle + spread * 14, len * (1 - (spread + 0.5) * 0.25),
                len / k.stretch, rng, k.main, k.features);
    }
    if (k.features & Glow) {
        sparkle(p, QPointF(12.5, 10), 3.2);
        sparkle(p, QPointF(21, 21), 1.8);
    }
}

// ---- rounded stones --------------------------------------------------------------------------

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
        const QPointF a = fromPolar(c, k.angle + 200, 11 * k.size);
        const QPointF b = fromPolar(c, k.angle + 340, 11 * k.size);
        QPainterPath groove(a);
        groove.quadTo(c + QPointF(0, 5), b);
        p.save();
        p.setClipPath(body);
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
    p.translate(16, 16);
    p.setTransform(exact::rotation(k.angle), true);
    p.translate(-16, -16);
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

// Teardrop gem: a faceted drop with its point up.
void drop(QPainter &p, const Look &k)
{
    const QPointF c(16, 19);
    std::vector<QPointF> outer;
    for (int i = 0; i < k.count; ++i) {
        const double a = -kPi / 2 + 2 * kPi * i / k.count;
        const double r = 10 * k.size;
        // Pull the upper half in to a point.
        const double up = std::max(0.0, -exact::sin(a));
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
    p.fillPath(polygonPath(table), withAlpha(lit(k.main, 0.8), 230));
    sparkle(p, c + QPointF(-4, -5), 2.0);
}

// ---- herbs -----------------------------------------------------------------------------------

// A leaf or petal from `base` along `angleDeg`; `ruffle` waves its edge.
QPainterPath leafPath(QPointF base, double angleDeg, double len, double width, double ruffle = 0,
                      double roundness = 0.8)
{
    const QPointF d = fromPolar({0, 0}, angleDeg, 1.0), n(-d.y(), d.x());
    std::vector<QPointF> left, right;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        double half = width * 0.5 * exact::pow(exact::sin(kPi * exact::pow(t, roundness)), 0.9);
        half *= 1 + ruffle * exact::sin(t * kPi * 7);
        left.push_back(base + d * (len * t) - n * half);
        right.push_back(base + d * (len * t) + n * half);
    }
    QPainterPath path(left.front());
    for (size_t i = 1; i < left.size(); ++i)
        path.lineTo(left[i]);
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
    const bool leftLit = QPointF::dotProduct(-n, QPointF(-1, -1)) > 0;
    QPainterPath leftHalf;
    leftHalf.addPolygon(QPolygonF({base - n * width * 2, base + d * len * 1.2 - n * width * 2,
                                   base + d * len * 1.2, base}));
    QLinearGradient g(base, base + d * len);
    g.setColorAt(0, lit(c, 0.4));
    g.setColorAt(1, lit(c, 0.62));
    p.fillPath(shape, g);
    QLinearGradient g2(base, base + d * len);
    g2.setColorAt(0, lit(c, leftLit ? 0.7 : 0.25));
    g2.setColorAt(0.7, lit(c, leftLit ? 0.85 : 0.32));
    g2.setColorAt(1, lit(c, leftLit ? 0.6 : 0.3));
    p.fillPath(shape.intersected(leftHalf), g2);
    if (veins) {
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

void stem(QPainter &p, const QPainterPath &path, const QColor &c, double width)
{
    p.strokePath(path, QPen(lit(c, 0.1), width + 0.6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(path, QPen(lit(c, 0.5), width, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(path.translated(-width * 0.2, -width * 0.2),
                 QPen(lit(c, 0.85), width * 0.35, Qt::SolidLine, Qt::RoundCap));
}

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
    if (!petalColour.isValid())
        petalColour = k.main;
    for (int i = 0; i < k.count; ++i) {
        const double a = rotDeg + 360.0 * i / k.count;
        const QPainterPath petal = leafPath(centre, a, petalLen, petalWidth, 0, roundness);
        const QPointF dir = fromPolar({0, 0}, a, 1);
        const double l = 0.5 + 0.35 * QPointF::dotProduct(dir, unit(QPointF(-1, -1)));
        QLinearGradient g(centre, centre + dir * petalLen);
        g.setColorAt(0, lit(petalColour, l - 0.25));
        g.setColorAt(0.6, lit(petalColour, l + 0.1));
        g.setColorAt(1, lit(petalColour, l));
        p.fillPath(petal, g);
        outline(p, petal, petalColour, 0.4);
    }
    if (centreR > 0)
        ball(p, centre, centreR, heart);
}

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
        p.translate(at);
        p.setTransform(exact::rotation(-8 + i * 8), true);
        p.scale(s, s);
        QPainterPath hang(QPointF(0, 0));
        hang.lineTo(0, 3);
        stem(p, hang, k.accent, 0.5);
        QPainterPath bell(QPointF(-2.2, 3));
        bell.cubicTo(QPointF(-2.4, 6), QPointF(-3.2, 9), QPointF(-4.4, 10.2));
        bell.quadTo(QPointF(-3, 9.5), QPointF(-2, 10.6));
        bell.quadTo(QPointF(-1, 9.8), QPointF(0, 10.8));
        bell.quadTo(QPointF(1, 9.8), QPointF(2, 10.6));
        bell.quadTo(QPointF(3, 9.5), QPointF(4.4, 10.2));
        bell.cubicTo(QPointF(3.2, 9), QPointF(2.4, 6), QPointF(2.2, 3));
        bell.quadTo(QPointF(0, 2), QPointF(-2.2, 3));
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
        const double t = 0.2 + 0.7 * i / std::max(1, k.count - 1);
        const QPointF at = s.pointAtPercent(t);
        const double along = headingAt(s, t);
        const double len = 10 - 3 * t;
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
        const double t = 0.08 + 0.86 * i / (k.count - 1);
        const QPointF at = r.pointAtPercent(t);
        const double along = headingAt(r, t);
        const double len = 9.5 * (1 - t * 0.75);
        leaf(p, at, along - 62, len, 2.8 * (1 - t * 0.5) + 0.4, k.main);
        leaf(p, at, along + 62, len, 2.8 * (1 - t * 0.5) + 0.4, k.main);
    }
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
    for (int i = 3; i >= 0; --i)
        flowerHead(p, heads[i] + QPointF(rng.range(-0.7, 0.7), rng.range(-0.7, 0.7)), k,
                   7 * sizes[i] * k.size, 4.6 * sizes[i] * k.size, 1.6 * sizes[i],
                   k.angle + i * 17, QColor(250, 235, 150), 0.55);
}

// 9 and 12: one large head with two rings of petals; the more petals, the narrower.
void bigFlower(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QPointF c(16, 16);
    const double width = 62.0 / k.count * k.size;
    flowerHead(p, c, k, 14 * k.size, width, 0, k.angle + 180.0 / k.count, {}, 0.8,
               lit(k.main, 0.45));
    flowerHead(p, c, k, 11.5 * k.size, width * 0.9, 4.6 * k.size, k.angle, k.accent);
    if (k.features & Speckles) {
        QPainterPath heart;
        heart.addEllipse(c, 4.6 * k.size, 4.6 * k.size);
        speckle(p, rng, heart, lit(k.accent, 0.95), 10, 0.4);
    }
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
        const double half = (from + (to - from) * t) * 0.5 * (1 + rng.range(-0.1, 0.1));
        left.push_back(at - n * half);
        right.push_back(at + n * half);
    }
    right.insert(right.begin(), left.rbegin(), left.rend());
    return smoothPath(right);
}

// 6: a forked root: a knobbly body splitting into two legs, with side roots and a leaf tuft.
void root(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    const QColor green(60, 140, 45);
    leaf(p, QPointF(15, 7), -125, 6.5, 2.8, green);
    leaf(p, QPointF(17, 7), -60, 6.5, 2.8, green);
    leaf(p, QPointF(16, 7), -95, 5.5, 2.6, lit(green, 0.7));
    const auto curve = [](QPointF a, QPointF c, QPointF b) {
        QPainterPath path(a);
        path.quadTo(c, b);
        return path;
    };
    QPainterPath body = taper(curve({16, 6}, {14.5, 12}, {15.5, 17}), 8.5, 7.5, rng);
    body = body.united(taper(curve({14.5, 16}, {11, 22}, {6.5, 30}), 6, 1, rng));
    body = body.united(taper(curve({17, 16}, {20, 23}, {24.5, 30}), 5.5, 1, rng));
    body = body.united(taper(curve({13, 12}, {8, 12.5}, {4, 16}), 3, 0.6, rng));
    body = body.united(taper(curve({19, 11.5}, {24, 11}, {28, 14.5}), 3, 0.6, rng));
    p.setPen(QPen(lit(k.main, 0.35), 0.35, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : {std::pair{QPointF(7.5, 28), QPointF(4, 30.5)},
                              {QPointF(23.5, 28.5), QPointF(27.5, 30)},
                              {QPointF(11, 21), QPointF(7.5, 22.5)},
                              {QPointF(20, 21), QPointF(24, 21.5)}})
        p.drawLine(a, b);
    roundBody(p, body, k.main, 0.9);
    p.save();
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
    p.translate(c);
    p.scale(1, 0.85);
    p.translate(-c);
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

// 10: two buds on leafy stems.
void buds(QPainter &p, const Look &k)
{
    const QPointF tops[2] = {{10, 8}, {22.5, 12}};
    const QPointF bases[2] = {{14, 31}, {16, 31}};
    for (int i = 0; i < 2; ++i) {
        QPainterPath s(bases[i]);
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
        leaf(p, tops[i] + QPointF(0, 5), -125, 5, 2.6, k.accent);
        leaf(p, tops[i] + QPointF(0, 5), -55, 5, 2.6, k.accent);
        shine(p, tops[i] + QPointF(-1.3, -1.5), 1.0, 2.0, 170);
    }
}

// 11: a coral-like crown of thick branches, each ending in a knob.
void branch(QPainter &p, QPointF from, double angle, double len, double width, int depth, Rng &rng,
            const QColor &c, std::vector<QPointF> &tips)
{
    const QPointF to = fromPolar(from, angle, len);
    QPainterPath seg(from);
    seg.quadTo(fromPolar(from, angle + rng.range(-15, 15), len * 0.6), to);
    stem(p, seg, c, width);
    if (depth == 0) {
        tips.push_back(to);
        return;
    }
    const double spread = rng.range(24, 38);
    branch(p, to, angle - spread, len * 0.78, width * 0.72, depth - 1, rng, c, tips);
    branch(p, to, angle + spread, len * 0.78, width * 0.72, depth - 1, rng, c, tips);
}

void coral(QPainter &p, const Look &k)
{
    Rng rng(k.seed);
    std::vector<QPointF> tips;
    for (double angle : {-125.0, -90.0, -55.0})
        branch(p, QPointF(16, 30), angle + rng.range(-5, 5), angle == -90 ? 9.5 : 8,
               angle == -90 ? 4.0 : 3.3, k.count, rng, k.main, tips);
    for (const QPointF &t : tips)
        ball(p, t, 1.4, lit(k.main, 0.65));
}

// 13: ruffled leaves fanning out of one point.
void ruffled(QPainter &p, const Look &k)
{
    const QPointF base(16, 30);
    const double angles[5] = {-150, -30, -118, -62, -90};
    const double lens[5] = {15, 15, 22, 22, 26};
    for (int i = 0; i < 5; ++i)
        leaf(p, base, angles[i], lens[i] * k.size, 9.5 * k.size, k.main, 0.18, true);
}

// 14: star-shaped leaves with a bunch of red berries.
void starLeaf(QPainter &p, QPointF c, double r, double rot, const QColor &col)
{
    for (int i = 0; i < 5; ++i)
        leaf(p, c, rot + 72 * i, r, r * 0.48, col);
}

void berries(QPainter &p, const Look &k)
{
    starLeaf(p, QPointF(10, 20), 8.5, -100, k.main);
    starLeaf(p, QPointF(22, 21), 8, -60, lit(k.main, 0.5));
    starLeaf(p, QPointF(18, 9), 7.5, -80, k.main);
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
    g.setColorAt(0.7, lit(mix(k.main, k.accent, 0.6), 0.55));
    p.fillPath(bud, g);
    QRadialGradient side(QPointF(12.5, 9), 10);
    side.setColorAt(0, QColor(255, 255, 255, 80));
    side.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillPath(bud, side);
    outline(p, bud, k.main, 0.5);
    leaf(p, QPointF(16, 23), -118, 12, 5, k.accent);
    leaf(p, QPointF(16, 23), -62, 12, 5, k.accent);
    leaf(p, QPointF(16, 23.5), -90, 9, 4.5, lit(k.accent, 0.7));
    shine(p, QPointF(14, 7), 1.0, 2.5, 170);
}

// ---- the finishing powders -------------------------------------------------------------------

// A white cloth sack, open at the top, filled with a heap of powder of the accent colour.
void sack(QPainter &p, const Look &k)
{
    const QColor cloth = k.main, powder = k.accent;
    QPainterPath body(QPointF(9, 11));
    body.cubicTo(QPointF(6, 15), QPointF(2.5, 21), QPointF(3.5, 26));
    body.cubicTo(QPointF(4.5, 30.5), QPointF(27.5, 30.5), QPointF(28.5, 26));
    body.cubicTo(QPointF(29.5, 21), QPointF(26, 15), QPointF(23, 11));
    body.closeSubpath();
    roundBody(p, body, cloth, 0.7);
    p.save();
    p.setClipPath(body);
    p.setPen(QPen(lit(cloth, 0.3), 0.45, Qt::SolidLine, Qt::RoundCap));
    for (const auto &[a, b] : {std::pair{QPointF(10, 13), QPointF(7, 24)},
                              {QPointF(14, 13), QPointF(13, 21)},
                              {QPointF(21, 13), QPointF(24, 22)}}) {
        QPainterPath fold(a);
        fold.quadTo((a + b) / 2 + QPointF(-1, 0), b);
        p.drawPath(fold);
    }
    p.restore();
    // The rolled-down rim, its far edge behind the heap.
    const QRectF mouth(5.5, 7.5, 21, 7);
    QPainterPath heap(QPointF(7.5, 11.5));
    heap.cubicTo(QPointF(9, 4), QPointF(13, 1.5), QPointF(16, 1.5));
    heap.cubicTo(QPointF(19.5, 1.5), QPointF(23.5, 4), QPointF(24.5, 11.5));
    heap.closeSubpath();
    QPainterPath rimBack;
    rimBack.addEllipse(mouth);
    p.fillPath(rimBack, lit(cloth, 0.25));
    QRadialGradient pg(QPointF(12.5, 4.5), 13);
    pg.setColorAt(0, lit(powder, 0.95));
    pg.setColorAt(0.4, lit(powder, 0.62));
    pg.setColorAt(1, lit(powder, 0.25));
    p.fillPath(heap, pg);
    Rng rng(k.seed);
    speckle(p, rng, heap, lit(powder, 1.0), 18, 0.35);
    speckle(p, rng, heap, lit(powder, 0.2), 14, 0.35);
    QPainterPath rimFront(QPointF(5.5, 11));
    rimFront.cubicTo(QPointF(6, 15.5), QPointF(26, 15.5), QPointF(26.5, 11));
    p.strokePath(rimFront, QPen(lit(cloth, 0.15), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(rimFront, QPen(lit(cloth, 0.75), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(rimFront.translated(-0.3, -0.5), QPen(lit(cloth, 1.0), 0.8, Qt::SolidLine, Qt::RoundCap));
}

// ---- the table -------------------------------------------------------------------------------

QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

const std::vector<Picture> &pictures()
{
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
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qRed(line[x]) < 40 && qGreen(line[x]) > 215 && qBlue(line[x]) > 215)
                line[x] = qRgb(40, qGreen(line[x]), qBlue(line[x]));
    }
}

QImage render(const Picture &picture)
{
    QImage small = drawShrunk({kSize, kSize}, kScale, Qt::black,
                              [&picture](QPainter &p) { picture.draw(p, picture.look); });
    avoidKeyColour(small);
    return small;
}

}  // namespace

std::vector<Art> ingredientArt()
{
    std::vector<Art> out;
    for (const Picture &picture : pictures())
        out.push_back({QStringLiteral("ingredients/%1.jpg").arg(QLatin1String(picture.file)),
                       ArtFormat::Jpeg, {render(picture)}});
    return out;
}
