#pragma once
// The background pictures the screens tile: "f01.jpg" behind most screens,
// "f02.bmp" behind the loading screen, "f03.bmp" a third texture.

#include <QImage>

#include "world/random.h"

namespace tornelio::gendb {

// Grass: mown stripes with a little noise, in the given shade (0 light,
// 1 middle, 2 dark) and tile size.
QImage DrawGrass(int size, int shade, Rng& rng);

}  // namespace tornelio::gendb
