#include "game_worlds.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/team_file.h"
#include "world/countries.h"

namespace tornelio::testing {
namespace {

const std::filesystem::path kData = TORNELIO_DATA_DIR;

int Code(std::string_view name) {
  for (int code = 0; code < kCountryCount; ++code)
    if (CountryName(code) == name) return code;
  ADD_FAILURE() << "país desconhecido: " << name;
  return -1;
}

NewGameOptions Base(int format) {
  NewGameOptions o;
  o.dataDir = kData;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-game-test-nenhum.ini";
  o.format = format;
  return o;
}

void EveryOption(NewGameOptions& o) {
  o.competitions = kEveryCompetition;
}

void CoachAt(NewGameOptions& o, int country) {
  o.coaches.push_back({"Técnico Teste", StrongestClubOf(country)});
}

// The `count` strongest clubs of the country get a human coach each.
void CoachesAt(NewGameOptions& o, int country, int count) {
  for (const std::string& club : StrongestClubsOf(country, count))
    o.coaches.push_back({"Técnico " + std::to_string(o.coaches.size() + 1), club});
}

}  // namespace

std::vector<std::string> StrongestClubsOf(int countryCode, int count) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(kData / "teams"))
    if (entry.path().extension() == ".t11") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::vector<std::pair<int, std::string>> clubs;  // level, name in file order
  for (const auto& file : files) {
    const auto header = ReadClubHeader(file);
    if (header && header->pais == countryCode && header->valido != 0)
      clubs.emplace_back(header->nivel, header->nome.utf8());
  }
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  for (int i = 0; i < count && i < static_cast<int>(clubs.size()); ++i)
    names.push_back(clubs[i].second);
  return names;
}

std::string StrongestClubOf(int countryCode) {
  const std::vector<std::string> best = StrongestClubsOf(countryCode, 1);
  return best.empty() ? "" : best[0];
}

std::vector<GameConfig> SoakConfigs() {
  const int brasil = Code("Brasil");
  const std::vector<int> countries = {brasil, Code("Argentina"), Code("Inglaterra"),
                                      Code("Itália")};
  std::vector<GameConfig> configs;

  NewGameOptions ten = Base(10);
  ten.countries = countries;
  EveryOption(ten);
  CoachAt(ten, brasil);
  configs.push_back({"DezClubesTudo", ten});

  NewGameOptions twenty = Base(20);
  twenty.countries = countries;
  EveryOption(twenty);
  CoachAt(twenty, Code("Inglaterra"));
  configs.push_back({"VinteClubesTudo", twenty});

  NewGameOptions states = Base(20);
  states.countries = {brasil};
  states.competitions.cup = states.competitions.states = true;
  CoachAt(states, brasil);
  configs.push_back({"BrasilEstaduais", states});

  NewGameOptions custom = Base(10);
  custom.mode = GameMode::kCustom;
  custom.customCountries = {brasil, Code("Argentina"), Code("Alemanha")};
  custom.competitions.cup = true;
  CoachAt(custom, Code("Alemanha"));
  configs.push_back({"Personalizado", custom});

  NewGameOptions three = Base(20);
  three.countries = countries;
  EveryOption(three);
  CoachesAt(three, brasil, 2);
  CoachAt(three, Code("Argentina"));
  configs.push_back({"TresTecnicos", three});

  NewGameOptions six = Base(10);
  six.countries = countries;
  EveryOption(six);
  CoachesAt(six, brasil, 2);
  CoachesAt(six, Code("Argentina"), 2);
  CoachAt(six, Code("Inglaterra"));
  CoachAt(six, Code("Itália"));
  configs.push_back({"SeisTecnicos", six, 1});
  return configs;
}

std::unique_ptr<World> NewGame(const GameConfig& config, std::uint64_t seed) {
  NewGameOptions options = config.options;
  options.seed = seed;
  NewGameResult result = BuildNewGame(options);
  EXPECT_EQ(result.error, "") << config.name;
  return std::move(result.world);
}

}  // namespace tornelio::testing
