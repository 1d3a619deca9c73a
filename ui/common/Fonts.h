#pragma once

#include <QFont>

namespace ui {

// Makes "Tahoma" and "MS Sans Serif" available: the system's own faces where it has them,
// otherwise Debian's metric-compatible ones from fonts-wine. Without either, Qt's matcher
// falls back to the closest sans-serif face.
void registerBundledFonts();

// Instead of registerBundledFonts at start, where the desktop would draw the program's faces
// exactly as the picture generator drew the main window's fixed texts: those are drawn from its
// pictures, and no font is looked for, loaded or measured before the faces are registered by
// registerDeferredFonts.
void deferFontsToPictures();

// Whether controls made now draw their first texts from pictures (deferFontsToPictures).
bool textsFromPictures();

// Registers the deferred faces, if they are deferred yet: once the first frame is shown, or as
// soon as a control needs live text. The controls drawn from pictures hear of it by
// QGuiApplication::fontDatabaseChanged and draw their live text from then on.
void registerDeferredFonts();

// Whether fonts-wine's faces are installed, so that they alone can draw the program's texts.
bool bundledFontsInstalled();

// The program's text face at a character height in pixels.
QFont tahoma(int pixelSize, bool bold = false, bool underline = false);

// Whether bold text in `font` is drawn twice, one pixel apart. fonts-wine's Tahoma Bold has
// Tahoma Bold's widths but the regular face's thin strokes; the overstrike gives it the
// weight of the real face. A system that has its own Tahoma needs none.
bool boldByOverstrike(const QFont &font);

// Height of a one-line label and the baseline within it, as Tahoma lays them out
// (the layouts were drawn with its ascent and descent, which differ from the substitutes').
int lineHeight(int pixelSize);
int baseline(int pixelSize);

}  // namespace ui
