#pragma once
// The choices of the game-mode, custom-championship and club-choice screens
// as operations on the world: which countries are offered, the option texts
// and their dependencies, the league clubs of each country and the human
// coaches' clubs. The screens and the command-line tool call these alike.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "setup/competition_switches.h"
#include "setup/new_game_files.h"
#include "world/countries.h"
#include "world/fixed_string.h"
#include "world/world.h"

namespace tornelio {

inline constexpr int kMaxHumanCoaches = 6;
inline constexpr int kLeagueMinValidFiles = 22;  // a league needs more than 21 valid files
inline constexpr int kCustomMinClubs = 42;
inline constexpr int kCustomClubLimit = 1000;

inline constexpr std::string_view kNoLeagueMessage = "Selecione pelo menos uma liga";
inline constexpr std::string_view kClubTakenMessage = "Este time já é de um treinador humano";
inline constexpr std::string_view kCustomLimitLine =
    "(o limite para este campeonato é de 1000 clubes, alguns clubes selecionados não serão "
    "incluídos)";

// The human coaches' names (Windows-1252, cut to 25 characters) by coach
// slot, kept from the club choice to the database loading.
using HumanCoachNames = std::array<FixedString<25>, kMaxHumanCoaches>;

// A country of the league grid or of the custom-championship list.
struct OfferedLeague {
  int countryCode;
  int clubCount;  // its files with valido set and version 11
};

// The files of `folder` with the extension (given in lower case, matched in
// any case), in ascending file-name order; none when the folder is missing.
std::vector<std::filesystem::path> ListDataFiles(const std::filesystem::path& folder,
                                                 std::string_view extension);

// The header of every "teams/*.t11" of `dataDir` (the extension in any
// case), in ascending file-name order. A file that cannot be read whole is
// left out, so every listed file can be loaded later.
std::vector<TeamFileIndexEntry> ReadClubFolder(const std::filesystem::path& dataDir);

// ReadClubFolder into the scanned headers and paths, replacing them.
void ScanClubFiles(NewGameFiles& files, const std::filesystem::path& dataDir);

// The countries with more than 21 valid files, by ascending country code:
// the league grid and the main-country list.
std::vector<OfferedLeague> OfferedLeagues(const NewGameFiles& files);

// Every country with at least one valid file, by ascending country code.
std::vector<OfferedLeague> CustomChampionshipCountries(const NewGameFiles& files);

// Brasil when offered, else the first offered country; -1 when none is.
int PreselectedMainCountry(const std::vector<OfferedLeague>& offered);

// The texts of the game-mode screen that follow the main country (UTF-8).
struct MainCountryTexts {
  bool showStates;  // "Jogar Estaduais" is shown for Brasil only
  std::string cupBox;
  std::string continental1Box;
  std::string continental2Box;
};
MainCountryTexts TextsForMainCountry(int countryCode);

struct RealModeChoice {
  std::vector<int> markedCountries;  // in grid order
  int mainCountry = kBrasil;
  int clubsPerDivision = 10;  // 10 or 20
  CompetitionBoxes boxes;
};

// "Iniciar Jogo >>" in the real mode: the country leagues, the options of
// GameState and the league clubs. Returns kNoLeagueMessage (and changes
// nothing) when no country is marked, else an empty text.
std::string StartRealMode(World& w, NewGameFiles& files, const RealModeChoice& choice);

// The counters of the custom-championship screen.
struct CustomSelection {
  int countries = 0;         // "Países selecionados:"
  int clubs = 0;             // "Times selecionados:"
  bool canContinue = false;  // at least 42 clubs
  bool overLimit = false;    // above 1000 clubs: the limit line is shown
};
CustomSelection SummariseCustomSelection(const std::vector<OfferedLeague>& listed,
                                         const std::vector<int>& marked);

struct CustomChoice {
  std::vector<int> markedCountries;
  int clubsPerDivision = 10;  // 10 or 20
  bool cup = true;            // "Jogar Copa de clubes"
};

// "Continuar >>" of the custom championship: one league of code 202 with the
// clubs of the marked countries. False (nothing changed) when fewer than 42
// clubs are selected. Only the first 1000 clubs are included.
bool StartCustomMode(World& w, NewGameFiles& files, const CustomChoice& choice);

// Appends the usable scanned clubs of the country of
// countryLeagues[countryLeague] to Clubs (and their files to clubFiles), adds
// them to numclubesliga and seeds them into divisions. Returns the number of
// clubs added.
int CreateLeagueClubs(World& w, NewGameFiles& files, int countryLeague);

// Club choice.

// Every humanClubs slot becomes -1; done before the first coach chooses.
void ResetHumanClubs(World& w);

// "Iniciar jogo >>>" for a single coach, "Escolher time " + n for coach n of
// several, "Iniciar jogo" for the last one.
std::string ChoiceButtonCaption(int coachNumber, int coachCount);

// The country preselected on the club-choice screens: Brasil's entry when
// present, else the first; -1 without entries.
int PreselectedChoiceLeague(const World& w);

// One club offered on a club-choice screen; club -1 marks an empty place.
struct ClubOption {
  int club = -1;
  bool selectable = false;  // not taken by another human coach
};

// The 10-club screen: divisions "1ª divisão" to "4ª divisão", ten places
// each in division-slot order (40 places).
inline constexpr int kTenClubScreenPlaces = 40;
std::array<ClubOption, kTenClubScreenPlaces> TenClubScreenChoices(const World& w,
                                                                  int countryLeague);

// A club name (Windows-1252) without accents and in lower case: names sort
// by it (then by their exact text), and a typed name may match by it.
std::string FoldedName(std::string_view cp1252);

// The 20-club screen: one list per division, clubs sorted by name, and with
// the regional fourth level a fifth list (the fourth one then empty).
std::vector<std::vector<ClubOption>> TwentyClubScreenLists(const World& w, int countryLeague);

// Before the 20-club screen shows Brasil: with divisions of 20, state
// championships and at least 32 clubs without a national division in the
// played state levels, sets regionalFourthLevel, empties Brasil's fourth
// division and clears the division of its clubs that play a state
// championship. Returns whether the regional fourth level is used.
bool ApplyRegionalFourthLevel(World& w);

// The clubs of the fifth list: Brazilian clubs of division 0 or 4 that play
// a state championship, in club order.
std::vector<int> RegionalFourthLevelClubs(const World& w);

// Coach n (1-based) takes `club`: the club becomes human, humanClubs[n - 1]
// and humanClub point to it, its country entry gets hasHumanClub (real
// mode), and the name (UTF-8) is kept in `names`. Returns kClubTakenMessage
// (and records nothing) when the club is already human.
std::string ChooseClub(World& w, HumanCoachNames& names, int coachNumber,
                       std::string_view coachName, int club);

}  // namespace tornelio
