// The main window's skin (bronze frame, carved banners, the black panel and the aqua cut-out
// margin) and its two 12 x 12 buttons, all drawn here in code.
#include "Artwork.h"
#include "ExactMath.h"
#include "Pixels.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace {

constexpr int W = 440;
constexpr int H = 514;
constexpr int Fine = 4;  // the frame is drawn at 4x and averaged down
const QRgb Key = qRgb(0, 255, 255);
const QRect Panel(9, 24, 422, 466);  // rows 24-489, columns 9-430

// ---- The cut-out margin, per row, the same on both sides ----------------------------------
constexpr std::array TopCorner{6, 5, 3, 2, 2};        // rows 0-4
constexpr int BannerSide = 1;                          // rows 5-23 and 490-508
constexpr std::array TopFiligree{2, 3, 2, 1, 1, 1, 2, 3, 3, 2, 1, 1, 1, 2,
                                 3, 3, 2, 1, 1, 2, 3, 3, 2, 2, 1, 1};  // rows 24-49; 464-489 mirror it
// Rows 50-57 and 456-463 hold the rods' end ornaments, which reach the edge.
constexpr int FirstBandRows = 6;                       // rows 58-63, margin 4
// Then bands alternating between margin 3 (the vine wraps past the rod's outer side) and 4.
constexpr std::array BandHeights{11, 9, 12, 10, 8, 11, 10, 12, 9, 10, 11, 12, 9, 10, 8, 12, 11, 9, 10,
                                 12, 10, 9, 11, 12, 8, 10, 11, 9, 12, 10, 11, 10, 9, 12, 11, 10, 9, 12};
constexpr std::array BottomCorner{1, 2, 3, 5, 6};     // rows 509-513
// Slits in the end ornaments, at x 3 and x 436.
constexpr std::array SlitRows{56, 57, 456, 457, 458, 459, 460};

struct Band {
    int first;
    int last;
    bool vineOutside;
};

std::vector<Band> rodBands()
{
    std::vector<Band> bands{{58, 58 + FirstBandRows - 1, false}};
    for (size_t i = 0; i < BandHeights.size(); ++i) {
        const int first = bands.back().last + 1;
        bands.push_back({first, first + BandHeights[i] - 1, i % 2 == 0});
    }
    return bands;
}

std::array<int, H> margins()
{
    std::array<int, H> m{};
    for (int y = 0; y < 5; ++y) {
        m[y] = TopCorner[y];
        m[509 + y] = BottomCorner[y];
    }
    for (int y = 5; y <= 23; ++y)
        m[y] = m[H - 1 - y] = BannerSide;
    for (size_t i = 0; i < TopFiligree.size(); ++i)
        m[24 + i] = m[489 - i] = TopFiligree[i];
    for (const Band &band : rodBands())
        for (int y = band.first; y <= band.last; ++y)
            m[y] = band.vineOutside ? 3 : 4;
    return m;
}

// ---- Colours and small helpers ------------------------------------------------------------
const QColor BronzeLight(244, 206, 128);
const QColor Bronze(196, 138, 64);
const QColor BronzeDark(116, 74, 32);
const QColor BronzeDeep(58, 36, 16);
const QColor WoodLight(150, 62, 40);
const QColor Wood(118, 44, 28);
const QColor WoodDark(70, 24, 14);
const QColor Backing(24, 14, 9);

// A fixed pseudo-random value in [0, 1) for a pixel, so the grain is the same on every run.
double hashNoise(int x, int y)
{
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QLinearGradient bronzeGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, BronzeLight);
    g.setColorAt(0.45, Bronze);
    g.setColorAt(1, BronzeDark);
    return g;
}

// ---- Banners ------------------------------------------------------------------------------
// Red-brown wood with a fine horizontal grain, darker towards the lower edge.
QImage woodTexture(int width, int height, int seed)
{
    QImage wood(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double grain = exact::sin(y * 1.9 + 1.6 * exact::sin(x * 0.045 + y * 0.7 + seed)) * 0.5 + 0.5;
            const double shade = 0.25 + 0.5 * y / height + 0.25 * grain + 0.12 * (hashNoise(x + seed, y) - 0.5);
            wood.setPixel(x, y, mix(WoodLight, WoodDark, shade).rgb());
        }
    return wood;
}

