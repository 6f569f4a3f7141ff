// Serializers of what the played matches leave: reports, their events, the
// players' grades, head-to-head results and the kept lineups.

#include "cli/record_json_fields.h"

namespace tornelio::cli {
namespace {

// This serializer is kept in the anonymous namespace because record_json.h declares no ToJson for
// ReportStats. Only MatchReport below uses it.
Json ToJson(const ReportStats& r) {
  return {FIELD(posse),         FIELD(desarmes), FIELD(chutes),
          FIELD(passeserrados), FIELD(faltas),   FIELD(passes)};
}

}  // namespace

// The stats entry is built by hand because JsonValue has overloads only for numbers, FixedString
// and plain arrays, not for a struct. Only stats[0] and stats[1] are written, as a two-element
// array.
Json ToJson(const MatchReport& r) {
  return {
      FIELD(mandante),
      FIELD(visitante),
      FIELD(gols),
      FIELD(renda),
      FIELD(publico),
      FIELD(setores),
      FIELD(phase),
      FIELD(round),
      FIELD(leagueTurn),
      FIELD(group),
      FIELD(date),
      FIELD(disputa),
      FIELD(penaltisdisputa),
      FIELD(titulares1),
      FIELD(titulares2),
      FIELD(posicoes1),
      FIELD(posicoes2),
      {"stats", Json::array({ToJson(r.stats[0]), ToJson(r.stats[1])})},
      FIELD(estilo),
      FIELD(ataque),
      FIELD(marcacao),
  };
}

// The report member links the event to its report, and it is written as the stored number.
Json ToJson(const ReportEvent& r) {
  return {FIELD(kind), FIELD(club), FIELD(player), FIELD(value), FIELD(tick), FIELD(report)};
}

// Starter and substitute grades share the report, club, cardMark and injuries keys. Code that
// reads both kinds can use the same names for them.
Json ToJson(const StarterGrade& r) {
  return {FIELD(report),  FIELD(player), FIELD(positionCode), FIELD(grade),
          FIELD(emcampo), FIELD(club),   FIELD(cardMark),     FIELD(injuries)};
}

Json ToJson(const SubstituteGrade& r) {
  return {FIELD(player), FIELD(replacement), FIELD(tick),     FIELD(grade),
          FIELD(report), FIELD(club),        FIELD(cardMark), FIELD(injuries)};
}

// The goals are stored from the home side's view, with season and competition kept alongside.
Json ToJson(const HeadToHead& r) {
  return {FIELD(homeClub),  FIELD(awayClub), FIELD(homeGoals),
          FIELD(awayGoals), FIELD(season),   FIELD(competition)};
}

// positions and players go out as JSON arrays in their stored order.
Json ToJson(const SavedLineup& r) {
  return {FIELD(club), FIELD(positions), FIELD(players)};
}

}  // namespace tornelio::cli
