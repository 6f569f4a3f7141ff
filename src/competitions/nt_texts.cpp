/*
 * Builds the Portuguese screen texts of the national-team tournaments: titles, group names, stage
 * names and bracket placeholders. NtStageName counts knockout stages backwards from NtFinalStage,
 * so the same four names fit a tournament whose final is stage 6 and one whose final is stage 7.
 */
#include "competitions/nt_texts.h"

#include <array>
#include <string_view>

#include "competitions/nt_stages.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

// Knockout stage names from the final backwards.
constexpr std::array<std::string_view, 4> kFromFinal = {"Final", "Semi-Final", "Quartas de Final",
                                                        "Oitavas de Final"};

std::string GroupLetter(int group) {
  // Group 1 gives "A" and group 3 gives "C".
  return std::string(1, static_cast<char>('A' + group - 1));
}

}  // namespace

std::string NtTournamentTitle(int code) {
  switch (code) {
    case kEvWorldCup:
      return "Copa do Mundo";
    case kEvCopaAmerica:
      return "Copa América";
    case kEvEuro:
      return "Eurocopa";
    default:
      return "";
  }
}

std::string NtInvitationTitle(int code) {
  const std::string title = NtTournamentTitle(code);
  // An unknown code gives an empty invitation title, not the bare prefix.
  return title.empty() ? "" : "Escolha da seleção para treinar na " + title;
}

std::string NtGroupName(int group) {
  return "Grupo " + GroupLetter(group);
}

std::string NtStageName(int code, int stage, int group, bool thirdPlace) {
  if (stage >= 1 && stage <= kGroupRounds) {
    return NtGroupName(group) + " - " + std::to_string(stage) + "ª rodada";
  }
  // Example: with the World Cup's final at stage 7, stage 5 gives fromFinal 2, "Quartas de Final";
  // where the final is stage 6, stage 5 is the semi-final. Stages before the four named ones, or
  // after the final, give "".
  const int fromFinal = NtFinalStage(code) - stage;
  if (fromFinal < 0 || fromFinal >= static_cast<int>(kFromFinal.size())) return "";
  // thirdPlace is looked at only on the final's stage.
  if (fromFinal == 0 && thirdPlace) return "Decisão 3º lugar";
  return std::string(kFromFinal[fromFinal]);
}

std::string NtGroupPlaceText(int place, int group) {
  return std::to_string(place) + "º " + NtGroupName(group);
}

std::string NtBestThirdText(int rank) {
  // Rank 1 leaves out the number ("melhor 3º col."); rank 2 gives "2º melhor 3º col.".
  return rank == 1 ? "melhor 3º col." : std::to_string(rank) + "º melhor 3º col.";
}

std::string NtWinnerText(int row) {
  return "vencedor jogo " + std::to_string(row);
}

std::string NtLoserText(int row) {
  return "perdedor jogo " + std::to_string(row);
}

}  // namespace tornelio::competitions
