#pragma once

#include <QColor>
#include <span>

class QWidget;

namespace ui {

enum class Kind { Label, Picture };

// Tahoma at a character height in pixels.
struct FontSpec {
    int px = 11;
    bool bold = false;
    bool underline = false;
};

// One control of a window's layout table. Texts are UTF-8 and shown verbatim.
struct ControlSpec {
    Kind kind;
    const char *name;
    int x;
    int y;
    FontSpec font = {};
    QRgb color = qRgb(255, 255, 255);
    const char *text = "";
    const char *picture = "";  // below :/art/
    const char *tooltip = "";
    int rightEdge = 0;         // > 0: a right-aligned label ending at this x (exclusive)
    const char *accessibleName = "";  // what a screen reader calls it; else its text or tooltip
    const char *caption = "";  // a shown value: the label of an earlier row that names it
};

// Creates the control as a child of `parent`, named, placed and shown as the row says.
// Labels are drawn on `labelBackground` (see-through when it is invalid).
QWidget *buildControl(QWidget *parent, const ControlSpec &row, QColor labelBackground);

// Builds the rows in order; a row's caption is looked up among the rows before it.
void buildControls(QWidget *parent, std::span<const ControlSpec> rows, QColor labelBackground);

}  // namespace ui
