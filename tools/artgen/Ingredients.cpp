#include "Art.h"

std::vector<Art> ingredientArt() { return {}; }
