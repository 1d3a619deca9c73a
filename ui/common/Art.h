#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The skins' colour key: pixels of exactly this colour are cut out of a skinned window.
constexpr QRgb kSkinKey = qRgb(0, 255, 255);

// What a picture's pixels of the colour key become.
enum class KeyPixels {
    Stored,       // left aqua, for the window's shape to cut out
    // For a scaled display: each aqua pixel next to a kept one painted in that neighbour's
    // colour. Smoothing would otherwise blend aqua into the kept edge pixels, which stay on
    // screen as a fringe.
    Bled,
    Transparent,  // for a see-through window, whose shape cuts nothing out
};

// The picture stored under :/art/<file>, decoded once (or, stored as a screen image holds it,
// taken where it is stored) and shared by every window, its aqua pixels made what `key` says.
// An icon file is taken at `iconSide`.
QPixmap art(const QString &file, KeyPixels key = KeyPixels::Stored, int iconSide = 0);

// A stored bitmap's or JPEG's width and height, read from its header without decoding it.
QSize artSize(const QString &file);

// Whether every pixel of the stored picture is opaque, read from its header: a JPEG, or a
// bitmap of 24 bits or fewer, or of 32 without colour masks, and without an alpha mask. Any
// other file may have see-through parts.
bool artIsOpaque(const QString &file);

}  // namespace ui
