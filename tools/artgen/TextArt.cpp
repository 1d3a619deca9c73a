// The main window's fixed texts, each as the program draws it live at scale 1 on the desktop its
// layouts are made for (fonts-wine's faces under Debian's stock font rules), for its first frame
// to show in place of the live text, which then loads no font before it. Qt's own font engine
// gives each glyph's coverage and place, from FreeType's fixed-point hinter and rasteriser; the
// coverage is laid on the pixels here, in integers, as Qt's raster engine lays it.
#include "Artwork.h"
#include "Controls.h"
#include "Fonts.h"
#include "MainLayout.h"
#include "Pixels.h"
#include "TextLabel.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>
#include <QtGui/private/qfontengine_p.h>
#include <QtGui/private/qrawfont_p.h>
#include <QtMath>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <stdexcept>

namespace {
// What Debian's stock rules make of the program's faces (slight hinting, grey anti-aliasing, the
// default LCD filter): all that Qt reads of a face's rules to draw it. While the texts are drawn
// fontconfig knows these alone, whatever the machine's own set-up says.
constexpr const char *kStockRules = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="pattern">
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
</fontconfig>)";

void drawUnderStockRules()
{
    if (!ui::bundledFontsInstalled())
        throw std::runtime_error("fonts-wine's faces are not installed");
    FcConfig *stock = FcConfigCreate();
    const bool set = FcConfigParseAndLoadFromMemory(stock, reinterpret_cast<const FcChar8 *>(kStockRules), FcTrue)
        && FcConfigSetCurrent(stock);
    FcConfigDestroy(stock);  // the current configuration holds a reference of its own
    if (!set)
        throw std::runtime_error("fontconfig refused the stock rules");
    // Qt lists the fonts again, from this set-up, when next asked.
    QFontDatabase::removeAllApplicationFonts();
    ui::registerBundledFonts();
}

QTextLine laidOut(QTextLayout &layout)
{
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

QFontEngine *engineOf(const QGlyphRun &run) { return QRawFontPrivate::get(run.rawFont())->fontEngine; }

// The line's glyphs laid on `image` with the line's top left at `origin`, each where
// QRasterPaintEngine::drawCachedGlyphs puts it: its coverage drawn at the quarter pixel its
// place falls in, from the whole pixel left of it and the pixel row its baseline rounds to.
void layGlyphs(QImage &image, const QTextLine &line, QPointF origin, QRgb colour)
{
    for (const QGlyphRun &run : line.glyphRuns()) {
        QFontEngine *engine = engineOf(run);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF place = origin + places[i];
            const QFixedPoint at(QFixed::fromReal(place.x()), QFixed::fromReal(place.y()));
            const QFixedPoint quarter(engine->subPixelPositionFor(at).x, 0);
            const QFontEngine::Glyph *glyph = engine->glyphData(glyphs[i], quarter, QFontEngine::Format_A8, QTransform());
            if (!glyph)
                continue;
            if (glyph->format != QFontEngine::Format_A8)
                throw std::runtime_error("a glyph without grey coverage");
            const int left = at.x.floor().toInt() + glyph->x, top = at.y.round().toInt() - glyph->y;
            const int stride = (glyph->width + 3) & ~3;
            for (int y = qMax(0, -top); y < glyph->height && top + y < image.height(); ++y) {
                auto *row = reinterpret_cast<QRgb *>(image.scanLine(top + y));
                for (int x = qMax(0, -left); x < glyph->width && left + x < image.width(); ++x)
                    layCoverage(row[left + x], colour, glyph->data[y * stride + x]);
            }
        }
    }
}

// Qt's underline (drawTextItemDecoration's): a solid line of the face's thickness, its offset
// below the baseline rounded up to the middle of a pixel row and kept within the descent. It is
// drawn by Qt's line code without antialiasing, which writes the colour as it is: the same on
// every processor.
void underline(QImage &image, const QTextLine &line, QPointF baselineStart, QRgb colour)
{
    const QFontEngine *engine = engineOf(line.glyphRuns().value(0));
    const qreal offset = engine->underlinePosition().toReal(), descent = engine->descent().toReal();
    qreal below = std::ceil(offset) + 0.5;
    if (offset <= descent)
        below = qMin(below, descent - 0.5);
    QPen pen{QColor(colour)};
    pen.setWidthF(engine->lineThickness().toReal());
    pen.setCapStyle(Qt::FlatCap);
    QPainter painter(&image);
    painter.setPen(pen);
    const qreal y = baselineStart.y() + below;
    painter.drawLine(QLineF(qFloor(baselineStart.x()), y, qFloor(baselineStart.x() + line.naturalTextWidth()), y));
}

QImage ground(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        std::fill(row, row + image.width(), form1::kLabelGround);
    }
    return image;
}

// A row's text in its font, laid out on one line as ui::TextLabel and QLabel lay it out.
struct LaidOutText
{
    explicit LaidOutText(const ui::ControlSpec &row)
        : font(ui::labelFont(row)), text(QString::fromUtf8(row.text)), layout(text, font), line(laidOut(layout))
    {
    }
    // The ground it is drawn on, as wide as the label it stands for and `height` tall.
    QImage canvas(int height) const { return ground({ui::TextLabel::widthOf(font, text), height}); }

    const QFont font;
    const QString text;
    QTextLayout layout;
    const QTextLine line;
};

// A label's text as ui::TextLabel draws it: baseline at the face's, bold by overstrike where
// the face is so drawn, on the label's ground, as wide and tall as the label.
QImage labelText(const ui::ControlSpec &row)
{
    const LaidOutText laid(row);
    QImage image = laid.canvas(ui::lineHeight(laid.font.pixelSize()));
    const int baseline = ui::baseline(laid.font.pixelSize());
    for (int strike = 0; strike < (ui::boldByOverstrike(laid.font) ? 2 : 1); ++strike) {
        layGlyphs(image, laid.line, QPointF(strike, baseline - laid.line.ascent()), row.color);
        if (laid.font.underline())
            underline(image, laid.line, QPointF(strike, baseline), row.color);
    }
    return image;
}

// The description box's first text as its QLabel draws it: from the top left, its first line
// as tall as the face's, on the skin's black.
QImage descriptionText(const ui::ControlSpec &row)
{
    const LaidOutText laid(row);
    QImage image = laid.canvas(qCeil(laid.line.height()));
    layGlyphs(image, laid.line, QPointF(0, 0), row.color);
    return image;
}

// Once each: labels that show the same text alike share a picture.
void add(std::vector<Art> &art, const ui::ControlSpec &row, const QImage &image)
{
    const QString file = QString::fromUtf8(row.picture);
    const auto same = std::find_if(art.begin(), art.end(), [&file](const Art &a) { return a.file == file; });
    if (same == art.end())
        art.push_back({file, ArtFormat::Bmp24, {image}});
    else if (same->images.front() != image)
        throw std::runtime_error(qPrintable(file + ": drawn otherwise for " + QLatin1String(row.name)));
}
}  // namespace

std::vector<Art> textArt()
{
    drawUnderStockRules();
    std::vector<Art> art;
    for (std::span<const ui::ControlSpec> table : form1::kTextTables) {
        for (const ui::ControlSpec &row : table) {
            if (*row.picture && (row.kind == ui::Kind::Label || row.kind == ui::Kind::Link))
                add(art, row, labelText(row));
        }
    }
    add(art, form1::kDescription, descriptionText(form1::kDescription));
    return art;
}
