#pragma once
// The round-results screen without its widgets: the day's filed matches of
// the chosen country, zone or state, their heading and group rows, the
// selector and its default, and whether "Classificação" is shown.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

enum class ResultsSelector { kNone, kCountry, kZone, kState };

struct SelectorItem {
  int group = 0;  // the reports' group: country entry, zone cursor or state
  std::string name;
  int country = -1;  // the flag shown, for countries
};

// A group row ("1ª divisão", "Grupo A") or a match.
struct ResultRow {
  bool groupRow = false;
  std::string text;  // the group row's text
  int report = -1;
  int home = -1;
  int away = -1;
  std::string homeName;
  std::string score;  // "2x1"
  std::string awayName;
};

class RoundResultsModel {
 public:
  // `lastState` is the state shown last time, preselected on state days
  // when no human club plays in one.
  explicit RoundResultsModel(const World& w, int lastState = -1);

  ResultsSelector Selector() const { return selector_; }
  // The country selector only shows with more than one country played.
  bool SelectorShown() const;
  const std::vector<SelectorItem>& Items() const { return items_; }
  int Selected() const { return selected_; }
  void Select(int item);
  int SelectedGroup() const;

  std::string Heading() const;
  std::vector<ResultRow> Rows() const;
  // The row the match panel opens on: the first game of a human club, else
  // the first game; -1 when `rows` holds none.
  int OpeningRow(const std::vector<ResultRow>& rows) const;
  // "Classificação": league, state and continental days, and the
  // national-team tournaments.
  bool StandingsShown() const;

  inline static constexpr const char* kContinue = "Continuar >>";
  inline static constexpr const char* kStandings = "Classificação";

 private:
  std::vector<int> ReportsShown() const;
  void FillItems(int lastState);
  std::string GroupRowOf(const MatchReport& r) const;

  const World& w_;
  int phase_;
  ResultsSelector selector_ = ResultsSelector::kNone;
  std::vector<SelectorItem> items_;
  int selected_ = 0;
};

}  // namespace tornelio::screens
