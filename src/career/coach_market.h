#pragma once
// Hiring and firing coaches, the replacement search of a sacking club and the
// round's sackings.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/career_decisions.h"
#include "world/world.h"

namespace tornelio {

// A coach found for a club; `fromClub` is the club he leaves (-1 when free).
struct Replacement {
  int coach = -1;
  int fromClub = -1;
};

// One line of "Demissões na rodada!".
struct RoundSacking {
  int club;
  int sacked;
  int hired;
  int reason;  // index into SackingReason
};

inline constexpr std::string_view kRoundSackingsTitle = "Demissões na rodada!";
// The column captions of its list: club, sacked coach, substitute, reason.
inline constexpr std::array<std::string_view, 4> kRoundSackingsColumns = {
    "Clube", "Técnico  Demitido", "Substituto", "Motivo"};

// "Troca de técnicos", "Crise financeira", "Maus resultados", "Torcida
// descontente", "Maus resultados" for 0..4.
std::string_view SackingReason(int reason);

// The club takes the coach: confidences 100/80, bank loan cleared, ticket
// prices of its division, the cash of its division and a CoachHires row; a
// human coach makes the club human-coached.
void HireCoach(World& w, int club, int coach);

// The club and the coach part. A human coach's club stops being
// human-coached.
void FireCoach(World& w, int club, int coach);

// The coach a sacking club hires: a free coach of its country and division,
// a coach taken from another club of its country, a free coach of its
// country, any free computer coach.
Replacement FindReplacementCoach(World& w, int club);

// The replacement of a sacked human coach (a new coach is created when the
// world has none).
Replacement FindHumanReplacement(World& w, int club);

// "Demitido!": the screen's texts and the changes it makes.
struct SackedScreen {
  int club;
  std::string message;      // "<coach>, <club> resolveu lhe demitir, <reason>."
  std::string replacement;  // "Para seu lugar foi contratado <name>"
};
inline constexpr std::string_view kSackedTitle = "Demitido!";
inline constexpr std::string_view kSackedWait = "Espere agora que outro time resolva contrata-lo.";

// Sacks the human coach of `club` (resignation: at his own request) and
// hires his replacement; returns the screen's texts.
SackedScreen SackHumanCoach(World& w, int club, bool resignation);

// "Se demitir": asks the decision; on "Sim" the coach leaves his club and
// the sacked screen is returned. Nothing for a coach without a club.
inline constexpr std::string_view kResignQuestion = "Deseja mesmo se demitir do time atual?";
std::optional<SackedScreen> Resign(World& w, int coach, CareerDecisions& decisions);

// After each round: every league club with a division and board confidence
// below 10 loses its coach (a computer club only from 6th place down). The
// computer clubs' changes are returned as the lines of "Demissões na
// rodada!", the human coaches' sackings as their screens.
struct RoundSackings {
  std::vector<RoundSacking> changes;
  std::vector<SackedScreen> sacked;
};
RoundSackings SackCoaches(World& w);

}  // namespace tornelio
