#pragma once
// Draws people's, towns', clubs' and stadiums' names from the name parts of
// a country's region, within the lengths the files can hold.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include "name_library.h"
#include "world/random.h"

namespace tornelio::gendb {

// Lengths as stored (Windows-1252 characters).
inline constexpr std::size_t kPlayerNameLength = 20;
inline constexpr std::size_t kClubNameLength = 25;
inline constexpr std::size_t kCoachNameLength = 25;
inline constexpr std::size_t kStadiumLength = 30;

std::size_t StoredLength(std::string_view utf8);

struct ClubNames {
  std::string town;
  std::string fullName;
  std::string shortName;
};

class NameMaker {
 public:
  NameMaker(const NameLibrary& library, Rng& rng) : library_(library), rng_(rng) {}

  // "First Last" (or "Last First" where the family name comes first), never
  // a reserved name; throws std::runtime_error when nothing fits.
  std::string Person(int country, std::size_t maxLength);

  // A club whose town is not in `takenTowns`; the town is added to it.
  ClubNames Club(int country, std::set<std::string>& takenTowns);

  std::string Stadium(int country, std::string_view town);

 private:
  const RegionNames& RegionFor(int country) const;
  std::string Town(const RegionNames& region);
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[rng_.Random(static_cast<int>(items.size()))];
  }

  const NameLibrary& library_;
  Rng& rng_;
};

}  // namespace tornelio::gendb
