#pragma once
// The structure of the competitions: the leagues of each country, the
// fixtures of a season, the list of competitions of a game, the knockout
// records of the club world championship and the national-team tournaments,
// the call-ups, the state ranking and the booked friendlies.

#include "world/date.h"
#include "world/fixed_string.h"
#include "world/layout.h"

namespace tornelio {

inline constexpr int kMaxDivisions = 4;
inline constexpr int kDivisionSlots = 20;

// The leagues of one country played in the game. Division d (1..4) is row
// d - 1 of both tables; with divisions of 10 clubs only the first 10 slots of
// a row are used.
struct CountryLeague {
  int32 divisionClubs[kMaxDivisions][kDivisionSlots];
  int32 countryCode;
  int32 divisionCount;  // 1..4
  int32 clubCount;      // the country's clubs, contiguous in Clubs
  byte hasHumanClub;
  byte pad333[3];
  int32 standings[kMaxDivisions][kDivisionSlots];  // clubs in table order
  byte watched;  // show this country's games on the match-day screen
  byte pad657[3];
};

TORNELIO_RECORD_SIZE(CountryLeague, 660);
TORNELIO_OFFSET(CountryLeague, countryCode, 320);
TORNELIO_OFFSET(CountryLeague, divisionCount, 324);
TORNELIO_OFFSET(CountryLeague, clubCount, 328);
TORNELIO_OFFSET(CountryLeague, hasHumanClub, 332);
TORNELIO_OFFSET(CountryLeague, standings, 336);
TORNELIO_OFFSET(CountryLeague, watched, 656);

struct Fixture {
  int32 homeClub;  // -1 while not yet drawn
  int32 awayClub;
  int32 homeGoals;
  int32 awayGoals;
  int32 homePenalties;
  int32 awayPenalties;
  int32 competition;  // competition code
  int32 round;
  int32 turn;       // turn, leg or the cup tie's index in its round; -1 = none
  int32 tieNumber;  // national-cup bracket number, -1 otherwise
  int32 reserved40;
  byte played;
  byte pad45[3];
  Date date;
  int32 key;  // country entry, state, zone or zone country code by competition
  int32 gateReceipts;
  int32 attendance;
  int32 reserved68;
};

TORNELIO_RECORD_SIZE(Fixture, 72);
TORNELIO_OFFSET(Fixture, awayClub, 4);
TORNELIO_OFFSET(Fixture, homeGoals, 8);
TORNELIO_OFFSET(Fixture, awayGoals, 12);
TORNELIO_OFFSET(Fixture, homePenalties, 16);
TORNELIO_OFFSET(Fixture, awayPenalties, 20);
TORNELIO_OFFSET(Fixture, competition, 24);
TORNELIO_OFFSET(Fixture, round, 28);
TORNELIO_OFFSET(Fixture, turn, 32);
TORNELIO_OFFSET(Fixture, tieNumber, 36);
TORNELIO_OFFSET(Fixture, played, 44);
TORNELIO_OFFSET(Fixture, date, 48);
TORNELIO_OFFSET(Fixture, key, 56);
TORNELIO_OFFSET(Fixture, gateReceipts, 60);
TORNELIO_OFFSET(Fixture, attendance, 64);

// One competition of the game, keying the history tables.
struct Competition {
  int32 kind;   // competition code
  int32 key;    // country code or state; -1 = none
  int32 level;  // division, state level or zone; -1 = none
};

TORNELIO_RECORD_SIZE(Competition, 12);
TORNELIO_OFFSET(Competition, key, 4);
TORNELIO_OFFSET(Competition, level, 8);

inline constexpr int kClubWorldCupGames = 6;

// A game of the club world championship: games 1 and 2 the first stage, 3
// and 4 the semi-finals, 5 the final, 6 the third-place match.
struct ClubWorldCupGame {
  int32 clubA;
  int32 clubB;
  int32 goalsA;
  int32 goalsB;
  int32 unused16[2];
  int32 winner;
  int32 unused28[5];
};

TORNELIO_RECORD_SIZE(ClubWorldCupGame, 48);
TORNELIO_OFFSET(ClubWorldCupGame, clubB, 4);
TORNELIO_OFFSET(ClubWorldCupGame, goalsA, 8);
TORNELIO_OFFSET(ClubWorldCupGame, goalsB, 12);
TORNELIO_OFFSET(ClubWorldCupGame, winner, 24);

inline constexpr int kNtKnockoutTies = 16;

// A knockout game of a national-team tournament; teams are club indices.
struct NtKnockoutTie {
  int32 teamA;
  int32 teamB;
  int32 goalsA;
  int32 goalsB;
  byte unused16[8];
  int32 winner;
  FixedString<17> scoreText;  // "2x2;P:4x3"
  byte pad46[2];
};

TORNELIO_RECORD_SIZE(NtKnockoutTie, 48);
TORNELIO_OFFSET(NtKnockoutTie, teamB, 4);
TORNELIO_OFFSET(NtKnockoutTie, goalsA, 8);
TORNELIO_OFFSET(NtKnockoutTie, goalsB, 12);
TORNELIO_OFFSET(NtKnockoutTie, winner, 24);
TORNELIO_OFFSET(NtKnockoutTie, scoreText, 28);

// A player moved for a national-team tournament and the club he goes back to.
struct CallUp {
  int32 player;
  int32 club;
};

TORNELIO_RECORD_SIZE(CallUp, 8);
TORNELIO_OFFSET(CallUp, club, 4);

// A club of the state championships ranked for the regional fourth level.
struct StateRankingRow {
  int32 club;
  int32 state;
  int32 position;  // final position in its level
  int32 level;
  int32 points;
  int32 goalsFor;
  byte human;
  byte pad25[3];
};

TORNELIO_RECORD_SIZE(StateRankingRow, 28);
TORNELIO_OFFSET(StateRankingRow, state, 4);
TORNELIO_OFFSET(StateRankingRow, position, 8);
TORNELIO_OFFSET(StateRankingRow, level, 12);
TORNELIO_OFFSET(StateRankingRow, points, 16);
TORNELIO_OFFSET(StateRankingRow, goalsFor, 20);
TORNELIO_OFFSET(StateRankingRow, human, 24);

struct Friendly {
  int32 mandante;   // -1 once cancelled
  int32 visitante;  // -1 once cancelled
  byte encerrado;   // played or cancelled
  byte pad9[7];
  Date data;
};

TORNELIO_RECORD_SIZE(Friendly, 24);
TORNELIO_OFFSET(Friendly, visitante, 4);
TORNELIO_OFFSET(Friendly, encerrado, 8);
TORNELIO_OFFSET(Friendly, data, 16);

}  // namespace tornelio
