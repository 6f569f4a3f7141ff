/*
 * Turns the new-game screens' choices into world state. ScanClubFiles fills parallel header and
 * path lists, which must exist before leagues are offered, counted or created. StartRealMode and
 * StartCustomMode clear the leagues, clubs and club files and rebuild them through
 * CreateLeagueClubs, which seeds divisions. The club-choice helpers read the seeded
 * `divisionClubs`. ResetHumanClubs must come before the first ChooseClub, and
 * ApplyRegionalFourthLevel before Brasil's 20-club lists. For Brasil, these helpers may move
 * fourth-division clubs into a regional fifth list.
 */
#include "setup/game_mode.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>

#include "competitions/country_clubs.h"
#include "competitions/division_seeding.h"
#include "competitions/state_groups.h"
#include "world/competition_shape.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// The minimum number of played state clubs without a national division before the regional fourth
// level is used.
constexpr int kRegionalMinClubs = 32;

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsValidFile(const ClubHeader& header) {
  // A file counts only when its valido flag is set and its version matches the expected team-file
  // version.
  return header.valido != 0 && header.versao == kTeamFileVersion;
}

// Valid files per country, by ascending country code.
std::vector<OfferedLeague> CountValidFiles(const NewGameFiles& files, int minimum) {
  // A std::map keeps the countries in ascending code order, which the returned list inherits.
  std::map<int, int> counts;
  for (const ClubHeader& header : files.scannedHeaders)
    if (IsValidFile(header)) ++counts[header.pais];
  std::vector<OfferedLeague> result;
  for (const auto& [country, count] : counts)
    if (count >= minimum) result.push_back({country, count});
  return result;
}

int FormatOf(int clubsPerDivision) {
  // Any value other than 20 falls back to the ten-club format.
  return clubsPerDivision == 20 ? kTwentyClubFormat : kTenClubFormat;
}

void StartLeagues(World& w, NewGameFiles& files) {
  // Clearing all of these lets a second start rebuild from scratch instead of appending to the
  // first.
  w.countryLeagues.clear();
  w.clubs.clear();
  files.clubFiles.clear();
  w.gs.numclubesliga = 0;
}

void AppendCountryLeague(World& w, int countryCode) {
  CountryLeague league{};
  for (auto& row : league.divisionClubs)
    std::fill(std::begin(row), std::end(row), -1);
  for (auto& row : league.standings)
    std::fill(std::begin(row), std::end(row), -1);
  league.countryCode = countryCode;
  w.countryLeagues.push_back(league);
}

bool Contains(const std::vector<int>& codes, int code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

Club ClubFromHeader(const ClubHeader& header) {
  Club club{};
  club.nome.assign(header.nome.view());
  club.escudo.assign(header.escudo.view());
  club.nivel = header.nivel;
  // Only the low byte of the header's estado is kept.
  club.estado = header.estado & 0xFF;
  club.pais = header.pais;
  return club;
}

// Clubs of the division in slot order, -1 slots left out.
std::vector<int> DivisionClubs(const World& w, const CountryLeague& league, int division) {
  std::vector<int> clubs;
  const int slots = ClubsPerDivision(w.gs);
  for (int s = 0; s < slots; ++s) {
    // Divisions are 1-based and stored from row 0.
    const int club = league.divisionClubs[division - 1][s];
    if (club >= 0) clubs.push_back(club);
  }
  return clubs;
}

ClubOption OptionFor(const World& w, int club) {
  // A club already taken by a human coach is still listed but not selectable.
  return {club, w.clubs[club].humano == 0};
}

constexpr std::string_view kFoldedLatin1 =
    "aaaaaaaceeeeiiiidnooooo\xD7ouuuuy\xDEs"
    "aaaaaaaceeeeiiiidnooooo\xF7ouuuuy\xFEy";

std::vector<ClubOption> SortedByName(const World& w, std::vector<int> clubs) {
  auto key = [&](int club) {
    const std::string_view name = w.clubs[club].nome.view();
    // Folded name first, then the exact text. "Alfa" and "alfa" fold alike, then "Alfa" sorts
    // first by byte order. The stable sort leaves fully equal names in the order they were given.
    return std::make_pair(FoldedName(name), name);
  };
  std::stable_sort(clubs.begin(), clubs.end(), [&](int a, int b) { return key(a) < key(b); });
  std::vector<ClubOption> options;
  for (int club : clubs)
    options.push_back(OptionFor(w, club));
  return options;
}

// Clubs of the played state levels that are in no national division.
int StateClubsWithoutDivision(const World& w) {
  int count = 0;
  for (const State& state : w.states) {
    if (state.disputado == 0) continue;
    for (int g = 0; g < state.numgrupos; ++g)
      for (int club : state.grupos[g])
        if (club >= 0 && w.clubs[club].divisao == 0) ++count;
  }
  return count;
}

}  // namespace

