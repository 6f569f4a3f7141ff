#pragma once
// The club ranking ("Ranking de clubes") without its widgets: the country
// selector with "Internacional", the two modes (placement points and points
// won on the pitch), the columns each country shows and the ranked rows.
#include <string>
#include <vector>

#include "screens/common/ranking_countries.h"
#include "world/world.h"

namespace tornelio::screens {

enum class ClubRankingMode { kPlacement, kPoints };

// A competition column: its heading and competition code 1..6; code 0 is
// the total.
struct ClubRankingColumn {
  std::string heading;
  int code = 0;
};

struct ClubRankingLine {
  int club = -1;
  std::string position;  // "1º"
  std::string name;
  std::vector<std::string> cells;  // one per column of Columns()
};

class ClubRankingModel {
 public:
  // Opens on the human club's country in the placement mode.
  explicit ClubRankingModel(const World& w);

  const std::vector<RankingCountry>& Countries() const { return countries_; }
  bool CountrySelectorShown() const { return countries_.size() > 2; }
  int SelectedCountry() const { return country_; }
  void SelectCountry(int item);

  ClubRankingMode Mode() const { return mode_; }
  void SelectMode(ClubRankingMode mode) { mode_ = mode; }
  // The legend under the points ranking.
  bool LegendShown() const { return mode_ == ClubRankingMode::kPoints; }

  // The competition columns after the club, the total last: the state
  // column only for a country, the continental ones only when the cups are
  // played, headed by the country's zone.
  std::vector<ClubRankingColumn> Columns() const;
  std::vector<ClubRankingLine> Lines() const;

  inline static constexpr const char* kTitle = "Ranking de clubes";
  inline static constexpr const char* kPlacementButton = "Ranking por Colocação";
  inline static constexpr const char* kPointsButton = "Ranking por pontos corridos";
  inline static constexpr const char* kLegend = "Legenda: (PG/GP/GC)";
  inline static constexpr const char* kClubHeading = "Clube";

 private:
  int Country() const { return countries_[country_].country; }

  const World& w_;
  std::vector<RankingCountry> countries_;
  int country_ = 0;
  ClubRankingMode mode_ = ClubRankingMode::kPlacement;
};

}  // namespace tornelio::screens
