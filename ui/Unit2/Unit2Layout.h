#pragma once

#include "Controls.h"

#include <QStringList>
#include <span>

namespace unit2 {

// One numbered ingredient: its name in the lists, its picture and its number label.
struct GridEntry {
    int number;
    const char *name;
    const char *picture;
    int pictureX;
    int pictureY;
    const char *label;
    int labelX;
    int labelY;
};

// The 47 numbered herbs (1 to 15) and stones (16 to 47), in number order.
std::span<const GridEntry> grid();

// Background, buttons, title and headings, the metals and the finishing pair.
// The title is centred on the window at kTitleCentre.
std::span<const ui::ControlSpec> fixedControls();
constexpr double kTitleCentre = 220.5;

// The links block, each label centred on kLinksCentre.
std::span<const ui::ControlSpec> links();
constexpr int kLinksCentre = 222;

// A list's lines: its heading, then "n) name" for numbers first to last of the grid.
QStringList listLines(const char *heading, int first, int last);
QString listLine(const GridEntry &entry);

}  // namespace unit2
