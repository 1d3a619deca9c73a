#include "PowderCatalogue.h"
