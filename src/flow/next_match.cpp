/*
 * Builds the main screen's next-match text and the next opponent for a club. FindMeeting finds
 * today's opponent, venue and leg: from the club world cup pairings during that phase, otherwise
 * from today's fixture. LabelFor turns the current phase into a competition name, an optional
 * table-position suffix and a round text, using the round counters in the game state.
 * NextMatchText joins the opponent's name with those parts and returns an empty string when there
 * is no meeting or no label.
 */
#include "flow/next_match.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "competitions/continental.h"
#include "competitions/fixtures.h"
#include "competitions/national_cup.h"
#include "world/brazil_states.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

struct Meeting {
  int opponent;
  bool atHome;
  // turn is copied from the fixture's turn field.
  int leg;  // the fixture's turn; 0 when it has none
};

std::optional<Meeting> ClubWorldCupMeeting(const World& w, int club) {
  const int stage = w.gs.clubWorldCupStage;
  // Stage s reads games 2(s-1) and 2s-1, so s must be at least 1 and 2s must not pass
  // kClubWorldCupGames. clubA is treated as the home side.
  if (stage < 1 || 2 * stage > kClubWorldCupGames) return std::nullopt;
  for (int game = 2 * (stage - 1); game < 2 * stage; ++game) {
    const ClubWorldCupGame& g = w.clubWorldCup[game];
    if (g.clubA == club) return Meeting{g.clubB, true, 0};
    if (g.clubB == club) return Meeting{g.clubA, false, 0};
  }
  return std::nullopt;
}

std::optional<Meeting> FindMeeting(const World& w, int club) {
  // During the club world cup phase the fixture list is not consulted at all.
  if (w.gs.phase == kEvClubWorld) return ClubWorldCupMeeting(w, club);
  const int index = FixtureOf(w, club, Today(w));
  if (index < 0) return std::nullopt;
  const Fixture& f = w.fixtures[index];
  const bool atHome = f.homeClub == club;
  return Meeting{atHome ? f.awayClub : f.homeClub, atHome, f.turn};
}

bool SouthAmerican(const World& w, int club) {
  return competitions::ZoneOf(w.clubs[club].pais) == competitions::kZoneSouthAmerica;
}

std::string RoundOfTurn(int round, int turn) {
  return fmt::format("{}ª rodada/{}º turno", round, turn);
}

std::string CupRoundText(int round, int leg) {
  static constexpr std::array<const char*, 5> kRounds = {
      "1ª fase - ", "Oitavas de final - ", "Quartas de final - ", "Semi-final - ", "Final - "};
  // Only rounds 1 to 5 have a name; any other round gives an empty text. For example, round 2, leg
  // 1 gives "Oitavas de final - 1º jogo".
  if (round < 1 || round > static_cast<int>(kRounds.size())) return {};
  return fmt::format("{}{}º jogo", kRounds[round - 1], leg);
}

// Group rounds 1..3 by turn, then the knockout rounds 4..8 by leg.
std::string ContinentalRoundText(int turn, int round, int leg) {
  static constexpr std::array<const char*, 5> kKnockout = {"oitavas de final", "quartas de final",
                                                           "semi-final", "final", "final"};
  if (round >= 1 && round <= kGroupRounds) return RoundOfTurn(round, turn);
  // Rounds past kGroupRounds index the knockout names from 0. The last two entries both read
  // "final", and rounds beyond the table give an empty text.
  const int k = round - kGroupRounds - 1;
  if (k < 0 || k >= static_cast<int>(kKnockout.size())) return {};
  return fmt::format("{} - {}º jogo", kKnockout[k], leg);
}

// State rounds 1..5 by turn, then the two legs of the final.
std::string StateRoundText(int turn, int round) {
  static constexpr int kLastGroupRound = 5;
  // Any round up to 5, including 0, uses the round/turn form. Rounds 6 and 7 give "Final - 1º
  // jogo" and "Final - 2º jogo".
  if (round <= kLastGroupRound) return RoundOfTurn(round, turn);
  return fmt::format("Final - {}º jogo", round - kLastGroupRound);
}

