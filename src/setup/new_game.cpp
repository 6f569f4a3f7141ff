/*
 * Builds a complete new game in one call by running the same steps the set-up screens run one at a
 * time. The steps, in order, are: check the options, create and clear a seeded world, scan the
 * club files, start real or custom mode, form state groups and the regional fourth level, give
 * each human coach a club by its short name, then load the database and set up the world.
 * CheckOptions, the mode start and the club choice each return a message, and a non-empty one
 * stops the build through Refused, so no world is returned. The scanned NewGameFiles pass through
 * every step and are dropped on return, while the world moves into the result.
 */
#include "setup/new_game.h"

#include <algorithm>

#include "competitions/state_groups.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/cp1252.h"
#include "world/season_tables.h"

namespace tornelio {
namespace {

// Linear scan of the offered leagues by country code; an empty list offers nothing.
bool IsOffered(const std::vector<OfferedLeague>& offered, int country) {
  return std::any_of(offered.begin(), offered.end(),
                     [&](const OfferedLeague& league) { return league.countryCode == country; });
}

// The marked countries in the grid's order, each once.
std::vector<int> InGridOrder(std::vector<int> countries) {
  // Sorting ascending and then erasing adjacent duplicates yields each code once, in ascending
  // order. For example, {30, 5, 30} becomes {5, 30}.
  std::sort(countries.begin(), countries.end());
  countries.erase(std::unique(countries.begin(), countries.end()), countries.end());
  return countries;
}

std::string CountryLabel(int country) {
  return std::to_string(country) + " (" + std::string(CountryName(country)) + ")";
}

std::string FirstUnoffered(const std::vector<OfferedLeague>& offered,
                           const std::vector<int>& countries) {
  // Because the list is already sorted, the refusal names the lowest unoffered code. An empty
  // result means every country is offered, which includes the case of an empty list.
  for (int country : countries)
    if (!IsOffered(offered, country)) return CountryLabel(country);
  return {};
}

std::string StartReal(World& w, NewGameFiles& files, const NewGameOptions& options) {
  const std::vector<OfferedLeague> offered = OfferedLeagues(files);
  const std::vector<int> marked = InGridOrder(options.countries);
  if (std::string bad = FirstUnoffered(offered, marked); !bad.empty())
    return "País sem liga disponível: " + bad;
  RealModeChoice choice;
  choice.markedCountries = marked;
  // With no main country in the options, the one PreselectedMainCountry picks from the offered
  // leagues is used.
  choice.mainCountry = options.mainCountry.value_or(PreselectedMainCountry(offered));
  // The main country is checked only when some country is marked. With none marked, the empty
  // choice goes on to StartRealMode unchecked.
  if (!marked.empty() && !IsOffered(offered, choice.mainCountry))
    return "País principal sem liga disponível: " + CountryLabel(choice.mainCountry);
  choice.clubsPerDivision = options.format;
  // CheckTicked applies the screen's own checks to the ticked boxes before the mode starts.
  choice.boxes = CheckTicked(options.competitions);
  return StartRealMode(w, files, choice);
}

std::string StartCustom(World& w, NewGameFiles& files, const NewGameOptions& options) {
  const std::vector<OfferedLeague> listed = CustomChampionshipCountries(files);
  const std::vector<int> marked = InGridOrder(options.customCountries);
  if (std::string bad = FirstUnoffered(listed, marked); !bad.empty())
    return "País sem times válidos: " + bad;
  // The summary is taken before the start so that, when StartCustomMode refuses, the message can
  // report how many clubs were selected. Of the competitions, only the cup is passed to custom
  // mode.
  const CustomSelection selection = SummariseCustomSelection(listed, marked);
  if (!StartCustomMode(w, files, {marked, options.format, options.competitions.cup}))
    return "Times selecionados: " + std::to_string(selection.clubs) +
           " (são necessários pelo menos " + std::to_string(kCustomMinClubs) + ")";
  return {};
}

std::string CheckOptions(const NewGameOptions& options) {
  // Any format other than 10 or 20 clubs per division is refused before any world is built.
  if (options.format != 10 && options.format != 20)
    return "Formato inválido: use 10 ou 20 times por divisão";
  const std::size_t coaches = options.coaches.size();
  // The coach count must lie between 1 and kMaxHumanCoaches. Each coach then needs a non-empty
  // name.
  if (coaches < 1 || coaches > static_cast<std::size_t>(kMaxHumanCoaches))
    return "Informe de um a seis treinadores";
  for (const HumanCoachChoice& coach : options.coaches)
    if (coach.name.empty()) return "O nome do treinador não pode ser vazio";
  return {};
}

void AppendOptions(std::vector<int>& clubs, const std::vector<ClubOption>& options) {
  for (const ClubOption& option : options)
    if (option.club >= 0) clubs.push_back(option.club);
}

// Every club the club-choice screens offer, country by country.
std::vector<int> ChoosableClubs(const World& w) {
  std::vector<int> clubs;
  // The twenty-club lists apply only to the twenty-club format outside the custom championship;
  // every other case takes the ten-club choices of each league.
  const bool twentyClubScreen =
      w.gs.formato == kTwentyClubFormat && w.gs.countryCode != kCustomChampionship;
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i) {
    const int league = static_cast<int>(i);
    if (!twentyClubScreen) {
      const auto places = TenClubScreenChoices(w, league);
      // The places are copied into a vector of ClubOption so that both screens share
      // AppendOptions.
      AppendOptions(clubs, {places.begin(), places.end()});
      continue;
    }
    for (const auto& list : TwentyClubScreenLists(w, league))
      AppendOptions(clubs, list);
  }
  return clubs;
}

// The choosable clubs named `name` (UTF-8): exact matches, else matches
// ignoring accents and case.
std::vector<int> ClubsNamed(const World& w, const std::string& name) {
  const std::vector<int> choosable = ChoosableClubs(w);
  std::vector<int> exact;
  std::vector<int> loose;
  // The wanted name is converted to CP1252 before folding, and each club's raw name is folded from
  // the same encoding, so the loose comparison folds like with like. The exact comparison uses
  // UTF-8 on both sides.
  const std::string folded = FoldedName(Utf8ToCp1252(name));
  for (int club : choosable) {
    const std::string clubName = w.clubs[club].nome.utf8();
    if (clubName == name) exact.push_back(club);
    if (FoldedName(w.clubs[club].nome.view()) == folded) loose.push_back(club);
  }
  // Exact matches take precedence, and the loose matches are used only when there is none.
  return exact.empty() ? loose : exact;
}

std::string CandidateList(const World& w, const NewGameFiles& files,
                          const std::vector<int>& clubs) {
  std::string list;
  for (int club : clubs) {
    if (!list.empty()) list += ", ";
    // Each candidate carries the file name it came from, so clubs with the same short name can be
    // told apart in the refusal.
    list += w.clubs[club].nome.utf8() + " [" + files.clubFiles[club].file.filename().string() + "]";
  }
  return list;
}

std::string ChooseClubs(World& w, const NewGameFiles& files, HumanCoachNames& names,
                        const std::vector<HumanCoachChoice>& coaches) {
  // Human clubs start out cleared, so each choice below is made against a world where no club has
  // been taken yet.
  ResetHumanClubs(w);
  for (std::size_t n = 0; n < coaches.size(); ++n) {
    const std::vector<int> clubs = ClubsNamed(w, coaches[n].club);
    if (clubs.empty()) return "Nenhum clube disponível se chama \"" + coaches[n].club + "\"";
    if (clubs.size() > 1)
      return "Vários clubes se chamam \"" + coaches[n].club +
             "\": " + CandidateList(w, files, clubs);
    std::string refused =
        ChooseClub(w, names, static_cast<int>(n) + 1, coaches[n].name, clubs.front());
    if (!refused.empty()) return refused;
  }
  return {};
}

NewGameResult Refused(std::string error) {
  NewGameResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

NewGameResult BuildNewGame(const NewGameOptions& options, const ProgressCallback& progress) {
  if (std::string error = CheckOptions(options); !error.empty()) return Refused(std::move(error));
  // With no seed in the options, the world is seeded from the clock, so two such builds differ.
  auto world = std::make_unique<World>(options.seed.value_or(ClockSeed()));
  World& w = *world;
  ClearWorld(w);
  NewGameFiles files;
  ScanClubFiles(files, options.dataDir);

  const bool custom = options.mode == GameMode::kCustom;
  if (std::string error = custom ? StartCustom(w, files, options) : StartReal(w, files, options);
      !error.empty())
    return Refused(std::move(error));
  // The human club count is set only after the mode start has succeeded and before the clubs are
  // chosen.
  w.gs.humanClubCount = static_cast<int32>(options.coaches.size());

  // State groups are formed only when state championships are enabled.
  if (w.gs.stateChampsEnabled != 0) FormStateGroups(w);
  ApplyRegionalFourthLevel(w);
  HumanCoachNames names{};
  if (std::string error = ChooseClubs(w, files, names, options.coaches); !error.empty())
    return Refused(std::move(error));

  // The database loading receives the coach names gathered by the club choice.
  LoadDatabase(w, files, options.dataDir, names, progress);
  const SettingsFile settings(SettingsLocation{options.settingsFile, {}});
  NewGameResult result;
  // SetUpWorld returns which screen opens first, and the result carries it next to the world.
  result.first = SetUpWorld(w, settings, progress);
  ReserveSeasonTables(w);
  result.world = std::move(world);
  return result;
}

std::vector<OfferedLeague> ListOfferedLeagues(const std::filesystem::path& dataDir) {
  NewGameFiles files;
  ScanClubFiles(files, dataDir);
  return OfferedLeagues(files);
}

}  // namespace tornelio
