#pragma once

#include <array>
#include <span>
#include <string_view>

// One powder of the shelf: the icon that selects it and the nine texts the
// recipe panel shows. All texts are UTF-8 and must be shown verbatim: some
// carry deliberate runs of spaces or trailing spaces.
struct TPowderEntry {
    std::string_view IconName;
    std::string_view Name;
    std::string_view Degree;
    std::string_view Element;
    std::string_view Stone;
    std::string_view Herb;
    std::string_view Metal;
    std::string_view Finisher;
    std::string_view Description;
    std::string_view BrewTime;
};

// Shelf order: fire, water, earth and air columns top to bottom, then the
// finishing powder.
extern const std::array<TPowderEntry, 35> PowderCatalogue;

// The row whose IconName equals iconName exactly, or nullptr.
const TPowderEntry* FindByIcon(std::string_view iconName);

std::span<const TPowderEntry> Entries();
