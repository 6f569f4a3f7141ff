#pragma once
// Every picture of the data folder: club crests, shirts and mini crests,
// national-team crests and shirts, flags, and the background textures.

#include "data_folder.h"
#include "model.h"
#include "world/random.h"

namespace tornelio::gendb {

void WritePictures(const GenWorld& world, const DataFolder& folder, Rng& rng);

}  // namespace tornelio::gendb
