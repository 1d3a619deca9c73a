#include "Art.h"

std::vector<Art> powderArt() { return {}; }
