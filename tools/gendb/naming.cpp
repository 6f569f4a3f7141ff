/*
 * Builds names by drawing parts from a country's region and retrying until the result fits the
 * stored length and is allowed. Each attempt draws from the shared Rng, so a rejected attempt
 * still moves later draws along. After 500 failed attempts a runtime_error is raised. Club takes a
 * set of towns already used and adds the new town only on success. Stadium may call Person to fill
 * a person slot.
 */
#include "naming.h"

#include <stdexcept>

#include "country_traits.h"
#include "world/cp1252.h"

namespace tornelio::gendb {
namespace {

// Enough draws that a failure means the name parts cannot fit at all.
constexpr int kAttempts = 500;

std::string Replace(std::string text, std::string_view token, std::string_view value) {
  for (auto at = text.find(token); at != std::string::npos;
       at = text.find(token, at + value.size())) {
    text.replace(at, token.size(), value);
  }
  return text;
}

[[noreturn]] void NothingFits(std::string_view what, int country) {
  throw std::runtime_error("nenhum nome de " + std::string(what) + " cabe para o país " +
                           std::to_string(country));
}

}  // namespace

std::size_t StoredLength(std::string_view utf8) {
  // Length is counted in code-page bytes, so "São" counts 3 and not the 4 UTF-8 bytes.
  return Utf8ToCp1252(utf8).size();
}

const RegionNames& NameMaker::RegionFor(int country) const {
  return library_.Region(RegionOf(country));
}

std::string NameMaker::Person(int country, std::size_t maxLength) {
  const RegionNames& region = RegionFor(country);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const std::string& first = Pick(region.first);
    const std::string& last = Pick(region.last);
    std::string name = region.familyNameFirst ? last + ' ' + first : first + ' ' + last;
    if (StoredLength(name) <= maxLength && !library_.IsReservedPerson(name)) return name;
  }
  NothingFits("pessoa", country);
}

std::string NameMaker::Town(const RegionNames& region) {
  // Town parts are joined with no separator.
  return Pick(region.townStart) + Pick(region.townEnd);
}

ClubNames NameMaker::Club(int country, std::set<std::string>& takenTowns) {
  const RegionNames& region = RegionFor(country);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string town = Town(region);
    // A taken or reserved town skips the pattern draw for that attempt.
    if (takenTowns.contains(town) || library_.IsReservedTown(town)) continue;
    const ClubPattern& pattern = Pick(region.clubs);
    ClubNames names{town, Replace(pattern.full, "{T}", town),
                    Replace(pattern.shortName, "{T}", town)};
    // Both forms must fit kClubNameLength. The town is recorded only after this check, so a
    // rejected club does not use up its town.
    if (StoredLength(names.fullName) > kClubNameLength ||
        StoredLength(names.shortName) > kClubNameLength)
      continue;
    takenTowns.insert(std::move(town));
    return names;
  }
  NothingFits("clube", country);
}

std::string NameMaker::Stadium(int country, std::string_view town) {
  const RegionNames& region = RegionFor(country);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // {T} is filled first, then {P} with a whole person name, then {L} with a single surname. The
    // finished name is checked against the stadium length, so a long person name only causes
    // another attempt.
    std::string name = Replace(Pick(region.stadiums), "{T}", town);
    if (name.find("{P}") != std::string::npos)
      name = Replace(name, "{P}", Person(country, kStadiumLength));
    if (name.find("{L}") != std::string::npos) name = Replace(name, "{L}", Pick(region.last));
    if (StoredLength(name) <= kStadiumLength) return name;
  }
  NothingFits("estádio", country);
}

}  // namespace tornelio::gendb
