#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// A tab's caption as its style draws it on a tab with room to spare: how much of each pixel
// its ink covers, 0 to 1, over the box its ink fills.
struct Caption {
    QString text;
    QList<QList<double>> cover;  // [y][x]
    int width() const { return cover.isEmpty() ? 0 : int(cover.first().size()); }
    int height() const { return int(cover.size()); }
};

// The caption drawn on a see-through image: its ink is what is not see-through.
Caption captionFromDrawing(const QString &text, const QImage &drawn);

// Where a tab row shows a caption best (left to right, the first best), with the likeness of
// the whole caption there and of its first and last letters' width, which a cut caption
// loses first. Likeness is the correlation of the caption's ink with the screen's
// brightness, its sign dropped: light text on a dark tab correlates as well as dark on light.
struct Found {
    QRect box;
    double whole = 0, ends = 0;
};
Found findCaption(const QImage &row, const Caption &caption);

// What is wrong with the help window's tab row as the first of `shown` (helpPages()) has it:
// nothing (empty) when it shows every caption whole, each right of the one before; otherwise
// where each caption was found and how alike, a line a caption, and what the test saw is kept
// for the log. `drawings` holds for each caption, in the row's order, the drawings to look for
// (the best one counts). The figures go to the log either way.
QString captionsCut(const QList<QImage> &shown, const QList<QList<Caption>> &drawings);

// The captions of the same tab row that do not read on their tabs, a line each: their ink at
// less than 4.5:1 (WCAG's floor for text) on its ground, or found over the caption before
// them. (Where a caption's ink does not stand out, it is found nowhere in particular: on
// its tab's bare ground, or over another caption.) Empty when all read; otherwise what the
// test saw is kept for the log. The figures go to the log either way.
QStringList captionsFaint(const QList<QImage> &shown, const QList<QList<Caption>> &drawings);
