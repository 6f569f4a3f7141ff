// Serializers of the competition structure: leagues, fixtures, knockout
// games, call-ups, the state ranking and friendlies.

#include "cli/record_json_fields.h"

namespace tornelio::cli {

// FIELD uses each member's name as the JSON key. Array members such as divisionClubs and standings
// come out as nested JSON arrays through JsonValue.
Json ToJson(const CountryLeague& r) {
  return {
      FIELD(divisionClubs), FIELD(countryCode), FIELD(divisionCount), FIELD(clubCount),
      FIELD(hasHumanClub),  FIELD(standings),   FIELD(watched),
  };
}

// ordered_json keeps insertion order, so the keys appear exactly in the order listed here.
Json ToJson(const Fixture& r) {
  return {
      FIELD(homeClub),      FIELD(awayClub),      FIELD(homeGoals),   FIELD(awayGoals),
      FIELD(homePenalties), FIELD(awayPenalties), FIELD(competition), FIELD(round),
      FIELD(turn),          FIELD(tieNumber),     FIELD(played),      FIELD(date),
      FIELD(key),           FIELD(gateReceipts),  FIELD(attendance),
  };
}

// Only these three members are written, and any other member of the record is left out.
Json ToJson(const Competition& r) {
  return {FIELD(kind), FIELD(key), FIELD(level)};
}

Json ToJson(const ClubWorldCupGame& r) {
  return {FIELD(clubA), FIELD(clubB), FIELD(goalsA), FIELD(goalsB), FIELD(winner)};
}

Json ToJson(const NtKnockoutTie& r) {
  return {FIELD(teamA),  FIELD(teamB),  FIELD(goalsA),
          FIELD(goalsB), FIELD(winner), FIELD(scoreText)};
}

Json ToJson(const CallUp& r) {
  return {FIELD(player), FIELD(club)};
}

Json ToJson(const StateRankingRow& r) {
  return {FIELD(club),   FIELD(state),    FIELD(position), FIELD(level),
          FIELD(points), FIELD(goalsFor), FIELD(human)};
}

// The keys are the Portuguese member names (mandante, visitante, encerrado, data) because FIELD
// copies the member name as it stands.
Json ToJson(const Friendly& r) {
  return {FIELD(mandante), FIELD(visitante), FIELD(encerrado), FIELD(data)};
}

}  // namespace tornelio::cli
