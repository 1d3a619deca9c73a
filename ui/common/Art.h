#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The skins' colour key: pixels of exactly this colour are cut out of a skinned window.
constexpr QRgb kSkinKey = qRgb(0, 255, 255);

// The picture stored under :/art/<file>, decoded once and shared by every window. For a
// scaled display, `forScaling` gives it with each aqua pixel next to a kept one painted in
// that neighbour's colour: smoothing would otherwise blend aqua into the kept edge pixels,
// which stay on screen as a fringe. An icon file is taken at `iconSide`.
QPixmap art(const QString &file, bool forScaling = false, int iconSide = 0);

// A stored bitmap's or JPEG's width and height, read from its header without decoding it.
QSize artSize(const QString &file);

// Whether every pixel of the stored picture is opaque, read from its header: a JPEG, or a
// bitmap of 24 bits or fewer without an alpha mask. Any other file may have see-through parts.
bool artIsOpaque(const QString &file);

}  // namespace ui
