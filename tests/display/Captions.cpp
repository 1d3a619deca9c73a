/*
 * Looks for known caption drawings in a screenshot of a tab row by correlating each drawing's ink
 * coverage with the screen's brightness at every offset where it fits. A drawing first becomes a
 * grid of coverage values, findCaption() slides that grid over the row, and findBest() picks the
 * best of a caption's alternative drawings. The two checks at the end share this search: one
 * judges likeness and order, the other contrast and order. Both walk the captions from left to
 * right, carrying the right edge of what was found so far.
 */
#include "Captions.h"

#include "../common/Contrast.h"
#include "Places.h"
#include "XDesktop.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <utility>

Caption captionFromDrawing(const QString &text, const QImage &drawn)
{
    // A drawing without ink leaves this null, with bottom and right at -1, so the loops below add
    // nothing and the caption is 0 by 0.
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    Caption caption{text, {}};
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        caption.cover.append(QList<double>());
        for (int x = ink.left(); x <= ink.right(); ++x)
            caption.cover.last().append(qAlpha(drawn.pixel(x, y)) / 255.0);
    }
    return caption;
}

namespace {
// How closely the screen at `at` shows the caption's columns [from, to).
double likeness(const QImage &shot, const Caption &caption, QPoint at, int from, int to)
{
    // Sums for Pearson's correlation, which ignores scale and offset, so cover in 0..1 compares
    // directly with grey in 0..255. Cover 0, 1 over grey 200, 50 gives spread 1 * 22500 and |2 *
    // 50 - 1 * 250| / 150 = 1, a perfect match though the text is dark.
    double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (int y = 0; y < caption.height(); ++y) {
        for (int x = from; x < to; ++x) {
            const double ink = caption.cover[y][x], seen = qGray(shot.pixel(at + QPoint(x, y)));
            n += 1;
            sx += ink, sy += seen, sxx += ink * ink, syy += seen * seen, sxy += ink * seen;
        }
    }
    const double spread = (n * sxx - sx * sx) * (n * syy - sy * sy);
    // A flat patch of screen, or no pixels at all, has no spread; 0 avoids dividing by it.
    return spread > 0 ? std::abs(n * sxy - sx * sy) / std::sqrt(spread) : 0;
}
}  // namespace

Found findCaption(const QImage &row, const Caption &caption)
{
    // A caption 40 wide has its ends judged on columns 0 to 5 and 34 to 39; one narrower than 6 is
    // judged whole both times.
    const int end = std::min(caption.width(), 6);
    Found best;
    for (int y = 0; y + caption.height() <= row.height(); ++y) {
        for (int x = 0; x + caption.width() <= row.width(); ++x) {
            const double whole = likeness(row, caption, {x, y}, 0, caption.width());
            // Strictly better only, so the first of equal places stays. With nothing above 0, the
            // box stays null. The ends are measured just for a new best, which saves two passes
            // elsewhere.
            if (whole <= best.whole)
                continue;
            best = {QRect(QPoint(x, y), QSize(caption.width(), caption.height())), whole,
                    std::min(likeness(row, caption, {x, y}, 0, end),
                             likeness(row, caption, {x, y}, caption.width() - end, caption.width()))};
        }
    }
    return best;
}

namespace {
// Where the row shows the best of a caption's drawings, and which drawing that is.
std::pair<Found, const Caption *> findBest(const QImage &row, const QList<Caption> &drawn)
{
    // The pointer refers into `drawn`, which must outlive the result.
    std::pair<Found, const Caption *> best{{}, drawn.isEmpty() ? nullptr : &drawn.first()};
    for (const Caption &caption : drawn) {
        const Found here = findCaption(row, caption);
        if (here.whole > best.first.whole)
            best = {here, &caption};
    }
    return best;
}

// The contrast of a caption's ink with its ground where the row shows it at `box`: the
// commonest colour the drawing covers most (fully, unless its strokes are thinner than a pixel)
// against the commonest it leaves bare, so that a tab's edges near the caption count as neither.
double captionContrast(const QImage &row, const Caption &caption, const QRect &box)
{
    double most = 0;
    for (const QList<double> &line : caption.cover)
        most = std::max(most, *std::max_element(line.begin(), line.end()));
    QHash<QRgb, int> ink, ground;
    for (int y = 0; y < caption.height(); ++y) {
        for (int x = 0; x < caption.width(); ++x) {
            const double cover = caption.cover[y][x];
            // With strokes peaking at 0.6, cover from 0.594 up is ink; the blended edge pixels
            // between that and 0 are skipped.
            if (cover >= 0.99 * most || cover == 0)
                ++(cover > 0 ? ink : ground)[row.pixel(box.topLeft() + QPoint(x, y))];
        }
    }
    // 1 is the lowest contrast there is, so a caption without both colours fails.
    return ink.isEmpty() || ground.isEmpty() ? 1 : contrast(commonest(ink), commonest(ground));
}
}  // namespace

QString captionsCut(const QList<QImage> &shown, const QList<QList<Caption>> &drawings)
{
    const QImage row = shown.value(0).copy(kTabRow);
    QStringList seen;
    bool whole = true;
    // Lets a first caption at column 0 pass the order test.
    int right = -1;
    for (const QList<Caption> &drawn : drawings) {
        const Found found = findBest(row, drawn).first;
        const bool ok = found.whole > 0.9 && found.ends > 0.9 && found.box.left() > right;
        seen << QStringLiteral("\"%1\" at %2..%3: likeness %4, its ends %5%6")
                    .arg(drawn.value(0).text).arg(found.box.left()).arg(found.box.right())
                    .arg(found.whole, 0, 'f', 3).arg(found.ends, 0, 'f', 3).arg(ok ? "" : " <-");
        whole = whole && ok;
        // May fall back after a miss, but `whole` is false by then and stays so.
        right = found.box.right();
    }
    qInfo("%s", qPrintable(seen.join(QStringLiteral("; "))));
    if (whole)
        return {};
    keepForTheLog(shown);
    return seen.join('\n');
}

QStringList captionsFaint(const QList<QImage> &shown, const QList<QList<Caption>> &drawings)
{
    const QImage row = shown.value(0).copy(kTabRow);
    QStringList seen, faint;
    int right = -1;
    for (const QList<Caption> &drawn : drawings) {
        const auto [found, caption] = findBest(row, drawn);
        // The order of the tests matters: no drawings means a null pointer, and a null box has no
        // pixels to read.
        const double reads = caption && !found.box.isEmpty() ? captionContrast(row, *caption, found.box) : 1;
        // A caption found over the one before it was not found: its own does not show.
        const bool ok = reads >= 4.5 && found.box.left() > right;
        // Keeps the furthest edge: after captions at 10..50 and 20..40, one starting at 45 still
        // counts as overlapping.
        right = std::max(right, found.box.right());
        seen << QStringLiteral("\"%1\" at %2..%3: likeness %4, %5:1%6")
                    .arg(drawn.value(0).text).arg(found.box.left()).arg(found.box.right())
                    .arg(found.whole, 0, 'f', 3).arg(reads, 0, 'f', 2).arg(ok ? "" : " <-");
        if (!ok)
            faint << seen.last();
    }
    qInfo("%s", qPrintable(seen.join(QStringLiteral("; "))));
    if (!faint.isEmpty())
        keepForTheLog(shown);
    return faint;
}
