#pragma once

#include "IngredientShapes.h"

#include <QPainterPath>
#include <QPointF>
#include <QRadialGradient>
#include <QVector3D>
#include <vector>

// Colour, light and shape helpers shared by the ingredient drawing routines. The light falls
// from the upper left onto every picture.
namespace ingredient {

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

// ---- colour and light

// `a` blended towards `b` by t in [0, 1], alpha included.
QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor c, int alpha);
// 0 is the colour in deep shadow, about 0.55 the colour itself, 1 its brightest light.
QColor lit(const QColor &c, double l);
// A flat face turned towards `normal`; metal has harder contrast.
QColor faceColour(const QColor &c, const QVector3D &normal, bool metallic);
// The normal of the plane through three points, turned towards the viewer.
QVector3D faceNormal(const QVector3D &a, const QVector3D &b, const QVector3D &c);
// The radial light of a rounded body: bright towards the upper left, dark at the far rim.
QRadialGradient roundLight(const QRectF &box, const QColor &c, double gloss = 1.0);

// ---- geometry

// The point `radius` away from `centre` at `degrees` (0 = right, 90 = down).
QPointF fromPolar(QPointF centre, double degrees, double radius);
// `v` scaled to length 1 (zero stays zero).
QPointF unit(QPointF v);
// A curve's unit direction at `t`.
QPointF directionAt(const QPainterPath &line, double t);
// The same direction in degrees, as fromPolar() counts them.
double headingAt(const QPainterPath &line, double t);
// A closed path through the points.
QPainterPath polygonPath(const std::vector<QPointF> &points);
// A closed curve through the points (Catmull-Rom), for pebbles, nuggets and blobs.
QPainterPath smoothPath(const std::vector<QPointF> &pts);
// `n` points round an ellipse turned by `rotDeg`, angles and radii jittered by up to
// `jitter`, for outlines that look hand-made.
std::vector<QPointF> ring(Rng &rng, QPointF c, double rx, double ry, int n, double rotDeg,
                          double jitter);

// ---- painting

// A thin dark line round a shape.
void outline(QPainter &p, const QPainterPath &path, const QColor &c, double width = 0.55);
// A rounded body in its radial light, outlined.
void roundBody(QPainter &p, const QPainterPath &path, const QColor &c, double gloss = 1.0);
// A soft white spot where the light catches a glossy surface.
void shine(QPainter &p, QPointF at, double rx, double ry, int alpha = 220);
// A four-pointed star of light.
void sparkle(QPainter &p, QPointF at, double r);
// Scatters dots of a colour over a clipped area.
void speckle(QPainter &p, Rng &rng, const QPainterPath &clip, const QColor &c, int count,
             double radius);

// A domed solid seen from above: its outline at height 0, one ring of facets rising to a flat
// table (gems) or to a peak (rocks). `top` is where the table or peak sits.
struct Dome {
    std::vector<QPointF> outer;
    QPointF top;
    double ringScale = 0.55;
    double height = 6;
    bool flatTop = true;
};

// The dome drawn facet by facet; `jitter` roughens the ring, `edges` lights the facet edges.
void drawDome(QPainter &p, const Dome &d, const QColor &c, Rng &rng, double jitter,
              bool metallic, bool edges);

} // namespace ingredient