std::string FoldedName(std::string_view cp1252) {
  std::string key;
  for (unsigned char c : cp1252) {
    if (c >= 0xC0) {
      // Bytes from 0xC0 up are replaced by the table entry at c - 0xC0. Lower bytes go through
      // std::tolower.
      key += kFoldedLatin1[c - 0xC0];
    } else {
      key += static_cast<char>(std::tolower(c));
    }
  }
  return key;
}

std::vector<std::filesystem::path> ListDataFiles(const std::filesystem::path& folder,
                                                 std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overloads make a missing or unreadable folder yield no files instead of
  // throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    // The extension is lower-cased before the comparison, so ".T11" matches ".t11".
    if (entry.is_regular_file(error) && LowerCase(entry.path().extension().string()) == extension)
      files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  return files;
}

std::vector<TeamFileIndexEntry> ReadClubFolder(const std::filesystem::path& dataDir) {
  std::vector<TeamFileIndexEntry> index;
  for (const auto& file : ListDataFiles(dataDir / "teams", ".t11")) {
    if (auto club = ReadClubFile(file)) index.push_back({club->header, file});
  }
  return index;
}

void ScanClubFiles(NewGameFiles& files, const std::filesystem::path& dataDir) {
  files.scannedHeaders.clear();
  files.scannedPaths.clear();
  // Headers and paths are pushed in lockstep. CreateLeagueClubs pairs them by the same index k.
  for (TeamFileIndexEntry& entry : ReadClubFolder(dataDir)) {
    files.scannedHeaders.push_back(entry.header);
    files.scannedPaths.push_back(std::move(entry.file));
  }
}

std::vector<OfferedLeague> OfferedLeagues(const NewGameFiles& files) {
  return CountValidFiles(files, kLeagueMinValidFiles);
}

std::vector<OfferedLeague> CustomChampionshipCountries(const NewGameFiles& files) {
  return CountValidFiles(files, 1);
}

int PreselectedMainCountry(const std::vector<OfferedLeague>& offered) {
  for (const OfferedLeague& league : offered)
    if (league.countryCode == kBrasil) return kBrasil;
  return offered.empty() ? -1 : offered.front().countryCode;
}

MainCountryTexts TextsForMainCountry(int countryCode) {
  MainCountryTexts texts;
  texts.showStates = countryCode == kBrasil;
  texts.cupBox = countryCode == kBrasil
                     ? std::string("Jogar Copa do Brasil")
                     : "Jogar Copa do(a) " + std::string(CountryName(countryCode));
  const bool europe = ContinentOf(countryCode) == kEurope;
  texts.continental1Box = europe ? "Jogar Copa dos Campeões" : "Jogar Taça Libertadores";
  texts.continental2Box = europe ? "Jogar Liga Europa da UEFA" : "Jogar Copa Sul-Americana";
  return texts;
}

