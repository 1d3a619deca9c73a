#pragma once

#include "Controls.h"

#include <span>

// The main window's controls, in stacking order (each table over the ones before it).
namespace form1 {

// The help and close buttons on the skin's title banner.
std::span<const ui::ControlSpec> frame();

// The four vials and their element labels above the shelf's columns.
std::span<const ui::ControlSpec> headers();

// The 35 powder icons, each named as the catalogue row it shows.
std::span<const ui::ControlSpec> shelf();

// The recipe panel's captions and displays, the list button and the footer.
std::span<const ui::ControlSpec> panel();

}  // namespace form1
