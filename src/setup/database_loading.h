#pragma once
// The loading screen's work: the team database read into the world tables
// once the leagues and the human coaches' clubs are chosen. Progress is
// reported as it goes, 0..100.

#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "setup/game_mode.h"
#include "world/world.h"

namespace tornelio {

using ProgressCallback = std::function<void(int percent)>;

inline constexpr int kExtraCountryCount = 55;

// Loads the database after the league clubs and the human clubs are set:
// extra clubs, then every club's file read whole into `files`, club fields,
// coaches, players and their strengths, captains, wage bills, surplus lists,
// the market list and, when a national-team tournament is played, the
// national teams. Reports 10, 20, 30 and 40.
void LoadDatabase(World& w, NewGameFiles& files, const std::filesystem::path& dataDir,
                  const HumanCoachNames& names, const ProgressCallback& progress = {});

// The extra-country list in its fixed order, and the quota of position
// 1..55 in it.
const std::array<int, kExtraCountryCount>& ExtraCountries();
int ExtraClubQuota(int position);

// Appends the extra clubs of the listed countries without a league (none in
// the custom championship), with their files to clubFiles, and counts them
// in numclubesextra.
void SelectExtraClubs(World& w, NewGameFiles& files, const std::filesystem::path& dataDir);

// The nominal division of an extra club by its level.
int NominalDivision(int nivel);

// The strength base of a club's players, after clamping its level.
int StrengthBase(World& w, int club);

// The operations below take the club's players in index order (SquadOf).

// Strength, value and wage of every player of the club.
void GeneratePlayerStrengths(World& w, int club, const std::vector<int>& squad);

// capitao and batedor of the club from its players.
void ChooseCaptainAndTaker(World& w, int club, const std::vector<int>& squad);

// Lists for sale one spare player of every position where the computer club
// has too many, and offers some of them for loan.
void ListSurplus(World& w, int club, const std::vector<int>& squad);

// A national-team player's strength for the team's level (not capped).
int NationalTeamStrength(World& w, const Player& player, int level);

// Reads "teams/selecoes/*.s11" (ascending file-name order) into
// NationalTeams, Clubs and Players.
void LoadNationalTeams(World& w, const std::filesystem::path& dataDir);

}  // namespace tornelio
