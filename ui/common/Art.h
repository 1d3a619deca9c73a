#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace ui {

// The picture stored under :/art/<file>, decoded once and shared by every window. For a
// scaled display, `forScaling` gives it without the skin's aqua fringe (see
// withoutKeyFringe); an icon file is taken at `iconSide`.
QPixmap art(const QString &file, bool forScaling = false, int iconSide = 0);

// A stored bitmap's or JPEG's width and height, read from its header without decoding it.
QSize artSize(const QString &file);

// Whether every pixel of the stored picture is opaque, read from its header: a JPEG, or a
// bitmap of 24 bits or fewer without an alpha mask. Any other file may have see-through parts.
bool artIsOpaque(const QString &file);

}  // namespace ui
