/*
 * Decides who loses a coach after a round and builds the texts shown. SackCoaches walks the league
 * clubs, skipping clubs with divisao 0 and clubs whose board confidence is at least kSackingBoard.
 * A human club's coach goes through SackHumanCoach, which writes the dismissal text and hires a
 * replacement. A computer club is changed only when it sits below kSafePlace in the current
 * phase's table. Its changes come back as RoundSacking rows whose reason indexes kReasons through
 * SackingReason.
 */
#include <array>

#include "career/coach_market.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kSackingBoard = 10;
constexpr int kSafePlace = 5;  // a computer club placed this high keeps its coach
constexpr int kAngryFans = 14;
constexpr int kSwapReason = 0;

constexpr std::array<std::string_view, 5> kReasons = {"Troca de técnicos", "Crise financeira",
                                                      "Maus resultados", "Torcida descontente",
                                                      "Maus resultados"};

// The first matching case wins: resignation, then divisao 0, then fans at or below kAngryFans,
// then debt; a club both in debt and with fans at 14 gets the fans' text.
std::string_view SackedReason(const Club& c, bool resignation) {
  if (resignation) return "conforme você solicitou, boa sorte no próximo clube";
  if (c.divisao == 0)
    return "nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube.";
  if (c.confiancatorcida <= kAngryFans)
    return "porque a pressão da torcida foi grande pois seus resultados não estavam sendo bons";
  if (c.dinheiro < 0)
    return "pois você estava levando nosso clube para um pântano de dívidas sem fim";
  return "você não foi aprovado como treinador de nosso clube, da próxima vez tente ter melhores "
         "resultados";
}

// A computer club's change: a swap with another club or a free coach.
void ReplaceComputerCoach(World& w, int club, std::vector<RoundSacking>& changes) {
  const int old = w.clubs[club].tecnico;
  const Replacement r = FindReplacementCoach(w, club);
  // Without a candidate the old coach stays and nothing is recorded.
  if (r.coach < 0) return;
  FireCoach(w, club, old);
  // In a swap each club ends with the other's coach, so both are fired before either hire and two
  // rows are written; an old coach of -1 is not hired into the other club.
  if (r.fromClub >= 0) {
    FireCoach(w, r.fromClub, r.coach);
    if (old >= 0) HireCoach(w, r.fromClub, old);
    HireCoach(w, club, r.coach);
    changes.push_back({club, old, r.coach, kSwapReason});
    changes.push_back({r.fromClub, r.coach, old, kSwapReason});
    return;
  }
  HireCoach(w, club, r.coach);
  // A free coach's row takes a random reason index shifted up by one, past kSwapReason.
  changes.push_back({club, old, r.coach, w.rng.Random(4) + 1});
}

int PlaceOfTheDay(const World& w, const Club& c) {
  const int code = w.gs.phase;
  // Outside table-competition phases this is 0, which never exceeds kSafePlace, so computer clubs
  // keep their coaches then.
  return code >= 0 && code < kTableCompetitionCodes ? c.compPosition[code] : 0;
}

}  // namespace

std::string_view SackingReason(int reason) {
  return reason >= 0 && reason < static_cast<int>(kReasons.size()) ? kReasons[reason] : "";
}

SackedScreen SackHumanCoach(World& w, int club, bool resignation) {
  const Club& c = w.clubs[club];
  const int human = c.tecnico;
  // The text uses the coach captured above, before FireCoach changes the club's tecnico.
  SackedScreen screen{club, {}, {}};
  screen.message = w.coaches[human].nome.utf8() + ", " + c.nome.utf8() + " resolveu lhe demitir, " +
                   std::string(SackedReason(c, resignation)) + ".";
  const Replacement r = FindHumanReplacement(w, club);
  screen.replacement = "Para seu lugar foi contratado " + w.coaches[r.coach].nome.utf8();
  FireCoach(w, club, human);
  // A replacement taken from another club is released there before being hired here.
  if (r.fromClub >= 0) FireCoach(w, r.fromClub, r.coach);
  HireCoach(w, club, r.coach);
  return screen;
}

std::optional<SackedScreen> Resign(World& w, int coach, CareerDecisions& decisions) {
  const int club = w.coaches[coach].clube;
  // ConfirmResignation is asked only when the coach has a club; otherwise nothing changes.
  if (club < 0 || !decisions.ConfirmResignation(coach)) return std::nullopt;
  return SackHumanCoach(w, club, true);
}

RoundSackings SackCoaches(World& w) {
  RoundSackings round;
  for (int club = 0; club < w.gs.numclubesliga; ++club) {
    const Club& c = w.clubs[club];
    if (c.divisao == 0 || c.confiancadiretoria >= kSackingBoard) continue;
    if (c.humano && c.tecnico >= 0) {
      round.sacked.push_back(SackHumanCoach(w, club, false));
    } else if (!c.humano && PlaceOfTheDay(w, c) > kSafePlace) {
      ReplaceComputerCoach(w, club, round.changes);
    }
  }
  return round;
}

}  // namespace tornelio
