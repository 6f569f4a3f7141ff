/*
 * Builds the club view's squad grid and selected-player panel for any club. ClubSquadRows orders
 * the squad by lineup slot, then strength, then energy, fills one row per player and stripes every
 * second row. ClubPlayerPanelOf lists one player's figures with his sale, loan and fitness state.
 * Cards and suspensions are read for the current phase's competition, and games and goals come
 * from the caller's season tallies.
 */
#include "screens/club_view/club_squad.h"

#include <algorithm>
#include <array>

#include "screens/common/shirt.h"
#include "world/countries.h"
#include "world/money.h"
#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

constexpr Rgb kClubSquadStripe{0xFF, 0xFF, 0xEC};

// The phase picks the competition whose cards and suspensions are shown; a phase beyond the last
// code reads the last one, and a negative one reads code 0.
int ClubViewCompetition(const World& w) {
  return std::clamp(w.gs.phase, 0, kCompetitionCodes - 1);
}

std::string ClubPanelDollars(Money m) {
  return "$" + FormatMoneyGrouped(MoneyToUnits(m));
}

ClubSquadRow ClubSquadRowOf(const World& w, int index, const SeasonTallies& tallies) {
  const Player& p = w.players[index];
  // Only a listed player of a human-coached club shows his asking price; any other player, listed
  // or not, shows his transfer value.
  const bool asking = p.avenda != 0 && w.clubs[p.clube].humano != 0;
  const std::int64_t value = MoneyToUnits(asking ? p.preco : p.passe);
  ClubSquadRow r;
  r.player = index;
  r.position = std::string(1, PositionLetter(p.posicao));
  r.side = p.lado != 0 ? "E" : "D";
  r.condition = ConditionOf(w, p);
  r.country = p.nacionalidade;
  r.countryName = std::string(CountryName(p.nacionalidade));
  r.name = p.nome.utf8();
  r.forca = p.forca;
  r.energy = std::to_string(p.energia) + "%";
  r.value = FormatMoneyShort(value);
  r.valueHint = FormatMoneyWords(value);
  r.wage = FormatMoneyGrouped(MoneyToUnits(p.salario));
  r.age = p.idade;
  r.goals = tallies.GoalsOf(index);
  r.characteristics = CharacteristicsText(p);
  r.characteristicsHint = CharacteristicText(p);
  r.forSale = p.avenda != 0;
  r.forLoan = p.emprestimo == kOfferedForLoan;
  return r;
}

std::string ClubPlayerStatus(const World& w, const Player& p) {
  const int code = ClubViewCompetition(w);
  // Reaching the card limit means a one-match ban and takes precedence over a recorded suspension.
  if (p.amarelos[code] >= kCardLimit) return "Suspenso por 1 jogo";
  if (p.suspensao[code] >= 1)
    return "Suspenso por " + std::to_string(p.suspensao[code]) + " jogo(s)";
  // An injury shows only while the return date is later than today.
  if (p.voltacontusao > Today(w)) return "Jogador contundido até " + FormatDate(p.voltacontusao);
  return {};
}

}  // namespace

std::vector<ClubSquadRow> ClubSquadRows(const World& w, int club, const SeasonTallies& tallies) {
  std::vector<int> squad = SquadOf(w, club);
  // Arrays compare element by element, so the order is lineup key first, then forca, then energia,
  // all ascending.
  std::ranges::stable_sort(squad, {}, [&w](int i) {
    const Player& p = w.players[i];
    return std::array{LineupSlotKey(p), p.forca, p.energia};
  });
  std::vector<ClubSquadRow> rows;
  for (int index : squad) {
    rows.push_back(ClubSquadRowOf(w, index, tallies));
    // The 2nd, 4th, 6th... rows get the stripe; the others keep the default white.
    if (rows.size() % 2 == 0) rows.back().background = kClubSquadStripe;
  }
  return rows;
}

ClubPlayerPanel ClubPlayerPanelOf(const World& w, int player, const SeasonTallies& tallies) {
  const Player& p = w.players[player];
  ClubPlayerPanel panel;
  panel.title = std::string(1, PositionLetter(p.posicao)) + " - " + p.nome.utf8();
  panel.lines = {
      {"Força:", std::to_string(p.forca)},
      {"Idade:", std::to_string(p.idade)},
      {"Valor Passe:", ClubPanelDollars(p.passe)},
      {"Salário:", ClubPanelDollars(p.salario)},
      {"Jogos:", std::to_string(tallies.GamesOf(player))},
      {"Gols:", std::to_string(tallies.GoalsOf(player))},
      {"Cartões:", std::to_string(p.amarelos[ClubViewCompetition(w)])},
      {"Características:", CharacteristicText(p)},
  };
  panel.sale = p.avenda != 0 ? "Disponível para venda" : "Não disponível para venda";
  if (p.emprestimo == kBorrowed) panel.loan = "Emprestado até " + FormatDate(p.fimcontrato);
  panel.status = ClubPlayerStatus(w, p);
  panel.country = p.nacionalidade;
  return panel;
}

}  // namespace tornelio::screens
