#pragma once
// The league-table screen without its widgets: the played countries, the
// divisions of the chosen one, the division's rows in ranking order with
// their colour, and the column headers with their hints.
#include <string>
#include <vector>

#include "screens/common/rgb.h"
#include "screens/tables/competition_choice.h"
#include "world/world.h"

namespace tornelio::screens {

// What a row's colour tells: a continental place, promotion or relegation.
enum class RowKind { kNormal, kFirstCup, kSecondCup, kPromotion, kRelegation };

// What decides the colours of one division's table.
struct ColourRule {
  int clubs = 20;  // clubs per division: 10 or 20
  int division = 1;
  int firstCupPlaces = 0;  // the country's places in each continental cup
  int secondCupPlaces = 0;
  bool firstCupPlayed = false;
  bool secondCupPlayed = false;
};

// The kind of the row at `position` (1-based).
RowKind KindOf(int position, const ColourRule& rule);
Rgb ColourOf(RowKind kind);

struct TableColumn {
  const char* header;  // "PG"
  const char* hint;    // "Pontos ganhos"
};

// The number columns after the position and the club: PG, J, V, E, D, GP,
// GC, SG.
const std::vector<TableColumn>& TableColumns();

// A club's values in TableColumns() order for the table of a competition code.
std::vector<int> TableValues(const Club& c, int competition);

struct TableRow {
  std::string position;  // "1º"
  int club = -1;
  std::string name;
  std::vector<int> values;  // in TableColumns() order
  RowKind kind = RowKind::kNormal;
};

struct CountryItem {
  int league = 0;  // the CountryLeagues entry
  std::string name;
};

struct StateItem {
  int state = 0;     // 0..26
  std::string name;  // "Paulista"
};

// One table of a competition played in groups: a state level or a
// continental group.
struct GroupTable {
  std::string heading;  // "1ª divisão", "Grupo 3"
  std::vector<TableRow> rows;
};

class TableModel {
 public:
  // Opens on the human club's country and division, else the first
  // country's first division.
  explicit TableModel(const World& w);

  const std::vector<CountryItem>& Countries() const { return countries_; }
  int SelectedCountry() const { return country_; }
  // Choosing a country shows its first division.
  void SelectCountry(int item);

  // 1..divisionCount of the chosen country.
  int DivisionCount() const;
  int SelectedDivision() const { return division_; }
  void SelectDivision(int division);
  // "Ver 2ª divisão".
  static std::string DivisionButtonText(int division);

  // The competition buttons of this game, and the one shown (the league
  // at first).
  std::vector<CompetitionButton> CompetitionButtons() const;
  ShownCompetition Competition() const { return competition_; }
  void SelectCompetition(ShownCompetition shown);

  // The played state championships; the human club's state is chosen
  // first when it plays one.
  const std::vector<StateItem>& States() const { return states_; }
  int SelectedState() const { return state_; }
  void SelectState(int item);

  // "Camp. Brasileiro - 1ª divisão", "Campeonato Paulista", "Libertadores"
  // (" (grupos ainda não sorteados)" before the draw).
  std::string Heading() const;
  // The league division's rows.
  std::vector<TableRow> Rows() const;
  // The state's levels or the cup's eight groups; none for the league.
  std::vector<GroupTable> Groups() const;
  ColourRule Rule() const;

  inline static constexpr const char* kTitle = "Classificação";

 private:
  const CountryLeague& League() const;
  std::vector<TableRow> RankedRows(std::vector<int> clubs, int competition, int advancing) const;
  std::vector<GroupTable> StateTables() const;
  std::vector<GroupTable> ContinentalTables() const;

  const World& w_;
  std::vector<CountryItem> countries_;
  int country_ = 0;
  int division_ = 1;
  ShownCompetition competition_ = ShownCompetition::kNational;
  std::vector<StateItem> states_;
  int state_ = 0;
};

}  // namespace tornelio::screens
