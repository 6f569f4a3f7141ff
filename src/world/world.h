#pragma once
// The whole simulated world: the game state and every table. Records refer
// to each other by index into these tables; -1 means none.
//
// Tables are 0-based. Where the game numbers elements from 1 the mapping is:
// calendar day d is calendar[d - 1]; knockout tie t of a national-team
// tournament is ntKnockoutTies[t - 1]; game g of the club world championship
// is clubWorldCup[g - 1]; match slot s of the day is jogos[s] (element 0 is
// unused); state s (0..26) and ticket-price row r (division 0..4) are at
// their own index.

#include <array>
#include <cstdint>
#include <vector>

#include "world/club_rosters.h"
#include "world/date.h"
#include "world/player_row_index.h"
#include "world/random.h"
#include "world/records/calendar.h"
#include "world/records/career.h"
#include "world/records/club.h"
#include "world/records/coach.h"
#include "world/records/competitions.h"
#include "world/records/finance.h"
#include "world/records/game_state.h"
#include "world/records/history.h"
#include "world/records/market.h"
#include "world/records/match.h"
#include "world/records/match_report.h"
#include "world/records/player.h"
#include "world/row_index.h"

namespace tornelio {

inline constexpr int kTicketPriceRows = 5;

struct World {
  explicit World(std::uint64_t seed) : rng(seed) {}

  GameState gs{};

  // Saved with the game, in save order.
  std::vector<Player> players;  // element 0 is a placeholder
  std::vector<Club> clubs;      // league clubs, extra clubs, national teams
  std::vector<NationalTeam> nationalTeams;
  std::vector<Coach> coaches;  // element i is the coach of club i
  std::array<TicketPriceRow, kTicketPriceRows> ticketPrices{};
  std::vector<ClubAccount> clubAccounts;  // same index as clubs
  std::vector<HeadToHead> confrontos;
  std::array<NtKnockoutTie, kNtKnockoutTies> ntKnockoutTies{};
  std::array<ClubWorldCupGame, kClubWorldCupGames> clubWorldCup{};
  std::array<State, kStateCount> states{};
  std::vector<MatchReport> relatorios;
  std::vector<CallUp> callUps;
  std::vector<Email> emails;
  std::vector<Friendly> friendlies;
  std::vector<CountryLeague> countryLeagues;
  std::vector<Fixture> fixtures;
  std::vector<ReportEvent> eventosRelatorio;
  std::vector<Champion> champions;
  std::vector<TitleRecord> titleHistory;
  std::vector<TopScorerRecord> topScorerHistory;
  std::vector<ClubPlacing> clubHistory;
  std::vector<Transfer> transfers;
  std::vector<CoachHire> coachHires;
  std::vector<StadiumWork> stadiumWorks;
  std::vector<Loan> loans;
  std::vector<StateRankingRow> stateRanking;
  std::vector<StarterGrade> notasTitulares;
  std::vector<SubstituteGrade> notasSubstituidos;
  std::vector<PlayerCareerRow> playerCareer;
  std::vector<SeasonCount> seasonGoals;
  std::vector<SeasonCount> seasonGames;
  std::vector<Competition> competitions;
  std::vector<CoachCareerRow> coachCareer;
  std::vector<SavedLineup> savedLineups;
  std::vector<JobOffer> jobOffers;

  // Rebuilt or emptied after a load.
  std::array<CalendarDay, kCalendarDays> calendar{};
  std::vector<MatchLineup> matchLineups;
  std::vector<Match> jogos;  // slots 1..40 at their own index
  std::vector<MatchEvent> matchEvents;
  std::vector<MarketEntry> marketList;
  std::array<int32, kInvitationSlots> invitationSlots{-1, -1, -1, -1};  // clubs, -1 = empty

  // Lookups into the season lists and the career rows, which the match day
  // searches for every player and coach of every match.
  PlayerRowIndex seasonGoalsIndex;
  PlayerRowIndex seasonGamesIndex;
  PlayerRowIndex playerCareerIndex;
  RowIndex coachCareerIndex;

  // The players of each club, read through SquadOf. A cache of
  // Player::clube, hence mutable: a lookup from a const world may catch it
  // up with appended players.
  mutable ClubRosters rosters;

  Rng rng;
};

// True for the league clubs and the extra clubs; national teams follow them.
inline bool IsLeagueOrExtraClub(const World& w, int club) {
  return club < w.gs.numclubesliga + w.gs.numclubesextra;
}

inline bool IsNationalTeam(const World& w, int club) {
  return !IsLeagueOrExtraClub(w, club);
}

// Moves the player to `club` (-1 for none), keeping the rosters in step.
// Every change of Player::clube after the player is in the table goes
// through here.
void SetPlayerClub(World& w, int player, int club);

// Index of the first countryLeagues entry of the country, -1 when none.
int FindCountryLeague(const World& w, int countryCode);

// The date of the current calendar day. Throws std::out_of_range when
// currentDay is outside 1..366 (a world without a calendar day).
Date Today(const World& w);

// Prepares the tables for a new game: empties the head-to-head history, the
// reports and the lineups, empties the invitation slots and marks the
// placeholder player (created if missing) as without a club.
void ClearWorld(World& w);

}  // namespace tornelio
