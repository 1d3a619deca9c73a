#include "Art.h"

std::vector<Art> helpArt() { return {}; }
