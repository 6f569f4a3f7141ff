#pragma once
// The champions screen ("Campeões") without its widgets: the "Ver:" choice
// and one line per season with the champion, the runner-up and the top
// scorer of the chosen competition. "Nacional" lists every division of the
// country, the lower divisions' years marked with the division.
#include <string>
#include <vector>

#include "screens/history/competition_picker.h"
#include "world/world.h"

namespace tornelio::screens {

struct ChampionLine {
  std::string year;  // "2012", "2012 - 2ª divisão"
  std::string champion;
  std::string runnerUp;
  std::string scorer;  // "Nome (Clube) - 12 gols"
};

class ChampionsModel {
 public:
  explicit ChampionsModel(const World& w);

  CompetitionPicker& Picker() { return picker_; }
  const CompetitionPicker& Picker() const { return picker_; }

  static const std::vector<std::string>& Headers();
  // Oldest season first; within a season by division.
  std::vector<ChampionLine> Rows() const;

  inline static constexpr const char* kTitle = "Campeões";

 private:
  const World& w_;
  CompetitionPicker picker_;
};

}  // namespace tornelio::screens
