#pragma once
// The top-scorers screen ("Artilheiros") without its widgets: the "Ver:"
// choice, the scorers of one competition of the season, or the best scorers
// of the whole game ("Melhores de Sempre") cut to the first 100 until the
// player asks for all.
#include <string>
#include <vector>

#include "screens/history/competition_picker.h"
#include "world/world.h"

namespace tornelio::screens {

struct ScorerLine {
  std::string position;  // "1º"
  int player = 0;
  std::string name;
  std::string club;  // "Aposentado" for a player without a club
  int goals = 0;
  int games = 0;
};

class ScorersModel {
 public:
  explicit ScorersModel(const World& w);

  CompetitionPicker& Picker() { return picker_; }
  const CompetitionPicker& Picker() const { return picker_; }
  // Choosing an entry cuts the best scorers to the first 100 again.
  void SelectEntry(int item);

  bool AllTime() const;
  // "", "Jogador", "Clube", "Gols", "Jogos"; "Total Gols " and
  // "Total Jogos" for the best scorers of the whole game.
  std::vector<std::string> Headers() const;
  std::vector<ScorerLine> Rows() const;

  // The note under a cut list, and its link that lists every row.
  bool NoteShown() const;
  void ShowAll() { showAll_ = true; }

  inline static constexpr int kAllTimeLimit = 100;
  inline static constexpr const char* kTitle = "Artilheiros";
  inline static constexpr const char* kNote =
      "mostrando apenas os 100 primeiros, para mostrar todos";
  inline static constexpr const char* kShowAll = "clique aqui";

 private:
  const World& w_;
  CompetitionPicker picker_;
  bool showAll_ = false;
};

}  // namespace tornelio::screens
