/*
 * Builds the squad grid: one row per player that SquadOf returns, with cell texts, hints and
 * colours. The rows are then stable-sorted by the chosen order and painted after sorting, so the
 * background stripes follow the shown order. Days left on the contract drive both the wage hint
 * and the wage colour with the same thresholds. NextOrder turns header clicks into an order, and
 * LineupSlotKey gives the lineup order's first key.
 */
#include "screens/main_screen/squad_grid.h"

#include <algorithm>
#include <array>

#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::screens {
namespace {

constexpr int kOldAge = 31;
constexpr int kWeekDays = 8;
constexpr int kThreeWeeksDays = 20;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kMaroon{128, 0, 0};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kDarkYellow{0xD2, 0xD2, 0x00};
constexpr Rgb kLightYellow{0xFF, 0xFF, 0xEC};

// Slot key by position and role 0..2; any other role takes the last entry.
constexpr std::array<std::array<int, 4>, kPositionCount> kSlotKeys = {{
    {0, 0, 0, 0},    // goalkeeper
    {2, 3, 6, 0},    // full-back
    {4, 5, 4, 4},    // centre-back: role 1 is 5, others 4
    {7, 8, 6, 0},    // midfielder
    {9, 10, 11, 0},  // forward
}};

int TodaysCode(const World& w) {
  return std::clamp(w.gs.phase, 0, kCompetitionCodes - 1);
}

// Days left on the contract; negative once it has ended.
double ContractLeft(const World& w, const Player& p) {
  // A contract ending in 10 days gives 10.0.
  return p.fimcontrato - Today(w);
}

// Example thresholds: 5 days left gives "1 semana", 8 to 20 gives "menos de 3 semanas", 21 gives
// no hint, and below 0 gives expired.
std::string ContractHint(double left) {
  if (left < 0) return "Contrato expirado";
  if (left < kWeekDays) return "Contrato expira em 1 semana";
  if (left <= kThreeWeeksDays) return "Contrato expira em menos de 3 semanas";
  return {};
}

// Red covers expired contracts as well as those under 8 days; dark yellow covers 8 to 20;
// otherwise maroon marks a player on sale.
Rgb WageColour(const Player& p, double left) {
  if (left < kWeekDays) return kRed;
  if (left <= kThreeWeeksDays) return kDarkYellow;
  return p.avenda ? kMaroon : kBlack;
}

Rgb ValueColour(const Player& p) {
  if (p.avenda) return kMaroon;
  return p.emprestimo == kBorrowed ? kGreen : kBlack;
}

Rgb NameColour(const Player& p) {
  if (p.emprestimo == kBorrowed) return kGreen;
  return p.emprestimo == kOfferedForLoan ? kNavy : kBlack;
}

std::string CharacteristicCodes(const Player& p) {
  // The same characteristic twice shows its full text instead of a code pair like "X/X".
  if (p.caracteristica1 == p.caracteristica2) return CharacteristicText(p);
  return std::string(kCharacteristicCodes[p.caracteristica1]) + "/" +
         std::string(kCharacteristicCodes[p.caracteristica2]);
}

SquadRow RowOf(const World& w, int index, const SeasonTallies& tallies) {
  const Player& p = w.players[index];
  const double left = ContractLeft(w, p);
  // A player on sale shows and sorts by the asking price; any other player by the transfer value.
  const Money value = p.avenda ? p.preco : p.passe;
  SquadRow r;
  r.player = index;
  r.shirt = p.numero;
  r.position = std::string(1, PositionLetter(p.posicao));
  r.condition = ConditionOf(w, p);
  r.name = p.nome.utf8();
  // A nonzero lado gives "E", and zero gives "D".
  r.side = p.lado != 0 ? "E" : "D";
  r.forca = p.forca;
  r.energia = p.energia;
  // Sorting uses these numeric units, not the formatted text.
  r.wageSort = MoneyToUnits(p.salario);
  r.wage = FormatMoneyGrouped(r.wageSort);
  r.wageHint = ContractHint(left);
  r.valueSort = MoneyToUnits(value);
  r.value = FormatMoneyShort(r.valueSort);
  r.valueHint = FormatMoneyWords(r.valueSort);
  r.goals = tallies.GoalsOf(index);
  r.characteristics = CharacteristicCodes(p);
  r.characteristicsHint = CharacteristicText(p);
  r.age = p.idade;
  r.morale = p.moral;
  r.nameColour = NameColour(p);
  r.wageColour = WageColour(p, left);
  r.valueColour = ValueColour(p);
  // Only ages above 31 are red; 31 itself is blue.
  r.ageColour = p.idade > kOldAge ? kRed : kBlue;
  return r;
}

void Order(const World& w, std::vector<SquadRow>& rows, SquadOrder order) {
  auto by = [&](auto key, bool up) {
    // The stable sort keeps SquadOf order among equal keys. Descending swaps the arguments instead
    // of negating the key.
    std::ranges::stable_sort(rows, [&](const SquadRow& a, const SquadRow& b) {
      return up ? key(a) < key(b) : key(b) < key(a);
    });
  };
  switch (order) {
    case SquadOrder::kLineup:
      by(
          [&](const SquadRow& r) {
            const Player& p = w.players[r.player];
            // Arrays compare element by element: slot key first, then forca, then energia, all
            // ascending. Of two centre-backs with key 4, the lower forca comes first.
            return std::array{LineupSlotKey(p), p.forca, p.energia};
          },
          true);
      break;
    case SquadOrder::kWageUp:
    case SquadOrder::kWageDown:
      by([](const SquadRow& r) { return r.wageSort; }, order == SquadOrder::kWageUp);
      break;
    case SquadOrder::kValueUp:
    case SquadOrder::kValueDown:
      by([](const SquadRow& r) { return r.valueSort; }, order == SquadOrder::kValueUp);
      break;
  }
}

// Position colours when the option is on, else white and light yellow.
void Paint(const World& w, std::vector<SquadRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int position = w.players[rows[i].player].posicao;
    // Position colours need both the option and a valid position; otherwise odd rows (the 2nd, 4th
    // and so on) are light yellow.
    if (w.gs.opcornalista && position >= 0 && position < kPositionCount)
      rows[i].background = FromStoredColour(w.gs.cor[position]);
    else
      rows[i].background = i % 2 == 1 ? kLightYellow : kWhite;
  }
}

}  // namespace

