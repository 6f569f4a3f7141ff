#pragma once
// The club's fixtures of the season ("Jogos do seu time") without its
// widgets: the "Mostrar:" filter with the entries of the club's continental
// zone, the rows by date, and the match report behind a played row.
#include <string>
#include <vector>

#include "career/history_queries.h"
#include "world/world.h"

namespace tornelio::screens {

struct FixtureFilter {
  const char* text;  // "Todos os jogos"
  int code;          // competition code; -1 for every match
  int zone;          // continental zone whose clubs see the entry; -1 for all
};

class ClubFixturesModel {
 public:
  ClubFixturesModel(const World& w, int club);

  std::string Title() const;  // "Jogos do seu time - " + the club
  const std::vector<FixtureFilter>& Filters() const { return filters_; }
  int SelectedFilter() const { return filter_; }
  void SelectFilter(int item);

  // "Data", the home or away mark, the clubs around the score,
  // "Campeonato", "Público", "Renda".
  static const std::vector<std::string>& Headers();
  const std::vector<ClubFixtureRow>& Rows() const { return rows_; }
  // The report of a played row; -1 before the match or without a report.
  int ReportOf(int row) const;

  inline static constexpr const char* kFiltersLabel = "Mostrar:";
  inline static constexpr const char* kNote = "(duplo clique pra ver info de partidas já jogadas)";

 private:
  const World& w_;
  int club_;
  std::vector<FixtureFilter> filters_;
  int filter_ = 0;
  std::vector<ClubFixtureRow> rows_;
};

}  // namespace tornelio::screens
