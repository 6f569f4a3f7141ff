#pragma once
// The coach ranking ("Ranking de Técnicos") without its widgets: the country
// selector with "Internacional", the ranked rows, the state-points note, and
// the chosen coach's career table in pages of 15 with his titles.
#include <string>
#include <vector>

#include "career/rankings.h"
#include "screens/common/ranking_countries.h"
#include "world/world.h"

namespace tornelio::screens {

struct CoachRankingLine {
  int coach = -1;
  std::vector<std::string> cells;  // in CoachRankingModel::Headers() order
};

class CoachRankingModel {
 public:
  // Opens on `coach`'s country (or "Internacional" when his country is not
  // played) with him selected; without a coach (-1) on the human club's
  // country and its first row.
  CoachRankingModel(const World& w, int coach = -1);

  const std::vector<RankingCountry>& Countries() const { return countries_; }
  bool CountrySelectorShown() const { return countries_.size() > 2; }
  int SelectedCountry() const { return country_; }
  // A new country selects its first row.
  void SelectCountry(int item);

  // "", "Técnico", "Time atual", "M", "L", "S", "N", "C", "E", "Pontos".
  static const std::vector<std::string>& Headers();
  const std::vector<CoachRankingLine>& Lines() const { return lines_; }
  // The row of the chosen coach; -1 when the list is empty.
  int SelectedLine() const { return line_; }
  void SelectLine(int line);
  int SelectedCoach() const;

  // The note on state points, shown when state championships are played.
  bool NoteShown() const;

  // The chosen coach's name and "123 pontos".
  std::string CoachName() const;
  std::string PointsText() const;

  // The career table's page (0-based) and its arrows.
  int Page() const { return page_; }
  int PageCount() const;
  bool PreviousShown() const { return page_ > 0; }
  bool NextShown() const { return page_ + 1 < PageCount(); }
  void PreviousPage();
  void NextPage();
  static const std::vector<std::string>& CareerHeaders();  // "Ano" .. "Tit."
  std::vector<CoachCareerLine> CareerLines() const;
  CoachCareerLine Total() const;
  std::vector<std::string> TitleLines() const;

  inline static constexpr const char* kTitle = "Ranking de Técnicos";
  inline static constexpr const char* kNote =
      "Obs: No ranking mundial os pontos ganhos no estadual não contam para a classificação";
  inline static constexpr const char* kTotal = "Total na carreira:";
  inline static constexpr const char* kTitles = "Títulos";
  inline static constexpr const char* kGallery = "Galeria de troféus";
  inline static constexpr const char* kPrevious = "<<";
  inline static constexpr const char* kNext = ">>";
  inline static constexpr const char* kClose = "X";

 private:
  void Fill();

  const World& w_;
  std::vector<RankingCountry> countries_;
  int country_ = 0;
  std::vector<CoachRankingLine> lines_;
  int line_ = -1;
  int page_ = 0;
};

}  // namespace tornelio::screens