ConditionPicture ConditionOf(const World& w, const Player& p) {
  const int code = TodaysCode(w);
  // The star flag is set apart from the condition, so a star can pair with any condition.
  ConditionPicture c{Condition::kNone, p.estrela != 0};
  // Same priority as the panel's status: card limit, then suspension, then injury.
  if (p.amarelos[code] >= kCardLimit)
    c.condition = Condition::kThreeYellows;
  else if (p.suspensao[code] >= 1)
    c.condition = Condition::kSuspended;
  else if (p.voltacontusao > Today(w))
    c.condition = Condition::kInjured;
  return c;
}

SquadOrder NextOrder(SquadOrder current, SquadSortColumn clicked) {
  switch (clicked) {
    case SquadSortColumn::kPosition:
      return SquadOrder::kLineup;
    case SquadSortColumn::kWage:
      // Only a second click on an ascending column turns it descending; clicking a new column
      // starts ascending.
      return current == SquadOrder::kWageUp ? SquadOrder::kWageDown : SquadOrder::kWageUp;
    case SquadSortColumn::kValue:
      return current == SquadOrder::kValueUp ? SquadOrder::kValueDown : SquadOrder::kValueUp;
  }
  // Reached only for a value outside the three listed columns.
  return SquadOrder::kLineup;
}

int LineupSlotKey(const Player& p) {
  if (p.posicao < 0 || p.posicao >= kPositionCount) return 0;
  constexpr int kOtherRole = 3;
  // A role outside 0..2 uses entry 3. A centre-back with role 1 gets 5, and a full-back and a
  // midfielder with role 2 both get 6 and sort together.
  const int role = p.funcaojog >= 0 && p.funcaojog < kOtherRole ? p.funcaojog : kOtherRole;
  // Goalkeepers, and players with an invalid position, get 0 and come first.
  return kSlotKeys[p.posicao][role];
}

std::vector<SquadRow> SquadGrid(const World& w, int club, const SeasonTallies& tallies,
                                SquadOrder order) {
  std::vector<SquadRow> rows;
  for (int index : SquadOf(w, club))
    rows.push_back(RowOf(w, index, tallies));
  Order(w, rows, order);
  // Painting must follow ordering so the alternating colours match the displayed rows.
  Paint(w, rows);
  return rows;
}

std::string SquadCountText(std::size_t rows) {
  return std::to_string(rows) + " jogadores";
}

}  // namespace tornelio::screens
