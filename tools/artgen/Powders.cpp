// The main window's shelf: 34 powder pouches with their emblems, the four element vials
// and the "Список Ингридиентов" button. Everything is drawn four times larger and scaled
// down, so that thin strokes end up as soft one-pixel lines at 32 x 32.
#include "Artwork.h"
#include "ExactMath.h"
#include "Pixels.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgRenderer>
#include <cmath>
#include <functional>

namespace {

constexpr int kIcon = 32;
constexpr int kBig = 4 * kIcon;                  // drawing size before scaling down
const QRectF kEmblemBox(28, 55, 72, 70);         // the pouch's belly, in drawing pixels
const QColor kInk(22, 10, 2);                    // outlines of emblems and pouch

// Gradient stops in order from the lit side to the shaded side. Passing them reversed, as emblem
// 22 does, makes a shape look sunken instead of raised.
struct Tones {
    QColor light, base, dark;
};

const Tones kFire{{255, 130, 95}, {226, 32, 18}, {112, 0, 0}};
const Tones kWater{{120, 160, 255}, {36, 78, 240}, {8, 20, 118}};
const Tones kEarth{{140, 235, 110}, {44, 168, 46}, {8, 78, 14}};
const Tones kAir{{255, 252, 185}, {250, 214, 24}, {160, 110, 0}};
const Tones kOrange{{255, 214, 120}, {255, 140, 10}, {170, 60, 0}};
const Tones kStreak{{255, 255, 200}, {255, 232, 50}, {215, 160, 0}};
const Tones kSmoke{{245, 245, 240}, {200, 198, 192}, {130, 128, 124}};

// Light falls from the upper left onto everything on the shelf.
QLinearGradient litFrom(const QRectF &r, const Tones &t)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, t.light);
    g.setColorAt(0.45, t.base);
    g.setColorAt(1, t.dark);
    return g;
}

// Every layer starts from this format and size: shrink accepts premultiplied pixels, and layers of
// equal size can be laid over each other at 0, 0 without any offset.
QImage blank()
{
    QImage img(kBig, kBig, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The factor is 128 / 32 = 4. Averaging comes before flattening, so a half-covered edge pixel
// keeps its share of colour and fades into black.
QImage shrunk(const QImage &big) { return onBlack(shrink(big, kBig / kIcon)); }

// ---- masks: shapes as alpha images, so that SVG emblems and drawn ones are treated alike

QImage tinted(const QImage &mask, const QBrush &brush)
{
    QImage out = mask;
    QPainter p(&out);
    // SourceIn keeps the mask's alpha and takes all colour from the brush, so whatever colours the
    // mask had are lost.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), brush);
    return out;
}

// Widens a shape by stamping it at each whole-pixel offset inside a disc, which rounds the
// corners. Radius 5 means 81 stamps. Overlapping stamps add up, so soft edges become more solid,
// and whatever is pushed past the image border is cut off.
QImage grown(const QImage &mask, int radius)
{
    QImage out = blank();
    QPainter p(&out);
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius)
                p.drawImage(dx, dy, mask);
    return out;
}

// The band of `mask` within `width` pixels of its edge: a shape drawn in outline.
QImage rim(const QImage &mask, int width)
{
    // Start from solid black and cut the mask out of it, leaving the area outside the shape.
    // Growing that area by `width` makes it reach into the shape, and DestinationIn then keeps
    // only the part of the mask it reached. Pixels beyond the image do not count as outside, so a
    // shape touching the border gets no band there.
    QImage outside(mask.size(), QImage::Format_ARGB32_Premultiplied);
    outside.fill(Qt::black);
    {
        QPainter p(&outside);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(0, 0, mask);
    }
    QImage out = mask;
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, grown(outside, width));
    return out;
}

// A dark contour and a drop shadow lift the emblem off the brown cloth.
QImage withContour(const QImage &emblem)
{
    // The ink is the emblem itself grown by 5 drawing pixels, a little over one pixel of the
    // finished icon. It is drawn twice, first shifted and faint as the shadow, then in place as
    // the contour, and the emblem must come last to cover its middle.
    const QImage ink = tinted(grown(emblem, 5), kInk);
    QImage out = blank();
    QPainter p(&out);
    p.setOpacity(0.55);
    p.drawImage(4, 5, ink);
    p.setOpacity(1);
    p.drawImage(0, 0, ink);
    p.drawImage(0, 0, emblem);
    return out;
}

// ---- the emblem painter: a 100 x 100 unit box laid over the pouch's belly

class Canvas {
public:
    // After this setup one emblem unit is 0.72 drawing pixels across and 0.70 down, so circles
    // come out very slightly flat. The pen is switched off here, and ball and the emblems that
    // call drawEllipse rely on that to get no outline.
    Canvas() : m_image(blank()), m_p(&m_image)
    {
        m_p.setRenderHint(QPainter::Antialiasing);
        m_p.translate(kEmblemBox.topLeft());
        m_p.scale(kEmblemBox.width() / 100, kEmblemBox.height() / 100);
        m_p.setPen(Qt::NoPen);
    }
    QPainter &p() { return m_p; }
    // Ends the painter before giving the image away, so this is the last call on a canvas; nothing
    // can be drawn on it afterwards.
    QImage take()
    {
        m_p.end();
        return m_image;
    }