std::string StartRealMode(World& w, NewGameFiles& files, const RealModeChoice& choice) {
  // This returns before StartLeagues, so the world is left untouched.
  if (choice.markedCountries.empty()) return std::string(kNoLeagueMessage);
  StartLeagues(w, files);
  for (int country : choice.markedCountries)
    AppendCountryLeague(w, country);

  GameState& gs = w.gs;
  const CompetitionBoxes& boxes = choice.boxes;
  gs.formato = FormatOf(choice.clubsPerDivision);
  gs.countryCode = choice.mainCountry;
  EnableCompetitions(gs, boxes);
  // State championships are only possible when Brasil is the main country.
  gs.stateChampsEnabled = boxes.states && choice.mainCountry == kBrasil;
  // The second continental cup is only played when the first one is also ticked.
  gs.continental2Enabled = boxes.continental1 && boxes.continental2;
  gs.cupName.assignUtf8(choice.mainCountry == kBrasil
                            ? std::string("Copa do Brasil")
                            : "Copa " + std::string(CountryName(choice.mainCountry)));
  gs.ntOnlyMode = 0;

  // Leagues are filled in marked order, so each league's clubs take one contiguous run of
  // `w.clubs`.
  for (std::size_t i = 0; i < w.countryLeagues.size(); ++i)
    CreateLeagueClubs(w, files, static_cast<int>(i));
  return {};
}

CustomSelection SummariseCustomSelection(const std::vector<OfferedLeague>& listed,
                                         const std::vector<int>& marked) {
  CustomSelection selection;
  for (const OfferedLeague& country : listed) {
    if (!Contains(marked, country.countryCode)) continue;
    ++selection.countries;
    selection.clubs += country.clubCount;
  }
  // For example, 41 clubs cannot continue. 1200 clubs can continue and also set overLimit.
  selection.canContinue = selection.clubs >= kCustomMinClubs;
  selection.overLimit = selection.clubs > kCustomClubLimit;
  return selection;
}

bool StartCustomMode(World& w, NewGameFiles& files, const CustomChoice& choice) {
  // Clubs are counted from the headers before their countries are rewritten below.
  const CustomSelection selection =
      SummariseCustomSelection(CustomChampionshipCountries(files), choice.markedCountries);
  if (!selection.canContinue) return false;
  for (ClubHeader& header : files.scannedHeaders)
    if (Contains(choice.markedCountries, header.pais)) header.pais = kCustomChampionship;

  GameState& gs = w.gs;
  // Only the cup box is set. Every other competition box keeps its default.
  EnableCompetitions(gs, {.cup = choice.cup});
  gs.cupName.assignUtf8("Copa Internacional");
  gs.formato = FormatOf(choice.clubsPerDivision);
  gs.countryCode = kCustomChampionship;

  StartLeagues(w, files);
  AppendCountryLeague(w, kCustomChampionship);
  // Set here because ChooseClub does not flag a league in the custom championship.
  w.countryLeagues[0].hasHumanClub = 1;
  CreateLeagueClubs(w, files, 0);
  return true;
}

int CreateLeagueClubs(World& w, NewGameFiles& files, int countryLeague) {
  CountryLeague& league = w.countryLeagues[countryLeague];
  const int limit = league.countryCode == kCustomChampionship ? kCustomClubLimit
                                                              : std::numeric_limits<int>::max();
  int added = 0;
  for (std::size_t k = 0; k < files.scannedHeaders.size() && added < limit; ++k) {
    const ClubHeader& header = files.scannedHeaders[k];
    if (header.pais != league.countryCode || !UsableForLeague(header)) continue;
    w.clubs.push_back(ClubFromHeader(header));
    files.clubFiles.push_back({header, files.scannedPaths[k]});
    ++added;
  }
  // Added to the running total, since real mode calls this once per league.
  w.gs.numclubesliga += added;
  league.clubCount = added;
  SeedDivisions(w, countryLeague);
  return added;
}

void ResetHumanClubs(World& w) {
  std::fill(std::begin(w.gs.humanClubs), std::end(w.gs.humanClubs), -1);
}

std::string ChoiceButtonCaption(int coachNumber, int coachCount) {
  // With one coach the caption is "Iniciar jogo >>>". With three coaches, coach 1 sees "Escolher
  // time 1" and coach 3 sees "Iniciar jogo".
  if (coachCount <= 1) return "Iniciar jogo >>>";
  if (coachNumber >= coachCount) return "Iniciar jogo";
  return "Escolher time " + std::to_string(coachNumber);
}

int PreselectedChoiceLeague(const World& w) {
  const int brasil = FindCountryLeague(w, kBrasil);
  if (brasil >= 0) return brasil;
  return w.countryLeagues.empty() ? -1 : 0;
}

