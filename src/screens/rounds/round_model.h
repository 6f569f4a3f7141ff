#pragma once
// The round screen without its widgets: the table fixtures of one
// competition (the league of the human club's country, the state
// championships or a continental cup's groups), one round at a time,
// grouped by division, state level or group.
#include <string>
#include <vector>

#include "screens/tables/competition_choice.h"
#include "world/world.h"

namespace tornelio::screens {

// A round of the league: rounds 1..R of turn 1, then of turn 2.
struct LeagueRound {
  int round = 1;
  int turn = 1;
};

// A group row ("1ª divisão", "Paulista - 1ª divisão", "Grupo 1") or a
// fixture.
struct RoundRow {
  bool divisionRow = false;
  std::string text;  // the group row's text
  int fixture = -1;
  int home = -1;
  int away = -1;
  std::string homeName;
  std::string score;  // "2 x 1" once played, "x" before
  std::string awayName;
  std::string attendance;  // "12 345", empty before the game
  std::string receipts;    // money in words, empty before the game
  bool played = false;
};

class RoundModel {
 public:
  // The league of the human club's country; the round shown first is the
  // next one to play, or the last once the season's league is over.
  explicit RoundModel(const World& w);

  // The competition buttons of this game and the one shown (the league at
  // first). Choosing one shows its next round to play.
  std::vector<CompetitionButton> CompetitionButtons() const;
  ShownCompetition Competition() const { return competition_; }
  void SelectCompetition(ShownCompetition shown);
  // "Tabela 2ª fase", offered with the continental cups.
  bool KnockoutButtonShown() const { return IsContinental(competition_); }

  // Every round of both turns in order, and their selector texts.
  const std::vector<LeagueRound>& Rounds() const { return rounds_; }
  std::vector<std::string> SelectorItems() const;
  int Selected() const { return selected_; }
  void Select(int item);

  // "3ª rodada - 1º turno"; empty when the league has no fixtures.
  std::string Heading() const;
  bool PreviousEnabled() const { return selected_ > 0; }
  bool NextEnabled() const { return selected_ + 1 < static_cast<int>(rounds_.size()); }
  void Previous() { Select(selected_ - 1); }
  void Next() { Select(selected_ + 1); }

  std::vector<RoundRow> Rows() const;

  inline static constexpr const char* kTitle = "Tabela de jogos";
  inline static constexpr const char* kPrevious = "<";
  inline static constexpr const char* kNext = ">";
  inline static constexpr const char* kKnockout = "Tabela 2ª fase";

 private:
  void LoadRounds();
  bool Shows(const Fixture& f) const;
  int DivisionOf(int club) const;
  int GroupOf(const Fixture& f) const;
  std::string GroupText(int group) const;
  RoundRow FixtureRow(int fixture) const;

  const World& w_;
  int league_ = -1;  // countryLeagues entry
  ShownCompetition competition_ = ShownCompetition::kNational;
  std::vector<LeagueRound> rounds_;
  int selected_ = 0;
};

// "3ª rodada - 1º turno".
std::string RoundHeading(const LeagueRound& r);

}  // namespace tornelio::screens
