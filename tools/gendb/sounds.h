#pragma once
// The seven match sounds the game plays, synthesised.

#include "data_folder.h"
#include "world/random.h"

namespace tornelio::gendb {

void WriteSounds(const DataFolder& folder, Rng& rng);

}  // namespace tornelio::gendb
