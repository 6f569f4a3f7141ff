#pragma once
// The picture files of a team, derived from its image name (`escudo`) and
// looked up under the data folder. A picture that does not exist is an empty
// path: the screens then show nothing.

#include <filesystem>
#include <string_view>

#include "world/world.h"

namespace tornelio {

struct TeamImagePaths {
  std::filesystem::path crest;
  std::filesystem::path shirt;
  std::filesystem::path miniCrest;  // league and extra clubs only
};

// The pictures of `Clubs[club]`: crests in "teams/escudos" (".png", then
// ".gif", then ".bmp"), shirts in "teams/camisas", mini crests
// "teams/miniescudos/mini_*.bmp"; a national team's crest and "c_" shirt lie
// in "teams/selecoes". `dataRoot` is the data folder.
// The same for an image name (Windows-1252) of a club or a national team.
TeamImagePaths TeamPicturePaths(const std::filesystem::path& dataRoot, std::string_view escudo,
                                bool nationalTeam);

TeamImagePaths ClubImagePaths(const World& world, int club, const std::filesystem::path& dataRoot);

}  // namespace tornelio
