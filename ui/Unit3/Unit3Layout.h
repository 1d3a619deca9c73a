#pragma once

#include "Controls.h"

#include <span>

// The help window's pages, in tab order, each with its controls in declared order.
namespace form3 {

struct Page {
    ui::ControlSpec sheet;  // the tab page and its caption
    std::span<const ui::ControlSpec> controls;
};

std::span<const Page> pages();

}  // namespace form3