std::array<ClubOption, kTenClubScreenPlaces> TenClubScreenChoices(const World& w,
                                                                  int countryLeague) {
  std::array<ClubOption, kTenClubScreenPlaces> places{};
  const CountryLeague& league = w.countryLeagues[countryLeague];
  std::size_t next = 0;
  for (int d = 1; d <= league.divisionCount; ++d) {
    for (int club : DivisionClubs(w, league, d)) {
      // Places stop at 40, and unused places keep club -1.
      if (next == places.size()) return places;
      places[next++] = OptionFor(w, club);
    }
  }
  return places;
}

std::vector<std::vector<ClubOption>> TwentyClubScreenLists(const World& w, int countryLeague) {
  const CountryLeague& league = w.countryLeagues[countryLeague];
  // Only Brasil's entry can show the regional list.
  const bool regional = w.gs.regionalFourthLevel != 0 && league.countryCode == kBrasil;
  std::vector<std::vector<ClubOption>> lists;
  for (int d = 1; d <= league.divisionCount; ++d)
    lists.push_back(SortedByName(w, DivisionClubs(w, league, d)));
  if (regional) {
    // Pads or trims the lists to kFourthDivision entries so the regional list always lands right
    // after them.
    lists.resize(kFourthDivision);
    lists.push_back(SortedByName(w, RegionalFourthLevelClubs(w)));
  }
  return lists;
}

bool ApplyRegionalFourthLevel(World& w) {
  const int brasil = FindCountryLeague(w, kBrasil);
  // Needs divisions of 20, state championships and a Brasil league. Otherwise the regional level
  // is not used.
  if (w.gs.formato != kTwentyClubFormat || w.gs.stateChampsEnabled == 0 || brasil < 0) return false;
  // A second call returns true without emptying the division again.
  if (w.gs.regionalFourthLevel != 0) return true;
  if (StateClubsWithoutDivision(w) < kRegionalMinClubs) return false;

  w.gs.regionalFourthLevel = 1;
  CountryLeague& league = w.countryLeagues[brasil];
  for (int club : league.divisionClubs[kFourthDivision - 1])
    if (club >= 0) w.clubs[club].divisao = 0;
  std::fill(std::begin(league.divisionClubs[kFourthDivision - 1]),
            std::end(league.divisionClubs[kFourthDivision - 1]), -1);
  std::fill(std::begin(league.standings[kFourthDivision - 1]),
            std::end(league.standings[kFourthDivision - 1]), -1);
  // The league no longer has a fourth national division.
  league.divisionCount = std::min(league.divisionCount, kFourthDivision - 1);
  return true;
}

std::vector<int> RegionalFourthLevelClubs(const World& w) {
  std::vector<int> clubs;
  for (int c = 0; c < w.gs.numclubesliga; ++c) {
    const Club& club = w.clubs[c];
    // Division 4 is accepted as well, which covers clubs listed before ApplyRegionalFourthLevel
    // clears it.
    const bool noDivision = club.divisao == 0 || club.divisao == kFourthDivision;
    if (club.pais == kBrasil && noDivision && PlaysStateChampionship(w, club)) clubs.push_back(c);
  }
  return clubs;
}

std::string ChooseClub(World& w, HumanCoachNames& names, int coachNumber,
                       std::string_view coachName, int club) {
  Club& chosen = w.clubs[club];
  // Returns before any field is written, so a taken club records nothing.
  if (chosen.humano != 0) return std::string(kClubTakenMessage);
  chosen.humano = 1;
  // coachNumber is 1-based, and the humanClubs slots are 0-based.
  w.gs.humanClubs[coachNumber - 1] = club;
  // humanClub ends up holding the club chosen last.
  w.gs.humanClub = club;
  if (w.gs.countryCode != kCustomChampionship) {
    const int league = FindCountryLeague(w, chosen.pais);
    if (league >= 0) w.countryLeagues[league].hasHumanClub = 1;
  }
  // The UTF-8 name is stored through assignUtf8 into the coach's 25-character slot.
  names[coachNumber - 1].assignUtf8(coachName);
  return {};
}

}  // namespace tornelio
