#pragma once

#include "Controls.h"

#include <QString>
#include <span>

// The ingredient list window's controls, in stacking order (each table over the ones before it).
namespace form2 {

// Background, buttons, title and headings, the metals and the finishing pair.
std::span<const ui::ControlSpec> fixedControls();

// The 47 numbered herbs (1 to 15) and stones (16 to 47): each picture, then its number.
std::span<const ui::ControlSpec> grid();

// The links block, each label centred on x 222.
std::span<const ui::ControlSpec> links();

// The two lists, each holding its heading.
std::span<const ui::ControlSpec> lists();

// A list's text: its heading, then a line "n) name" for each number from first to last.
QString listText(const QString &heading, int first, int last);

}  // namespace form2
