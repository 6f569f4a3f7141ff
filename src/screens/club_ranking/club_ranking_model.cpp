/*
 * Builds the club ranking's columns and rows for the selected country and mode. Columns() walks a
 * fixed competition list, drops those whose condition fails, names the continental ones after the
 * country's zone and appends a total with code 0. Lines() ranks the clubs by placement or by
 * points and fills each line's cells in that same column order.
 */
#include "screens/club_ranking/club_ranking_model.h"

#include "career/rankings.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// What a competition column needs to be shown.
enum class ShownWith { kAlways, kCountry, kFirstCup, kSecondCup };

// A candidate column whose code picks both the ranked row's cell (code - 1) and the zone name for
// a continental heading.
struct CompetitionColumn {
  int code;
  const char* heading;  // nullptr: the zone's continental name
  ShownWith shown;
};

constexpr CompetitionColumn kCompetitionColumns[] = {
    {kEvLeague, "Nacional", ShownWith::kAlways},     {kEvCup, "Copa", ShownWith::kAlways},
    {kEvState, "Estadual", ShownWith::kCountry},     {kEvCont1, nullptr, ShownWith::kFirstCup},
    {kEvClubWorld, "Mundial", ShownWith::kFirstCup}, {kEvCont2, nullptr, ShownWith::kSecondCup},
};

// The second continental cup needs the first enabled too; kAlways falls through to true.
bool IsShown(const World& w, ShownWith shown, int country) {
  switch (shown) {
    case ShownWith::kCountry:
      return country != kInternational;
    case ShownWith::kFirstCup:
      return w.gs.continental1Enabled != 0;
    case ShownWith::kSecondCup:
      return w.gs.continental1Enabled != 0 && w.gs.continental2Enabled != 0;
    case ShownWith::kAlways:
      break;
  }
  return true;
}

std::string PointsTotal(const ClubPointsRow& row) {
  return "(" + std::to_string(row.points) + "/" + std::to_string(row.goalsFor) + "/" +
         std::to_string(row.goalsAgainst) + ")";
}

// The ranked rows of either mode as lines of the shown columns.
template <typename Row, typename Total>
std::vector<ClubRankingLine> LinesOf(const std::vector<Row>& rows,
                                     const std::vector<ClubRankingColumn>& columns, Total total) {
  std::vector<ClubRankingLine> lines;
  for (const Row& row : rows) {
    // The position comes from the count of lines already built, so the ranking's order is kept:
    // the third row reads "3º".
    ClubRankingLine line{row.club, std::to_string(lines.size() + 1) + "º", row.name, {}};
    for (const ClubRankingColumn& column : columns)
      line.cells.push_back(column.code > 0 ? row.cells[column.code - 1] : total(row));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

ClubRankingModel::ClubRankingModel(const World& w)
    : w_(w), countries_(RankingCountries(w)), country_(HumanCountryItem(w, countries_)) {}

void ClubRankingModel::SelectCountry(int item) {
  // An out-of-range item is ignored and the previous country stays selected.
  if (item >= 0 && item < static_cast<int>(countries_.size())) country_ = item;
}

std::vector<ClubRankingColumn> ClubRankingModel::Columns() const {
  const auto continental = ContinentalColumnNames(Country());
  std::vector<ClubRankingColumn> columns;
  for (const CompetitionColumn& c : kCompetitionColumns) {
    if (!IsShown(w_, c.shown, Country())) continue;
    // Index 0 names the first continental cup and 1 any other column; the name is used only when
    // the heading is null.
    const std::string_view zoneName = continental[c.code == kEvCont1 ? 0 : 1];
    columns.push_back({c.heading != nullptr ? c.heading : std::string(zoneName), c.code});
  }
  columns.push_back({"Total", 0});
  return columns;
}

std::vector<ClubRankingLine> ClubRankingModel::Lines() const {
  const std::vector<ClubRankingColumn> columns = Columns();
  if (mode_ == ClubRankingMode::kPoints)
    return LinesOf(ClubPointsRanking(w_, Country()), columns, PointsTotal);
  return LinesOf(ClubPlacementRanking(w_, Country()), columns,
                 [](const ClubPlacementRow& row) { return std::to_string(row.total) + " pts"; });
}

}  // namespace tornelio::screens
