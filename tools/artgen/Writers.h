#pragma once

#include "Artwork.h"

#include <QByteArray>

// The bytes of `art` in its format; the same bytes on every run.
QByteArray encodeArt(const Art &art);