    // The gradient spans the path's own bounds, so each shape is lit separately, however small it
    // is. Shapes that should share one light have to be united into one path first.
    void fill(const QPainterPath &path, const Tones &t) { m_p.fillPath(path, litFrom(path.boundingRect(), t)); }
    void stroke(const QPainterPath &path, const Tones &t, qreal width, Qt::PenJoinStyle join = Qt::RoundJoin)
    {
        // The bounds are widened by the pen width so that the gradient also covers the stroke's
        // thickness. Without this a vertical line would have bounds of zero width; from (50, 4) to
        // (50, 96) at width 9 they become 41 to 59 across and -5 to 105 down.
        const QRectF r = path.boundingRect().adjusted(-width, -width, width, width);
        m_p.strokePath(path, QPen(litFrom(r, t), width, Qt::SolidLine, Qt::RoundCap, join));
    }
    void line(QPointF a, QPointF b, const Tones &t, qreal width)
    {
        QPainterPath path(a);
        path.lineTo(b);
        stroke(path, t, width);
    }
    void ball(QPointF c, qreal r, const Tones &t)
    {
        // The focal point sits up and to the left, about 0.6 of the radius from the centre. It has
        // to stay inside the circle for the highlight to look round.
        QRadialGradient g(c, r, c - QPointF(r * 0.4, r * 0.45));
        g.setColorAt(0, t.light);
        g.setColorAt(0.5, t.base);
        g.setColorAt(1, t.dark);
        m_p.setBrush(g);
        m_p.drawEllipse(c, r, r);
        m_p.setBrush(Qt::NoBrush);
    }
    // An SVG emblem from assets/sources/powders, filled with lit colour.
    void svg(const QString &name, const Tones &t) { paste(tinted(svgMask(name), litFrom(mapped(kWhole), t))); }
    // `width` counts drawing pixels, not emblem units, because rim works on the finished mask
    // image.
    void svgOutline(const QString &name, const Tones &t, int width)
    {
        paste(tinted(rim(svgMask(name), width), litFrom(mapped(kWhole), t)));
    }

private:
    static constexpr QRectF kWhole{0, 0, 100, 100};
    // Turns emblem units into drawing pixels through the painter's current transform. With the
    // constructor's transform, kWhole maps back onto kEmblemBox. An emblem that changes the
    // transform before calling svg or svgOutline moves the result along with it.
    QRectF mapped(const QRectF &box) const { return m_p.transform().mapRect(box); }
    QImage svgMask(const QString &name) const
    {
        QSvgRenderer svg(sourcePath("powders/" + name + ".svg"));
        QImage mask = blank();
        // This second painter works on a separate image without any transform, which is why the
        // target rectangle has to be mapped to drawing pixels first.
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p, mapped(kWhole));
        return mask;
    }
    // Images are already in drawing pixels, so they bypass the emblem box's scaling.
    void paste(const QImage &image)
    {
        m_p.save();
        m_p.resetTransform();
        m_p.drawImage(0, 0, image);
        m_p.restore();
    }

    // The image must be declared before the painter: members are built in this order and destroyed
    // in reverse, so the painter opens on a finished image and is gone before the image is.
    QImage m_image;
    QPainter m_p;
};