// An incised line: its lower right wall catches the light, the upper left lies in shadow.
void carve(QPainter &p, const QPainterPath &path, double width)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 100, 64), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path.translated(0.55, 0.55));
    p.setPen(QPen(QColor(44, 12, 7), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// A running scroll: a wave with a curl in every trough and crest.
QPainterPath scrollwork(double left, double right, double midY, double amplitude)
{
    QPainterPath path;
    const double step = 2 * amplitude + 6;
    path.moveTo(left, midY);
    for (double x = left; x + step <= right + 0.01; x += step) {
        const double sign = int((x - left) / step) % 2 == 0 ? -1 : 1;
        path.cubicTo(x + step * 0.35, midY + sign * amplitude * 1.6, x + step * 0.65, midY + sign * amplitude * 1.6,
                     x + step, midY);
        const QPointF centre(x + step * 0.5, midY + sign * amplitude * 0.35);
        QPainterPath curl;
        curl.moveTo(centre + QPointF(0, sign * amplitude * 0.55));
        curl.arcTo(QRectF(centre - QPointF(2.0, 2.0), QSizeF(4.0, 4.0)), sign > 0 ? 270 : 90, 300);
        path.addPath(curl);
        path.moveTo(x + step, midY);
    }
    return path;
}

// The rim is rounded only at the banner's outer corners; where it meets the sides it is square.
void drawRim(QPainter &p, const QRectF &outer, double radius, bool roundTop)
{
    QPainterPath rounded;
    rounded.addRoundedRect(outer, radius, radius);
    QPainterPath square;
    const double half = outer.height() / 2;
    square.addRect(roundTop ? outer.adjusted(0, half, 0, 0) : outer.adjusted(0, 0, 0, -half));
    p.setPen(QPen(QBrush(bronzeGradient(outer.topLeft(), outer.bottomLeft())), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rounded.united(square));
}

void drawBannerBody(QPainter &p, const QRectF &band, bool top)
{
    const QRectF inner = band.adjusted(1.6, 1.6, -1.6, -1.6);
    p.drawImage(inner, woodTexture(int(inner.width()), int(inner.height()), top ? 3 : 11));
    // A shallow inner bevel: lit along the top, shaded along the bottom.
    p.setPen(QPen(QColor(190, 96, 60, 150), 0.8));
    p.drawLine(inner.topLeft() + QPointF(1, 0.6), inner.topRight() + QPointF(-1, 0.6));
    p.setPen(QPen(QColor(30, 8, 4, 170), 0.8));
    p.drawLine(inner.bottomLeft() + QPointF(1, -0.6), inner.bottomRight() + QPointF(-1, -0.6));
    drawRim(p, band.adjusted(1.1, 1.1, -1.1, -1.1), 5.5, top);
}

// A sunken square where a 12 x 12 button lies; its border stays visible around the button.
void drawRecess(QPainter &p, QPoint buttonAt)
{
    const QRectF well(buttonAt.x() - 2, buttonAt.y() - 2, 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 7, 4));
    p.drawRoundedRect(well, 2, 2);
    QLinearGradient rim(well.topLeft(), well.bottomRight());
    rim.setColorAt(0, BronzeDeep);
    rim.setColorAt(1, BronzeLight);
    p.setPen(QPen(QBrush(rim), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(well.adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

// A bronze boss with a light spot to the upper left.
void drawStud(QPainter &p, QPointF centre, double radius)
{
    QRadialGradient g(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.5);
    g.setColorAt(0, BronzeLight);
    g.setColorAt(0.5, Bronze);
    g.setColorAt(1, BronzeDeep);
    p.setPen(QPen(BronzeDeep, 0.6));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

QString displayFamily()
{
    const int id = QFontDatabase::addApplicationFont(sourcePath("fonts/ruslan-display-cyrillic-400-normal.woff"));
    if (id < 0)
        throw std::runtime_error("cannot load the Ruslan Display face");
    return QFontDatabase::applicationFontFamilies(id).front();
}

// Silver lettering with a dark engraved outline and a drop shadow.
QRectF drawTitle(QPainter &p, const QRectF &band)
{
    QFont font(displayFamily());
    font.setPixelSize(24);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    QPainterPath text;
    text.addText(0, 0, font, QString::fromUtf8("Зельвика"));
    const QRectF bounds = text.boundingRect();
    text.translate(band.center() - bounds.center() + QPointF(0, 0.3));
    const QRectF placed = text.boundingRect();

    p.setPen(QPen(QColor(20, 6, 3, 200), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(20, 6, 3, 200));
    p.drawPath(text.translated(0.9, 1.0));
    QLinearGradient silver(placed.topLeft(), placed.bottomLeft());
    silver.setColorAt(0, QColor(252, 252, 255));
    silver.setColorAt(0.45, QColor(196, 200, 210));
    silver.setColorAt(0.55, QColor(150, 154, 166));
    silver.setColorAt(1, QColor(226, 228, 236));
    p.setPen(QPen(QColor(38, 30, 34), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(silver);
    p.drawPath(text);
    return placed;
}

// A carved panel of the banner: a sunken frame with a running scroll inside.
void drawCartouche(QPainter &p, double left, double right, double midY)
{
    QPainterPath frame;
    frame.addRoundedRect(QRectF(left, midY - 7.5, right - left, 15), 3, 3);
    carve(p, frame, 1.0);
    carve(p, scrollwork(left + 4, right - 4, midY, 3.0), 1.25);
}

void drawTopBanner(QPainter &p)
{
    const QRectF band(0, 0, W, 24);
    drawBannerBody(p, band, true);
    const QRectF title = drawTitle(p, band);
    drawCartouche(p, 34, title.left() - 7, 12);
    drawCartouche(p, title.right() + 7, W - 34, 12);
    drawRecess(p, {16, 8});
    drawRecess(p, {415, 8});
}

void drawBottomBanner(QPainter &p)
{
    const QRectF band(0, 490, W, 24);
    drawBannerBody(p, band, false);
    drawCartouche(p, 32, 208, 502);
    drawCartouche(p, 232, 408, 502);
    QPainterPath rosette;
    rosette.addEllipse(QPointF(220, 502), 6.5, 6.5);
    for (int i = 0; i < 6; ++i)
        rosette.addEllipse(QPointF(220, 502) + exact::onCircle(i * 60.0) * 3.4, 2.2, 2.2);
    carve(p, rosette, 0.9);
    drawStud(p, {21.5, 502}, 4);
    drawStud(p, {418.5, 502}, 4);
}

// ---- Sides: rods, vine, end ornaments and filigree -----------------------------------------
// A cylinder lit from the left: bright band left of its middle, dark towards the panel.
void drawRod(QPainter &p, double left, double top, double bottom)
{
    QLinearGradient g(left, 0, left + 5, 0);
    g.setColorAt(0, BronzeDark);
    g.setColorAt(0.3, BronzeLight);
    g.setColorAt(0.6, Bronze);
    g.setColorAt(1, BronzeDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(left, top, 5, bottom - top));
}

// Per pair of bands the vine runs down the rod's outer side, then crosses its front towards
// the panel, where it disappears behind the rod.
void drawVine(QPainter &p, double outer, double inner, const std::vector<Band> &bands)
{
    const QColor dark(26, 52, 18), mid(72, 132, 42), light(170, 206, 96);
    for (size_t i = 0; i + 1 < bands.size(); ++i) {
        if (!bands[i].vineOutside)
            continue;
        const Band &wrap = bands[i];
        const Band &cross = bands[i + 1];
        QPainterPath strand;
        strand.moveTo(outer, wrap.first - 1.5);
        strand.cubicTo(outer - 0.4, wrap.first + 2, outer - 0.4, wrap.last - 1, outer + (inner - outer) * 0.2, wrap.last + 1);
        strand.cubicTo(outer + (inner - outer) * 0.5, cross.first + 2.5, inner, cross.last - 2, inner + (inner - outer) * 0.15,
                       cross.last + 1.5);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(dark, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
        p.setPen(QPen(mid, 1.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand);
        p.setPen(QPen(light, 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(strand.translated(-0.35, -0.35));
        // A small leaf where the vine leaves the outer side.
        const QPointF stem(outer + (inner - outer) * 0.35, (wrap.last + cross.first) / 2.0 + 1.5);
        QPainterPath leaf;
        leaf.moveTo(stem);
        leaf.quadTo(stem + QPointF((inner - outer) * 0.3, -2.5), stem + QPointF((inner - outer) * 0.55, 0.5));
        leaf.quadTo(stem + QPointF((inner - outer) * 0.2, 1.8), stem);
        p.setPen(QPen(dark, 0.5));
        p.setBrush(mid);
        p.drawPath(leaf);
    }
}

// The rod's cap: a bronze knob over a collar that reaches the window's edge, split by a slit.
void drawRodEnd(QPainter &p, double capTop, double capBottom, double slitTop, double slitBottom)
{
    p.setPen(QPen(BronzeDeep, 0.6));
    p.setBrush(bronzeGradient({0, capTop}, {9, capBottom}));
    p.drawRoundedRect(QRectF(0, capTop, 9, capBottom - capTop), 1.6, 1.6);
    p.setBrush(bronzeGradient({0, slitTop}, {9, slitBottom}));
    p.drawRect(QRectF(0, slitTop, 3, slitBottom - slitTop));
    p.drawRect(QRectF(4, slitTop, 5, slitBottom - slitTop));
    drawStud(p, {4.5, (capTop + capBottom) / 2}, 2.2);
}

// Openwork: a bronze stem along the panel with a wire curl in each lobe of the ragged edge,
// on a dark backing. Drawn for the top corner; the bottom corner is its mirror image.
void drawFiligree(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Backing);
    p.drawRect(QRectF(0, 24, 9, 26));
    QPainterPath wire;
    wire.moveTo(7.6, 24);
    wire.lineTo(7.6, 50);
    for (const double cy : {28.5, 35.5, 42.0}) {
        wire.moveTo(7.6, cy - 3.2);
        wire.quadTo(4.0, cy - 3.6, 2.6, cy - 0.6);
        wire.arcTo(QRectF(2.4, cy - 2.6, 5.0, 5.0), 180, 300);
        wire.addEllipse(QPointF(4.9, cy), 0.55, 0.55);
    }
    wire.moveTo(7.6, 46.5);
    wire.quadTo(4.5, 46.5, 3.5, 49.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(8, 4, 2), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire.translated(0.4, 0.4));
    p.setPen(QPen(QBrush(bronzeGradient({0, 24}, {9, 50})), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wire);
}

// The left side; the right side is drawn mirrored.
void drawSide(QPainter &p, const std::vector<Band> &bands)
{
    drawFiligree(p);
    p.save();
    p.translate(0, H);
    p.scale(1, -1);
    drawFiligree(p);
    p.restore();
    drawRod(p, 4, 54, 460);
    drawVine(p, 3.9, 8.6, bands);
    drawRodEnd(p, 50, 56, 56, 58.6);
    drawRodEnd(p, 461, 464, 455.4, 461);
}

QImage drawFrame()
{
    return drawShrunk({W, H}, Fine, Backing, [](QPainter &p) {
        const std::vector<Band> bands = rodBands();
        drawSide(p, bands);
        p.save();
        p.translate(W, 0);
        p.scale(-1, 1);
        drawSide(p, bands);
        p.restore();
        drawTopBanner(p);
        drawBottomBanner(p);
    });
}

// ---- Exact pixels: panel, key margin, and a dark outline along the cut -------------------
bool isSlit(int x, int y)
{
    return (x == 3 || x == W - 4) && std::find(SlitRows.begin(), SlitRows.end(), y) != SlitRows.end();
}

void cutOut(QImage &skin)
{
    const std::array<int, H> m = margins();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < m[y] || x >= W - m[y] || isSlit(x, y))
                skin.setPixel(x, y, Key);
}

// Edge pixels next to the cut are darkened, so the window's ragged outline reads as metal edge.
void outlineCut(QImage &skin)
{
    const QImage cut = skin.copy();
    const auto keyAt = [&](int x, int y) { return x < 0 || x >= W || y < 0 || y >= H || cut.pixel(x, y) == Key; };
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (!keyAt(x, y) && (keyAt(x - 1, y) || keyAt(x + 1, y) || keyAt(x, y - 1) || keyAt(x, y + 1)))
                skin.setPixel(x, y, mix(QColor(cut.pixel(x, y)), BronzeDeep, 0.55).rgb());
}

QImage skinBitmap()
{
    QImage skin = drawFrame();
    QPainter(&skin).fillRect(Panel, Qt::black);
    cutOut(skin);
    outlineCut(skin);
    return skin;
}

// ---- The buttons, drawn at 8x and scaled down ---------------------------------------------
QImage button(const std::function<void(QPainter &)> &symbol)
{
    constexpr int Scale = 8;
    return drawShrunk({12, 12}, Scale, Qt::black, [&symbol](QPainter &p) {
        p.setPen(QPen(QBrush(bronzeGradient({0, 0}, {12, 12})), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(0.75, 0.75, 10.5, 10.5), 2.2, 2.2);
        symbol(p);
    });
}

void drawCross(QPainter &p)
{
    p.setPen(QPen(QColor(156, 104, 50), 1.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.6, 3.6), QPointF(8.4, 8.4));
    p.drawLine(QPointF(8.4, 3.6), QPointF(3.6, 8.4));
}

// Bright and a little heavier than the frame: the JPEG's halved colour resolution dulls thin strokes.
void drawQuestionMark(QPainter &p)
{
    QPainterPath hook;
    hook.moveTo(4.1, 4.5);
    hook.cubicTo(4.1, 2.3, 8.1, 2.3, 8.0, 4.5);
    hook.cubicTo(7.9, 5.8, 6.1, 5.8, 6.1, 7.3);
    p.setPen(QPen(QColor(255, 212, 110), 1.45, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 212, 110));
    p.drawEllipse(QPointF(6.1, 9.1), 0.85, 0.85);
}

} // namespace

std::vector<Art> skinArt()
{
    return {
        {"skin/skin.bmp", ArtFormat::Bmp24, {skinBitmap()}, 678534},
        {"skin/close.bmp", ArtFormat::Bmp555, {button(drawCross)}, 354},
        {"skin/help.jpg", ArtFormat::Jpeg, {button(drawQuestionMark)}, 697},
    };
}
