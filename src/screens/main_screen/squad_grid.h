#pragma once
// The main screen's squad grid: one row per player of the club, its order,
// its cells, their hints and colours.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/common/rgb.h"
#include "screens/main_screen/season_tallies.h"
#include "world/world.h"

namespace tornelio::screens {

// The condition picture: cards, suspension or injury, each with a star
// variant; a fit star shows the star alone.
enum class Condition { kNone, kThreeYellows, kSuspended, kInjured };
struct ConditionPicture {
  Condition condition = Condition::kNone;
  bool star = false;
};
ConditionPicture ConditionOf(const World& w, const Player& p);

struct SquadRow {
  int player = 0;
  int shirt = 0;         // the status picture is chosen by the shirt number
  std::string position;  // "P": the position's first letter
  ConditionPicture condition;
  std::string name;
  std::string side;  // "E" or "D"
  int forca = 0;
  int energia = 0;
  std::string wage;  // "Salário", grouped
  std::string wageHint;
  std::string value;  // "Passe", short form
  std::string valueHint;
  int goals = 0;
  std::string characteristics;  // "Car."
  std::string characteristicsHint;
  int age = 0;
  int morale = 0;
  std::int64_t wageSort = 0;
  std::int64_t valueSort = 0;
  Rgb background = kWhite;
  Rgb nameColour = kBlack;
  Rgb wageColour = kBlack;
  Rgb valueColour = kBlack;
  Rgb ageColour = kBlack;
};

// The captions of the shown columns in order: status, "P", condition,
// "Nome" … "M"; the player index and the sort numbers stay in the rows.
inline constexpr const char* kSquadColumns[] = {
    "", "P", "", "Nome", "Lado", "F", "Energia", "Salário", "Passe", "G", "Car.", "I", "M"};

enum class SquadOrder { kLineup, kWageUp, kWageDown, kValueUp, kValueDown };

// The order after a click on a header: "P" gives the lineup order,
// "Salário" and "Passe" their own, turning at each further click.
enum class SquadSortColumn { kPosition, kWage, kValue };
SquadOrder NextOrder(SquadOrder current, SquadSortColumn clicked);

// The lineup-slot key of the grid's order: goalkeepers first, then by the
// position and role the player fills.
int LineupSlotKey(const Player& p);

std::vector<SquadRow> SquadGrid(const World& w, int club, const SeasonTallies& tallies,
                                SquadOrder order = SquadOrder::kLineup);

// "23 jogadores".
std::string SquadCountText(std::size_t rows);

}  // namespace tornelio::screens