// ---- shapes shared by several emblems

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The outline alternates between the two radii, starting with an outer tip at angle `turn`, in
// degrees. Five points give ten corners 36 degrees apart: -90 outer, -54 inner, -18 outer and so
// on.
QPainterPath star(QPointF c, int points, qreal outer, qreal inner, qreal turn = -90)
{
    QPolygonF poly;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal r = i % 2 ? inner : outer;
        poly << c + exact::onCircle(turn + i * 180.0 / points) * r;
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPainterPath drop(QPointF c, qreal size)
{
    // A tear: point at the top, round belly below; `c` is the belly's centre.
    const qreal r = size / 2;
    // `size` is the belly's width, not the height. For size 34 the radius is 17, the tip lies
    // 29.75 above the centre and the bottom 17 below, so the whole drop is 46.75 high.
    QPainterPath path(c + QPointF(0, -1.75 * r));
    path.cubicTo(c + QPointF(0.35 * r, -1.1 * r), c + QPointF(r, -0.6 * r), c + QPointF(r, 0.05 * r));
    path.cubicTo(c + QPointF(r, 0.6 * r), c + QPointF(0.55 * r, r), c + QPointF(0, r));
    path.cubicTo(c + QPointF(-0.55 * r, r), c + QPointF(-r, 0.6 * r), c + QPointF(-r, 0.05 * r));
    path.cubicTo(c + QPointF(-r, -0.6 * r), c + QPointF(-0.35 * r, -1.1 * r), c + QPointF(0, -1.75 * r));
    return path;
}

// `at` is the upper left corner of a 100 x 100 design that `s` scales, not the bolt's centre. The
// bolt fills 16 to 84 of that width and the whole height.
QPainterPath bolt(QPointF at, qreal s)
{
    auto pt = [&](qreal x, qreal y) { return at + QPointF(x * s, y * s); };
    return polygon({pt(62, 0), pt(16, 56), pt(44, 56), pt(30, 100), pt(84, 38), pt(55, 38), pt(74, 0)});
}

QPainterPath flame(qreal cx, qreal top, qreal bottom, qreal halfWidth)
{
    const qreal h = bottom - top;
    // x counts half-widths from the middle and y runs from 0 at the tip to 1 at the base, so one
    // outline serves wide and narrow flames. The tip leans to the right: with cx 50 and halfWidth
    // 38 it stands at 53.8.
    auto pt = [&](qreal x, qreal y) { return QPointF(cx + x * halfWidth, top + y * h); };
    QPainterPath path(pt(0.1, 0));
    path.cubicTo(pt(0.35, 0.25), pt(1.05, 0.4), pt(1, 0.68));
    path.cubicTo(pt(0.95, 0.9), pt(0.5, 1), pt(0, 1));
    path.cubicTo(pt(-0.5, 1), pt(-0.98, 0.9), pt(-1, 0.66));
    path.cubicTo(pt(-1.02, 0.44), pt(-0.6, 0.32), pt(-0.55, 0.12));
    path.cubicTo(pt(-0.3, 0.28), pt(-0.2, 0.3), pt(-0.12, 0.26));
    path.cubicTo(pt(-0.05, 0.16), pt(0, 0.08), pt(0.1, 0));
    return path;
}

// A cut stone: outline plus facets in three tones, and a yellow glint across it.
void stone(Canvas &c, QPointF at, qreal s, const Tones &t)
{
    auto pt = [&](qreal x, qreal y) { return at + QPointF(x * s, y * s); };
    c.fill(polygon({pt(18, 30), pt(48, 8), pt(84, 24), pt(92, 62), pt(60, 94), pt(14, 74)}), t);
    // The facets are translucent, so the gradient of the fill beneath still shows through them.
    // The fill therefore has to come first, and the glints last.
    c.p().fillPath(polygon({pt(18, 30), pt(48, 8), pt(84, 24), pt(52, 40)}), QColor(t.light.red(), t.light.green(), t.light.blue(), 170));
    c.p().fillPath(polygon({pt(52, 40), pt(84, 24), pt(92, 62), pt(60, 94), pt(58, 62)}), QColor(t.dark.red(), t.dark.green(), t.dark.blue(), 150));
    c.line(pt(26, 64), pt(50, 26), kStreak, 6 * s);
    c.line(pt(44, 80), pt(70, 44), kStreak, 4.5 * s);
}

// An arrow flying to the upper right.
void arrowShape(Canvas &c, QPointF centre, qreal scale, const Tones &t)
{
    c.p().save();
    // Qt applies these to a point in reverse: the arrow, designed lying along the x axis around 0,
    // 0, is turned first, then scaled, then moved to `centre`. Passing true adds the rotation to
    // the existing transform; without it the emblem box's own mapping would be lost.
    c.p().translate(centre);
    c.p().scale(scale, scale);
    c.p().setTransform(exact::rotation(-45), true);
    c.fill(polygon({{-42, -6.5}, {22, -6.5}, {22, 6.5}, {-42, 6.5}}), t);
    c.fill(polygon({{52, 0}, {12, -21}, {20, 0}, {12, 21}}), t);
    c.fill(polygon({{-50, -17}, {-36, -17}, {-26, -4}, {-40, -4}}), t);
    c.fill(polygon({{-50, 17}, {-36, 17}, {-26, 4}, {-40, 4}}), t);
    c.p().restore();
}

// Parallel trails that start beside `tip`, shifted sideways by each offset, and run along `along`,
// which gives both direction and length and must not be zero. Every second trail is cut to 0.7:
// for {-17, 17} the outer two of three are about 24 units long and the middle one about 17.
void streaks(Canvas &c, QPointF tip, QPointF along, std::initializer_list<qreal> offsets, qreal width)
{
    const QPointF unit = along / std::sqrt(QPointF::dotProduct(along, along));
    const QPointF side(-unit.y(), unit.x());
    int i = 0;
    for (qreal off : offsets) {
        const QPointF a = tip + side * off;
        c.line(a, a + along * (i++ % 2 ? 0.7 : 1.0), kStreak, width);
    }
}

// ---- the 34 emblems

using Emblem = std::function<void(Canvas &)>;

// `image` becomes the number in the output file name, so it must be unique in the list and must
// not collide with the numbers powderArt gives the vials (36 to 39) and the button (44).
struct Powder {
    int image;
    Emblem emblem;
};

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The entries are only recipes: nothing is drawn until powderIcon hands one a fresh canvas, so no
// entry can depend on painter state left by another.
const std::vector<Powder> &powders()
{
    static const std::vector<Powder> list{
        // fire
        {11, [](Canvas &c) {
             // The trails go first so that the arrow covers their near ends.
             streaks(c, {28, 74}, {-17, 17}, {-13, 0, 13}, 5);
             arrowShape(c, {58, 44}, 0.84, kFire);
         }},
        {13, [](Canvas &c) {
             c.stroke([] { QPainterPath p; p.addEllipse(QPointF(50, 62), 34, 30); return p; }(), kFire, 13);
             c.fill(polygon({{30, 18}, {70, 18}, {82, 30}, {50, 56}, {18, 30}}), kOrange);
             c.p().fillPath(polygon({{30, 18}, {70, 18}, {62, 30}, {38, 30}}), QColor(255, 235, 170));
             c.p().fillPath(polygon({{82, 30}, {50, 56}, {62, 30}}), QColor(190, 70, 0, 200));
         }},
        {10, [](Canvas &c) {
             streaks(c, {40, 62}, {-36, 34}, {-18, 0, 18}, 6);
             c.ball({58, 44}, 33, kFire);
         }},
        {24, [](Canvas &c) {
             c.fill(flame(50, 0, 100, 38), kFire);
             c.fill(flame(51, 28, 100, 25), kOrange);
             c.fill(flame(52, 58, 98, 13), kStreak);
         }},
        {12, [](Canvas &c) {
             // The smoke is drawn before the rod, which covers the lower ends of both wisps.
             for (qreal x : {34.0, 64.0}) {
                 QPainterPath puff({x, 64});
                 puff.cubicTo(x - 22, 50, x + 20, 36, x + 2, 20);
                 puff.cubicTo(x - 10, 10, x + 2, 4, x + 10, 2);
                 c.stroke(puff, kSmoke, 7);
             }
             QPainterPath rod;
             rod.addRoundedRect(2, 66, 96, 22, 10, 10);
             QLinearGradient g(0, 66, 0, 88);
             g.setColorAt(0, kFire.light);
             g.setColorAt(0.4, kFire.base);
             g.setColorAt(1, kFire.dark);
             c.p().fillPath(rod, g);
         }},
        {32, [](Canvas &c) {
             for (int i = 0; i < 7; ++i) {
                 // Seven rays fan out from -165 to -15 degrees in steps of 25, with the fourth at
                 // -90. Each runs from 36 to 54 units from the point (50, 62).
                 const QPointF dir = exact::onCircle(-165 + i * 25.0);
                 c.line(QPointF(50, 62) + dir * 36, QPointF(50, 62) + dir * 54, kStreak, 7);
             }
             QPainterPath eye({4, 64});
             eye.cubicTo(22, 36, 78, 36, 96, 64);
             eye.cubicTo(78, 92, 22, 92, 4, 64);
             c.fill(eye, kFire);
             c.ball({50, 64}, 15, {{255, 200, 150}, {170, 10, 0}, {70, 0, 0}});
             c.p().setBrush(QColor(15, 0, 0));
             c.p().drawEllipse(QPointF(50, 64), 7, 7);
             c.p().setBrush(QColor(255, 240, 220));
             c.p().drawEllipse(QPointF(45, 59), 3.5, 3.5);
         }},
        {20, [](Canvas &c) {
             for (QPointF b : {QPointF(28, 30), QPointF(74, 30), QPointF(50, 74)}) {
                 streaks(c, b + QPointF(-10, 10), {-14, 14}, {-7, 7}, 4.5);
                 c.ball(b, 20, kFire);
             }
         }},
        {28, [](Canvas &c) {
             // Uniting the three flames gives one silhouette without inner edges, and a single
             // gradient from top to bottom colours them as one fire.
             const QPainterPath fire = flame(26, 26, 84, 19).united(flame(50, 0, 86, 27)).united(flame(75, 18, 84, 19));
             QLinearGradient g(0, 0, 0, 86);
             g.setColorAt(0.1, kFire.base);
             g.setColorAt(1, kOrange.base);
             c.p().fillPath(fire, g);
             c.fill(flame(30, 52, 84, 10).united(flame(51, 34, 86, 14)).united(flame(71, 48, 84, 10)), kStreak);
             const Tones logs{{205, 110, 80}, {140, 30, 14}, {70, 0, 0}};
             c.line({8, 94}, {92, 78}, logs, 11);
             c.p().strokePath([] { QPainterPath l({8, 78}); l.lineTo(92, 94); return l; }(), QPen(kInk, 15, Qt::SolidLine, Qt::RoundCap));
             c.line({8, 78}, {92, 94}, logs, 11);
         }},
        {30, [](Canvas &c) {
             c.fill(polygon({{4, 10}, {96, 10}, {50, 96}}), kFire);
             c.p().fillPath(polygon({{4, 10}, {96, 10}, {84, 18}, {18, 18}}), QColor(255, 150, 120, 160));
         }},
        {35, [](Canvas &c) {
             QPolygonF spikes;
             for (int i = 0; i < 24; ++i) {
                 // Odd corners are the valleys at 22. Even ones alternate between long and short
                 // spikes: corner 0 reaches 52, corner 2 reaches 40, corner 4 reaches 52 again.
                 // That makes six spikes of each length.
                 const qreal r = i % 2 ? 22 : (i % 4 ? 40 : 52);
                 spikes << QPointF(50, 50) + exact::onCircle(i * 15.0 - 90) * r;
             }
             QPainterPath burst;
             burst.addPolygon(spikes);
             burst.closeSubpath();
             c.fill(burst, kFire);
             c.fill(star({50, 50}, 8, 30, 13, -67.5), kOrange);
             c.ball({50, 50}, 9, kStreak);
         }},
        // water
        {14, [](Canvas &c) {
             c.line({50, 4}, {50, 96}, kWater, 9);
             c.line({4, 50}, {96, 50}, kWater, 9);
         }},
        {15, [](Canvas &c) {
             c.fill(polygon({{2, 50}, {44, 10}, {44, 33}, {98, 33}, {98, 67}, {44, 67}, {44, 90}}), kWater);
         }},
        {16, [](Canvas &c) {
             c.ball({50, 50}, 44, kWater);
             QPainterPath face;
             face.addEllipse(QPointF(50, 50), 32, 32);
             // The gradient runs from lower right to upper left, against the light on the ball
             // beneath. This makes the inner ring look like the wall of a hollow, with the flat
             // disc as its floor.
             QLinearGradient g(82, 82, 18, 18);
             g.setColorAt(0, kWater.light);
             g.setColorAt(1, kWater.dark);
             c.p().fillPath(face, g);
             face.clear();
             face.addEllipse(QPointF(50, 50), 28, 28);
             c.p().fillPath(face, kWater.base);
         }},
        {21, [](Canvas &c) { c.svg("death-skull", kWater); }},
        {33, [](Canvas &c) {
             for (QPointF d : {QPointF(26, 38), QPointF(74, 38), QPointF(50, 80)})
                 c.fill(drop(d, 34), kWater);
         }},
        {17, [](Canvas &c) {
             const QPainterPath cross = polygon({{32, 2}, {68, 2}, {68, 32}, {98, 32}, {98, 68}, {68, 68}, {68, 98},
                                                 {32, 98}, {32, 68}, {2, 68}, {2, 32}, {32, 32}});
             c.fill(cross, kWater);
             c.p().strokePath(cross, QPen(QColor(6, 12, 70), 7, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
         }},
        {34, [](Canvas &c) { c.svgOutline("death-skull", kWater, 5); }},
        {43, [](Canvas &c) {
             for (QPointF d : {QPointF(26, 34), QPointF(74, 34), QPointF(26, 82), QPointF(74, 82)})
                 c.fill(drop(d, 26), kWater);
         }},
        {29, [](Canvas &c) {
             c.stroke([] { QPainterPath p; p.addEllipse(QPointF(50, 50), 42, 42); return p; }(), kWater, 11);
             c.line({50, 20}, {50, 80}, kWater, 10);
             c.line({20, 50}, {80, 50}, kWater, 10);
         }},
        // earth
        {6, [](Canvas &c) { stone(c, {2, 2}, 0.96, kEarth); }},
        {7, [](Canvas &c) {
             const QPainterPath shirt = polygon({{30, 6}, {42, 12}, {58, 12}, {70, 6}, {98, 22}, {90, 46}, {76, 40},
                                                 {78, 96}, {22, 96}, {24, 40}, {10, 46}, {2, 22}});
             c.fill(shirt, kEarth);
             // The clip keeps the mail rings inside the shirt. The restore below has to come
             // before the collar and hem, or their strokes would be cut at the outline too.
             c.p().save();
             c.p().setClipPath(shirt);
             const QPen ring(QColor(6, 50, 10), 2.6);
             for (int row = 0; row < 9; ++row)
                 for (int col = 0; col < 10; ++col) {
                     // Odd rows are shifted by 5.25, half of the 10.5 pitch, so the rings
                     // interlock. Each arc spans 200 to 340 degrees, the lower part of a circle;
                     // arcMoveTo puts the start on the arc, since arcTo alone would draw a line to
                     // it from the origin.
                     const QPointF at(col * 10.5 + (row % 2) * 5.25, 18 + row * 9.5);
                     c.p().strokePath([at] { QPainterPath a; a.arcMoveTo(QRectF(at, QSizeF(9, 9)), 200);
                                             a.arcTo(QRectF(at, QSizeF(9, 9)), 200, 140); return a; }(), ring);
                 }
             c.p().restore();
             c.line({40, 14}, {60, 14}, kEarth, 5);
             c.line({24, 94}, {76, 94}, kEarth, 6);
         }},
        {8, [](Canvas &c) {
             QPainterPath shield({8, 6});
             shield.lineTo(92, 6);
             shield.lineTo(92, 42);
             shield.cubicTo(92, 70, 70, 88, 50, 98);
             shield.cubicTo(30, 88, 8, 70, 8, 42);
             shield.closeSubpath();
             c.fill(shield, kEarth);
             c.p().strokePath(shield, QPen(kEarth.dark, 5));
             c.line({50, 14}, {50, 86}, {kEarth.light, kEarth.light, kEarth.base}, 6);
             c.line({16, 40}, {84, 40}, {kEarth.light, kEarth.light, kEarth.base}, 6);
         }},
        {19, [](Canvas &c) { c.svg("hand", kEarth); }},
        {23, [](Canvas &c) {
             stone(c, {-2, -2}, 0.6, kEarth);
             stone(c, {40, 40}, 0.6, kEarth);
         }},
        {27, [](Canvas &c) {
             c.line({12, 92}, {58, 44}, {{120, 90, 40}, {40, 120, 30}, {8, 60, 10}}, 10);
             c.fill(star({64, 36}, 5, 26, 11, -80), kEarth);
             const Tones glitter{{245, 255, 225}, {180, 245, 150}, {60, 160, 50}};
             c.fill(star({22, 24}, 4, 15, 4), glitter);
             c.fill(star({90, 72}, 4, 13, 3.5), glitter);
             c.fill(star({84, 8}, 4, 9, 2.5), glitter);
         }},
        {31, [](Canvas &c) {
             QPainterPath heart({50, 96});
             heart.cubicTo(20, 74, 2, 54, 2, 32);
             heart.cubicTo(2, 14, 16, 4, 29, 4);
             heart.cubicTo(40, 4, 48, 11, 50, 22);
             heart.cubicTo(52, 11, 60, 4, 71, 4);
             heart.cubicTo(84, 4, 98, 14, 98, 32);
             heart.cubicTo(98, 54, 80, 74, 50, 96);
             c.fill(heart, kEarth);
         }},
        {9, [](Canvas &c) {
             // The ink slab serves as mortar. Bricks of 30 x 19 on a pitch of 32 x 21 leave gaps
             // of 2 units through which it shows.
             c.p().fillRect(QRectF(2, 8, 96, 86), kInk);
             for (int row = 0; row < 4; ++row) {
                 const qreal y = 10 + row * 21;
                 for (qreal x = row % 2 ? -22 : 2; x < 98; x += 32) {
                     // Odd rows start at -22, outside the wall, so cutting to the wall's rectangle
                     // is what makes the part bricks: the first one, -22 to 8, is reduced to 4 to
                     // 8, and the last, 74 to 104, to 74 to 96.
                     const QRectF brick = QRectF(x, y, 30, 19).intersected(QRectF(4, 8, 92, 86));
                     QPainterPath path;
                     path.addRect(brick);
                     c.fill(path, kEarth);
                 }
             }
         }},
        // air
        {1, [](Canvas &c) { c.fill(star({50, 54}, 5, 52, 21), kAir); }},
        {3, [](Canvas &c) { c.svg("fist", kAir); }},
        {4, [](Canvas &c) { c.fill(bolt({4, 0}, 1), kAir); }},
        {5, [](Canvas &c) { c.stroke(star({50, 54}, 5, 48, 20), kAir, 9, Qt::MiterJoin); }},
        {18, [](Canvas &c) { c.svg("footprint", kAir); }},
        {26, [](Canvas &c) {
             c.fill(bolt({-6, 0}, 0.7), kAir);
             c.fill(bolt({42, 30}, 0.7), kAir);
         }},
        {22, [](Canvas &c) {
             QPainterPath square;
             square.addRect(12, 12, 76, 76);
             c.fill(square, kAir);
             QPainterPath face;
             face.addRect(24, 24, 52, 52);
             // Reversed tones put the dark side at the upper left, so the inner square looks
             // pressed into the outer one.
             c.fill(face, {kAir.dark, kAir.base, kAir.light});
             face.clear();
             face.addRect(27, 27, 46, 46);
             c.p().fillPath(face, kAir.base);
         }},
    };
    return list;
}

// ---- the pouch, one drawing shared by every icon

QPainterPath pouchBody()
{
    // Pouch coordinates are drawing pixels on the full 128 x 128 image, not units of the emblem
    // box. The body must stay wide enough around kEmblemBox to carry the emblems.
    QPainterPath body({50, 44});
    body.cubicTo(30, 52, 7, 68, 7, 92);
    body.cubicTo(7, 114, 30, 126, 64, 126);
    body.cubicTo(98, 126, 121, 114, 121, 92);
    body.cubicTo(121, 68, 98, 52, 78, 44);
    body.closeSubpath();
    return body;
}

QPainterPath pouchRuffle()
{
    QPainterPath top({52, 46});
    top.cubicTo(46, 36, 34, 28, 30, 17);
    top.lineTo(40, 19);
    top.lineTo(46, 7);
    top.lineTo(55, 16);
    top.lineTo(64, 4);
    top.lineTo(73, 15);
    top.lineTo(83, 7);
    top.lineTo(88, 18);
    top.lineTo(98, 16);
    top.cubicTo(93, 28, 82, 36, 76, 46);
    top.closeSubpath();
    return top;
}

// `light` is the brightest point and `reach` the distance at which the cloth is darkest; anything
// farther away keeps that last colour.
void cloth(QPainter &p, const QPainterPath &shape, QPointF light, qreal reach)
{
    QRadialGradient g(light, reach);
    g.setColorAt(0, QColor(214, 160, 98));
    g.setColorAt(0.4, QColor(166, 108, 58));
    g.setColorAt(0.75, QColor(110, 66, 30));
    g.setColorAt(1, QColor(58, 32, 12));
    p.fillPath(shape, g);
}

void folds(QPainter &p)
{
    const QPen crease(QColor(60, 32, 10, 120), 2.5, Qt::SolidLine, Qt::RoundCap);
    QPainterPath lines;
    lines.moveTo(56, 48);
    lines.cubicTo(46, 56, 36, 62, 30, 74);
    lines.moveTo(72, 48);
    lines.cubicTo(84, 56, 94, 62, 100, 72);
    lines.moveTo(64, 48);
    lines.cubicTo(64, 52, 66, 54, 66, 58);
    // This crease and the next three start at the notches of pouchRuffle's upper edge, (55, 16),
    // (73, 15), (40, 19) and (88, 18), and end at y 42, just under the cord. Changing the ruffle's
    // outline means moving them as well.
    lines.moveTo(55, 16);
    lines.cubicTo(57, 26, 58, 34, 58, 42);
    lines.moveTo(73, 15);
    lines.cubicTo(71, 26, 70, 34, 70, 42);
    lines.moveTo(40, 19);
    lines.cubicTo(46, 28, 50, 34, 53, 42);
    lines.moveTo(88, 18);
    lines.cubicTo(82, 28, 78, 34, 75, 42);
    p.strokePath(lines, crease);
    const QPen sheen(QColor(236, 190, 130, 90), 2.5, Qt::SolidLine, Qt::RoundCap);
    QPainterPath glint;
    glint.moveTo(20, 78);
    glint.cubicTo(24, 66, 32, 58, 42, 54);
    p.strokePath(glint, sheen);
}

// Covers the seam between ruffle and body and the inner ends of the folds, so it has to be painted
// after them. The band spans y 39 to 48, which is where the creases above and below it stop or
// start.
void cord(QPainter &p)
{
    QPainterPath band;
    band.addRoundedRect(44, 39, 40, 9, 4.5, 4.5);
    QLinearGradient rope(0, 39, 0, 48);
    rope.setColorAt(0, QColor(244, 222, 170));
    rope.setColorAt(0.5, QColor(196, 156, 94));
    rope.setColorAt(1, QColor(104, 72, 34));
    p.fillPath(band, rope);
    p.strokePath(band, QPen(kInk, 2));
    const QPen twist(QColor(70, 46, 18, 200), 1.6);
    for (qreal x = 48; x < 82; x += 5)
        p.strokePath([x] { QPainterPath t({x, 47}); t.lineTo(x + 4, 40); return t; }(), twist);
    QPainterPath ends({84, 44});
    ends.cubicTo(92, 48, 94, 54, 92, 60);
    ends.moveTo(84, 44);
    ends.cubicTo(96, 44, 102, 48, 104, 54);
    // The same path is stroked twice, ink first and rope on top; the difference in width leaves a
    // 1.4 pixel outline on each side. The knot is drawn after this and hides where both ends
    // begin.
    p.strokePath(ends, QPen(kInk, 6, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(ends, QPen(QColor(222, 190, 130), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(214, 178, 116));
    p.drawEllipse(QPointF(84, 44), 5.5, 5);
}

// Burlap grain: each final pixel of cloth a little lighter or darker, from a fixed seed.
void weave(QImage &img)
{
    quint32 seed = 11;
    // A 4 x 4 block becomes exactly one icon pixel in shrunk, so the grain survives the averaging.
    // The step must stay equal to kBig / kIcon, and `img` must be kBig on each side.
    for (int by = 0; by < kBig; by += 4)
        for (int bx = 0; bx < kBig; bx += 4) {
            seed = seed * 1664525u + 1013904223u;
            // The top byte of the seed gives 0 to 16, less 8, so -8 to 8; the checkerboard then
            // adds or takes 3, for a total between -11 and 11. Using one shift for all three
            // channels changes the brightness and hardly the hue.
            const int shift = int(seed >> 24) % 17 - 8 + ((bx + by) / 4 % 2 ? 3 : -3);
            for (int y = by; y < by + 4; ++y) {
                auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
                for (int x = bx; x < bx + 4; ++x) {
                    const QRgb c = line[x];
                    const int a = qAlpha(c);
                    // Colours are premultiplied, so the shift is scaled by alpha: 8 at alpha 128
                    // becomes 4. Clamping to `a` keeps each channel within its alpha, and fully
                    // transparent pixels stay untouched.
                    const int d = shift * a / 255;
                    line[x] = qRgba(qBound(0, qRed(c) + d, a), qBound(0, qGreen(c) + d, a), qBound(0, qBlue(c) + d, a), a);
                }
            }
        }
}

QImage pouch()
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPen edge(kInk, 3);
    // The body is painted after the ruffle and covers its lower edge.
    cloth(p, pouchRuffle(), {44, 10}, 48);
    p.strokePath(pouchRuffle(), edge);
    cloth(p, pouchBody(), {40, 62}, 92);
    p.strokePath(pouchBody(), edge);
    folds(p);
    // weave writes straight into the scan lines, so the painter is ended first. It starts again
    // for the cord, which thereby stays free of grain, and the antialiasing hint has to be set
    // anew because begin resets it.
    p.end();
    weave(img);
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    cord(p);
    return img;
}

QImage powderIcon(const Emblem &emblem)
{
    // The pouch is drawn once and reused. Assigning it to `big` shares the pixels until the
    // painter below opens, at which point Qt makes a separate copy, so emblems never mark the
    // shared pouch.
    static const QImage bag = pouch();
    Canvas canvas;
    emblem(canvas);
    QImage big = bag;
    // The temporary painter ends with this statement, before shrunk reads the picture.
    QPainter(&big).drawImage(0, 0, withContour(canvas.take()));
    return shrunk(big);
}

// ---- the element vials

QImage vial(const Tones &powder)
{
    QImage img = blank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath glass;
    glass.addEllipse(QPointF(64, 86), 38, 38);
    glass.addRect(52, 16, 24, 50);
    // Merges bulb and neck into one outline. Otherwise the later stroke would also draw the edges
    // where the two overlap.
    glass = glass.simplified();
    p.fillPath(glass, QColor(70, 84, 100, 110));

    QPainterPath heap({20, 86});
    heap.cubicTo(40, 74, 90, 76, 108, 88);
    // The heap is deliberately larger than the bulb; intersecting it with the glass trims it to
    // the inner wall.
    heap.lineTo(108, 128);
    heap.lineTo(20, 128);
    heap.closeSubpath();
    QRadialGradient g(QPointF(50, 84), 60);
    g.setColorAt(0, powder.light);
    g.setColorAt(0.45, powder.base);
    g.setColorAt(1, powder.dark);
    p.fillPath(glass.intersected(heap), g);
    quint32 seed = 7;    // grains scattered from a fixed seed, so the picture never changes
    auto next = [&seed](int range) { return int((seed = seed * 1664525u + 1013904223u) >> 16) % range; };
    const QPainterPath pile = glass.intersected(heap);
    // A grain whose upper left corner misses the pile is dropped, not tried again, so 160 is an
    // upper limit. Every third attempt uses the dark tone and the others the light one.
    for (int i = 0; i < 160; ++i) {
        const QPointF at(26 + next(76), 80 + next(44));
        if (pile.contains(at))
            p.fillRect(QRectF(at, QSizeF(3, 3)), i % 3 ? powder.light : powder.dark);
    }

    // The outline comes after powder and grains, so it covers grains that stick out over the glass
    // edge.
    p.strokePath(glass, QPen(QColor(170, 196, 214), 3.5));
    QPainterPath lip;
    lip.addRoundedRect(47, 14, 34, 8, 4, 4);
    p.fillPath(lip, QColor(190, 210, 226));
    QPainterPath cork;
    cork.addRoundedRect(54, 2, 20, 14, 3, 3);
    p.fillPath(cork, litFrom(cork.boundingRect(), {{214, 160, 98}, {150, 96, 48}, {80, 46, 18}}));
    const QPen shine(QColor(255, 255, 255, 230), 5, Qt::SolidLine, Qt::RoundCap);
    p.setPen(shine);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: this one runs
    // from 130 to 190 degrees, on the bulb's left. Its box is centred on the bulb, at (64, 86),
    // with radius 30 inside the bulb's 38.
    p.drawArc(QRectF(34, 56, 60, 60), 130 * 16, 60 * 16);
    p.drawLine(QPointF(57, 26), QPointF(57, 52));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(88, 70), 3, 3);
    return shrunk(img);
}

// ---- the "Список Ингридиентов" button

// The display face has one set of letter shapes; a word's first letter is set taller
// so that capitals stand out from the small letters.
QPainterPath lettering(const QString &words)
{
    // Qt's font database needs a QGuiApplication to exist by now. If the font does not load, the
    // family list is empty, and value(0) returns an empty name where an index would be out of
    // range.
    const int id = QFontDatabase::addApplicationFont(sourcePath("fonts/ruslan-display-cyrillic-400-normal.woff"));
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    QFont capital(family), small(family);
    capital.setPixelSize(20);
    small.setPixelSize(15);
    QPainterPath path;
    qreal x = 0;
    for (const QString &word : words.split(' ')) {
        for (int i = 0; i < word.size(); ++i) {
            const QFont &font = i == 0 ? capital : small;
            // Letters are placed one by one on a baseline at y 0, each moved on by the advance of
            // its own font, so most of the path has negative y. The caller has to centre it by its
            // bounding rectangle.
            path.addText(x, 0, font, word.at(i));
            x += QFontMetricsF(font).horizontalAdvance(word.at(i));
        }
        x += QFontMetricsF(small).horizontalAdvance(' ') * 1.4;
    }
    return path;
}

// Unlike the icons, the button is drawn at its final size and never shrunk, so its one-pixel lines
// depend on whole coordinates and on antialiasing staying off until the lettering.
QImage listButton()
{
    const int w = 225, h = 25;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    // Bronze catches the light on its upper and left edges.
    p.setPen(QColor(222, 166, 96));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(QColor(150, 94, 40));
    // The dark lines start one pixel in, so the lower left and upper right corners keep the light
    // tone.
    p.drawLine(1, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 1, w - 1, h - 1);
    p.setPen(QColor(88, 52, 20));
    // A one-pixel pen makes drawRect cover one pixel more than the given size, so this frame spans
    // 1 to 223 across and 1 to 23 down, just inside the outer one.
    p.drawRect(1, 1, w - 3, h - 3);

    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath text = lettering(QStringLiteral("Список Ингридиентов"));
    const QRectF r = text.boundingRect();
    // Subtracting left and top makes up for the path not starting at 0, 0. A text 15 high with its
    // top at -14 gets its baseline at 5 + 14 = 19. Rounding keeps the baseline on a whole pixel.
    const QPointF at(qRound((w - r.width()) / 2 - r.left()), qRound((h - r.height()) / 2 - r.top()));
    // The shadow, one pixel down and to the right, must be painted before the silver letters.
    p.fillPath(text.translated(at + QPointF(1, 1)), QColor(60, 60, 70));
    QLinearGradient silver(0, at.y() + r.top(), 0, at.y() + r.bottom());
    silver.setColorAt(0, Qt::white);
    silver.setColorAt(0.45, QColor(238, 238, 242));
    silver.setColorAt(1, QColor(160, 162, 172));
    p.fillPath(text.translated(at), silver);
    return img;
}

} // namespace

// Draws the whole set on each call: the powders in list order, then the vials, then the button, 39
// pictures in all. Only the recipe list and the bare pouch are kept between calls.
std::vector<Art> powderArt()
{
    std::vector<Art> art;
    for (const Powder &powder : powders())
        art.push_back({QStringLiteral("shelf/Image%1.bmp").arg(powder.image), ArtFormat::Bmp24, {powderIcon(powder.emblem)}});
    const std::pair<int, Tones> vials[] = {{36, kFire}, {37, kWater}, {38, kEarth}, {39, kAir}};
    for (const auto &[image, tones] : vials)
        art.push_back({QStringLiteral("shelf/Image%1.bmp").arg(image), ArtFormat::Bmp24, {vial(tones)}});
    art.push_back({QStringLiteral("shelf/Image44.bmp"), ArtFormat::Bmp24, {listButton()}});
    return art;
}
