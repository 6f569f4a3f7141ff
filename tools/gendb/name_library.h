#pragma once
// Name parts per language region, read from the embedded name files: first
// names, surnames, town-name parts, club-name and stadium patterns, and the
// combinations that must never be produced.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tornelio::gendb {

struct ClubPattern {
  std::string full;       // "Esporte Clube {T}"; {T} is the town
  std::string shortName;  // "{T}"
};

struct RegionNames {
  std::vector<std::string> first;
  std::vector<std::string> last;
  std::vector<std::string> townStart;
  std::vector<std::string> townEnd;
  std::vector<ClubPattern> clubs;
  // "Estádio {P}": {T} town, {P} a person's name, {L} a surname.
  std::vector<std::string> stadiums;
  bool familyNameFirst = false;  // "Kim Min-jun" rather than "Min-jun Kim"
};

class NameLibrary {
 public:
  // Reads the embedded files; throws std::runtime_error on a malformed
  // line, a missing part, or a text the game's code page cannot hold.
  static NameLibrary FromEmbedded();

  // Throws std::out_of_range for an unknown region.
  const RegionNames& Region(std::string_view region) const;

  bool IsReservedPerson(std::string_view name) const { return reservedPeople_.contains(name); }
  bool IsReservedTown(std::string_view town) const { return reservedTowns_.contains(town); }

 private:
  void Parse(std::string_view file, std::string_view text);
  void Check() const;

  std::map<std::string, RegionNames, std::less<>> regions_;
  std::set<std::string, std::less<>> reservedPeople_;
  std::set<std::string, std::less<>> reservedTowns_;
};

}  // namespace tornelio::gendb
