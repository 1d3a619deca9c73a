/*
 * Turns a base colour and a surface direction into a shaded colour, and builds the outlines and
 * light effects that the drawing routines combine. Shading goes through lit(): a facet's normal is
 * weighed against one fixed light to pick a level between shadow and highlight, while gradients
 * and outlines name their level directly. Helpers that take an Rng advance the caller's generator,
 * so the order of calls is part of how a picture looks.
 */
#include "IngredientPaint.h"

#include "ExactMath.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ingredient {

namespace {

const QVector3D kLight = QVector3D(-0.55f, -0.65f, 0.52f).normalized();

// Ranges from 0.12 for a face turned away to 1.0 for one facing the light. A level face (0, 0, 1)
// gets 0.12 + 0.88 * 0.52 = 0.58, close to the 0.55 at which lit() gives the plain colour.
double lambert(const QVector3D &normal)
{
    return 0.12 + 0.88 * std::max(0.0f, QVector3D::dotProduct(normal.normalized(), kLight));
}

} // namespace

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

// Two ramps meet at l = 0.55. A channel of 100 becomes 18 at l = 0, stays 100 at 0.55 and reaches
// about 196 at 1. Levels outside 0 to 1 stop at the ends because mix() clamps.
QColor lit(const QColor &c, double l)
{
    const QColor dark = mix(c, Qt::black, 0.82);
    const QColor light = mix(c, Qt::white, 0.62);
    if (l < 0.55)
        return mix(dark, c, l / 0.55);
    return mix(c, light, (l - 0.55) / 0.45);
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
    // The flip below makes the winding of the three points irrelevant, so callers may pass corners
    // in either order.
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

// From a short chord: Qt's angleAtPercent() goes through the C library's atan2.
QPointF directionAt(const QPainterPath &line, double t)
{
    constexpr double Step = 0.002;
    return unit(line.pointAtPercent(std::min(t + Step, 1.0)) - line.pointAtPercent(std::max(t - Step, 0.0)));
}

double headingAt(const QPainterPath &line, double t) { return exact::degrees(directionAt(line, t)); }

QRadialGradient roundLight(const QRectF &box, const QColor &c, double gloss)
{
    // The gradient starts at this off-centre point; gloss changes just its first stop, 0.95 at
    // gloss 1.0 and 0.83 at 0.7.
    const QPointF focus = box.center() + QPointF(-box.width() * 0.28, -box.height() * 0.3);
    QRadialGradient g(focus, std::max(box.width(), box.height()) * 0.95, focus);
    g.setColorAt(0.0, lit(c, 0.55 + 0.4 * gloss));
    g.setColorAt(0.35, lit(c, 0.6));
    g.setColorAt(0.75, lit(c, 0.38));
    g.setColorAt(1.0, lit(c, 0.12));
    return g;
}

void outline(QPainter &p, const QPainterPath &path, const QColor &c, double width)
{
    p.strokePath(path, QPen(lit(c, 0.08), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void roundBody(QPainter &p, const QPainterPath &path, const QColor &c, double gloss)
{
    p.fillPath(path, roundLight(path.boundingRect(), c, gloss));
    outline(p, path, c);
}

void shine(QPainter &p, QPointF at, double rx, double ry, int alpha)
{
    QRadialGradient g(at, std::max(rx, ry));
    g.setColorAt(0, QColor(255, 255, 255, alpha));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.save();
    p.translate(at);
    // Squashes a circle of radius rx about `at`, so the falloff becomes elliptical along with the
    // shape: 3.5 by 2.2 scales y by 0.63. The 0.01 keeps a zero rx from dividing by zero.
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

QPainterPath smoothPath(const std::vector<QPointF> &pts)
{
    const size_t n = pts.size();
    QPainterPath path(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        // Indices wrap so that the curve closes without a corner; adding n before subtracting 1
        // keeps the unsigned index from underflowing at i = 0. At least one point is required.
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
    const double rot = rotDeg * exact::Pi / 180.0;
    for (int i = 0; i < n; ++i) {
        // Each point shifts by up to half of `jitter` steps, so neighbours keep their order while
        // jitter is below 1. With n = 8 and jitter 0.04 that is 0.9 degrees either way. The
        // ellipse is turned afterwards: rx lies along rotDeg, which at -90 is vertical.
        const double a = 2 * exact::Pi * (i + rng.range(-jitter, jitter) * 0.5) / n;
        const double r = 1.0 + rng.range(-jitter, jitter);
        const QPointF local(exact::cos(a) * rx * r, exact::sin(a) * ry * r);
        pts.push_back(c + QPointF(local.x() * exact::cos(rot) - local.y() * exact::sin(rot),
                                  local.x() * exact::sin(rot) + local.y() * exact::cos(rot)));
    }
    return pts;
}

void speckle(QPainter &p, Rng &rng, const QPainterPath &clip, const QColor &c, int count,
             double radius)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    const QRectF box = clip.boundingRect();
    for (int i = 0; i < count; ++i) {
        // Positions cover the bounding box and the clip hides those outside the shape, so fewer
        // than `count` dots may show.
        const QPointF at(rng.range(box.left(), box.right()), rng.range(box.top(), box.bottom()));
        p.setBrush(withAlpha(c, int(rng.range(120, 230))));
        p.drawEllipse(at, radius * rng.range(0.6, 1.3), radius * rng.range(0.6, 1.3));
    }
    p.restore();
}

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
        // A peaked dome keeps its ring at 0.62 of the height, so the inner facets still slope. For
        // height 8 and jitter 1.2 the ring lies between about 3.2 and 6.7, below the peak.
        const double z = d.height * (d.flatTop ? 1.0 : 0.62) * (1 + rng.range(-jitter, jitter) * 0.3);
        r.emplace_back(float(q.x()), float(q.y()), float(z));
    }
    auto flat = [](const QVector3D &v) { return QPointF(v.x(), v.y()); };
    p.setPen(Qt::NoPen);
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const QVector3D normal = faceNormal(o[i], o[j], r[j]);
        p.setBrush(faceColour(c, normal, metallic));
        // A hairline in the facet's own colour covers the antialiasing seam between neighbouring
        // facets.
        p.setPen(QPen(p.brush().color(), 0.08));
        p.drawPolygon(QPolygonF({flat(o[i]), flat(o[j]), flat(r[j]), flat(r[i])}));
    }
    // With a flat top the middle stays unpainted, and the caller fills the table itself, as gem()
    // and drop() do.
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
        // Without this the last facet's brush would fill the whole inner ring.
        p.setBrush(Qt::NoBrush);
        p.drawPath(polygonPath(inner));
    }
    outline(p, polygonPath(d.outer), c);
}

} // namespace ingredient
