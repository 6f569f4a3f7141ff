#pragma once
// The colours and crest design of clubs and national teams.

#include <string_view>

#include "model.h"
#include "world/random.h"

namespace tornelio::gendb {

inline constexpr int kCrestShapes = 3;
inline constexpr int kCrestPatterns = 5;

Look ClubLook(std::string_view fullName, Rng& rng);

// In the national colours; national-team crests are always PNG.
Look NationalTeamLook(int country, std::string_view initials, Rng& rng);

}  // namespace tornelio::gendb
