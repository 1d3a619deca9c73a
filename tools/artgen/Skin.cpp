/*
 * Defines skinArt() as an empty list, so it contributes no images.
 */
#include "Art.h"

std::vector<Art> skinArt() { return {}; }