std::string PositionPart(int position) {
  return fmt::format(" - {}º colocado", position);
}

struct Label {
  std::string competition;
  std::string position;
  std::string round;
};

Label LeagueLabel(const World& w, int club, int opponent) {
  const GameState& gs = w.gs;
  // The opponent's league position is left out only on round 1 of turn 1.
  const bool opening = gs.leagueRound == 1 && gs.leagueTurn == 1;
  return {"Campeonato " + std::string(LeagueAdjective(w.clubs[club].pais)),
          opening ? std::string() : PositionPart(w.clubs[opponent].compPosition[kEvLeague]),
          RoundOfTurn(gs.leagueRound, gs.leagueTurn)};
}

Label StateLabel(const World& w, int club, int opponent) {
  const int position = w.clubs[opponent].compPosition[kEvState];
  // A state position of 0 shows no position part.
  return {"Camp. " + std::string(StateName(w.clubs[club].estado)),
          position != 0 ? PositionPart(position) : std::string(),
          StateRoundText(w.gs.stateTurn, w.gs.stateRound)};
}

Label ContinentalLabel(const World& w, int club, bool first) {
  const GameState& gs = w.gs;
  const bool south = SouthAmerican(w, club);
  // `first` selects the first continental competition and its counters. The club's zone picks the
  // South American or the European name.
  if (first) {
    return {south ? "Taça Libertadores" : "Liga dos Campeões",
            {},
            ContinentalRoundText(gs.cont1Turn, gs.cont1Round, gs.cont1Leg)};
  }
  return {south ? "Copa Sul-Americana" : "Liga Europa da UEFA",
          {},
          ContinentalRoundText(gs.cont2Turn, gs.cont2Round, gs.cont2Leg)};
}

std::optional<Label> LabelFor(const World& w, int club, const Meeting& m) {
  const GameState& gs = w.gs;
  const Club& c = w.clubs[club];
  switch (gs.phase) {
    case kEvFriendly:
      return Label{
          c.pais == w.clubs[m.opponent].pais ? "Amistoso" : "Amistoso Internacional", {}, {}};
    case kEvLeague:
      return LeagueLabel(w, club, m.opponent);
    case kEvCup:
      return Label{competitions::CupName(c.pais), {}, CupRoundText(gs.cupRound, gs.cupLeg)};
    case kEvState:
      return StateLabel(w, club, m.opponent);
    case kEvCont1:
      return ContinentalLabel(w, club, true);
    case kEvClubWorld:
      // The club world cup always shows "Japão" as its round text.
      return Label{"Mundial Interclubes", {}, "Japão"};
    case kEvCont2:
      return ContinentalLabel(w, club, false);
    case kEvSuperCup:
      return Label{SouthAmerican(w, club) ? "Recopa Sul-Americana" : "Recopa Europeia",
                   {},
                   fmt::format("{}º jogo", m.leg)};
    default:
      // Any other phase has no label, so NextMatchText returns empty text.
      return std::nullopt;
  }
}

// Friendlies name only the venue; every other match adds the round to it.
std::string VenueLine(const World& w, bool atHome, const std::string& round) {
  if (w.gs.phase == kEvFriendly) return atHome ? "Casa" : "Fora";
  return (atHome ? "Casa - " : "Fora - ") + round;
}

}  // namespace

std::string NextMatchText(const World& w, int club) {
  const std::optional<Meeting> meeting = FindMeeting(w, club);
  // A negative opponent also counts as no match.
  if (!meeting || meeting->opponent < 0) return {};
  const std::optional<Label> label = LabelFor(w, club, *meeting);
  if (!label) return {};
  return w.clubs[meeting->opponent].nome.utf8() + label->position + "\n" + label->competition +
         "\n" + VenueLine(w, meeting->atHome, label->round);
}

int NextOpponent(const World& w, int club) {
  const std::optional<Meeting> meeting = FindMeeting(w, club);
  // This needs no label, so it returns the opponent even in phases LabelFor rejects.
  return meeting ? meeting->opponent : -1;
}

}  // namespace tornelio
