/*
 * Builds the list of new-game configurations the soak plays from one team database. Each
 * configuration starts from Base, which sets the data folder, the format and a settings file in
 * the temporary folder, and then gets its countries, competitions and human coaches. CoachAt and
 * CoachesAt place coaches at clubs chosen by StrongestClubsOf, which reads every club header under
 * the database's teams folder and ranks the country's valid clubs by level. Coaches are appended
 * in call order, so the first call decides which club becomes gs.humanClubs[0], the club that the
 * debt configuration's prepare step puts in debt.
 */
#include "soak_configs.h"

#include <algorithm>

#include "files/team_file.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::testing {
namespace {

// The country's code; -1 (whose clubs no set-up accepts) for an unknown name.
int Code(std::string_view name) {
  // Searches every country code in turn; a name that matches none gives -1.
  for (int code = 0; code < kCountryCount; ++code)
    if (CountryName(code) == name) return code;
  return -1;
}

NewGameOptions Base(const std::filesystem::path& dataDir, int format) {
  NewGameOptions o;
  o.dataDir = dataDir;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-game-test-nenhum.ini";
  o.format = format;
  return o;
}

void EveryOption(NewGameOptions& o) {
  o.competitions = kEveryCompetition;
}

void CoachAt(NewGameOptions& o, int country) {
  const std::vector<std::string> best = StrongestClubsOf(o.dataDir, country, 1);
  // When the country has no valid club, the coach is still added, with an empty club name.
  o.coaches.push_back({"Técnico Teste", best.empty() ? "" : best[0]});
}

// The `count` strongest clubs of the country get a human coach each.
void CoachesAt(NewGameOptions& o, int country, int count) {
  // Coaches are numbered by how many are already in the list, so the numbering runs on across
  // calls. In SeisTecnicos the four coaches from CoachesAt are Técnico 1 to 4, and the two from
  // CoachAt are Técnico Teste.
  for (const std::string& club : StrongestClubsOf(o.dataDir, country, count))
    o.coaches.push_back({"Técnico " + std::to_string(o.coaches.size() + 1), club});
}

}  // namespace

std::vector<std::string> StrongestClubsOf(const std::filesystem::path& dataDir, int countryCode,
                                          int count) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code form makes a missing teams folder give an empty list instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(dataDir / "teams", error))
    if (entry.path().extension() == ".t11") files.push_back(entry.path());
  // Sorting the paths fixes the order that directory listing leaves open, and the tie-break below
  // depends on that order.
  std::sort(files.begin(), files.end());
  std::vector<std::pair<int, std::string>> clubs;  // level, name in file order
  for (const auto& file : files) {
    const auto header = ReadClubHeader(file);
    // Only the country's clubs with a nonzero validity flag are kept; headers that fail to read
    // are skipped.
    if (header && header->pais == countryCode && header->valido != 0)
      clubs.emplace_back(header->nivel, header->nome.utf8());
  }
  // A stable sort by descending level keeps file order among equal levels: levels 3, 5, 5 in files
  // a, b, c give b, c, a.
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> names;
  // Returns fewer than `count` names when the country has fewer clubs, and none when count is zero
  // or less.
  for (int i = 0; i < count && i < static_cast<int>(clubs.size()); ++i)
    names.push_back(clubs[i].second);
  return names;
}

std::vector<GameConfig> SoakConfigs(const std::filesystem::path& dataDir) {
  // Each code is looked up by its display name; a name that the table lacks yields -1, and no
  // set-up accepts that country's clubs.
  const int brasil = Code("Brasil");
  const std::vector<int> countries = {brasil, Code("Argentina"), Code("Inglaterra"),
                                      Code("Itália")};
  std::vector<GameConfig> configs;

  NewGameOptions ten = Base(dataDir, 10);
  ten.countries = countries;
  EveryOption(ten);
  CoachAt(ten, brasil);
  configs.push_back({"DezClubesTudo", ten});

  NewGameOptions twenty = Base(dataDir, 20);
  twenty.countries = countries;
  EveryOption(twenty);
  CoachAt(twenty, Code("Inglaterra"));
  configs.push_back({"VinteClubesTudo", twenty});

  NewGameOptions states = Base(dataDir, 20);
  states.countries = {brasil};
  states.competitions.cup = states.competitions.states = true;
  CoachAt(states, brasil);
  configs.push_back({"BrasilEstaduais", states});

  NewGameOptions custom = Base(dataDir, 10);
  custom.mode = GameMode::kCustom;
  custom.customCountries = {brasil, Code("Argentina"), Code("Alemanha")};
  custom.competitions.cup = true;
  CoachAt(custom, Code("Alemanha"));
  configs.push_back({"Personalizado", custom});

  NewGameOptions three = Base(dataDir, 20);
  three.countries = countries;
  EveryOption(three);
  CoachesAt(three, brasil, 2);
  CoachAt(three, Code("Argentina"));
  configs.push_back({"TresTecnicos", three});

  NewGameOptions six = Base(dataDir, 10);
  six.countries = countries;
  EveryOption(six);
  CoachesAt(six, brasil, 2);
  CoachesAt(six, Code("Argentina"), 2);
  CoachAt(six, Code("Inglaterra"));
  CoachAt(six, Code("Itália"));
  // The third field is seasons, so the six coaches are played for one season instead of the
  // default three.
  configs.push_back({"SeisTecnicos", six, 1});

  // The first World Cup is played in the fourth season.
  NewGameOptions worldCup = Base(dataDir, 10);
  worldCup.countries = {Code("Argentina")};
  worldCup.competitions.worldCup = true;
  CoachAt(worldCup, Code("Argentina"));
  // Plays four seasons, and kEvWorldCup must be played on some match day of the run.
  configs.push_back({"CopaDoMundo", worldCup, 4, {kEvWorldCup}});

  // A club this deep in debt loses its board's confidence within a few
  // rounds, whatever its results.
  NewGameOptions debt = Base(dataDir, 10);
  debt.countries = {Code("Argentina")};
  debt.competitions.cup = true;
  CoachAt(debt, Code("Argentina"));
  // Plays one season with no competition required, adds a prepare step that runs on the new world
  // before the first day, and sets the flag that the first human coach must be sacked.
  configs.push_back({"TecnicoDemitido",
                     debt,
                     1,
                     {},
                     [](World& w) {
                       // UnitsToMoney converts the plain amount to the game's money value, which
                       // then replaces the first human club's money.
                       constexpr std::int64_t kDebt = -50'000'000;
                       w.clubs[w.gs.humanClubs[0]].dinheiro = UnitsToMoney(kDebt);
                     },
                     true});
  return configs;
}

}  // namespace tornelio::testing
