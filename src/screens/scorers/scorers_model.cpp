/*
 * Backs the top-scorers screen. A CompetitionPicker over a fixed list of choices picks either one
 * competition of the season or the all-time entry. Rows then asks the history queries for that
 * competition's scorers or for the all-time list. The all-time list is cut to kAllTimeLimit rows
 * until ShowAll sets showAll_, and choosing any entry clears that flag again, so NoteShown and
 * Rows stay in step.
 */
#include "screens/scorers/scorers_model.h"

#include "career/history_queries.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// The code of the "Melhores de Sempre" entry; AllTime tests the picked entry's code against it.
constexpr int kNoCompetition = -1;

const std::vector<CompetitionChoice>& ScorerChoices() {
  static const std::vector<CompetitionChoice> choices{
      {"Nacional - 1ª divisão", kEvLeague, 1, ChoiceScope::kCountry},
      {"Nacional - 2ª divisão", kEvLeague, 2, ChoiceScope::kCountry},
      {"Nacional - 3ª divisão", kEvLeague, 3, ChoiceScope::kCountry},
      {"Nacional - 4ª divisão", kEvLeague, 4, ChoiceScope::kCountry},
      {"Copa", kEvCup, -1, ChoiceScope::kCountry},
      {"Estadual", kEvState, -1, ChoiceScope::kState},
      {"Libertadores", kEvCont1, kSouthAmerica, ChoiceScope::kNone},
      {"Liga Campeões", kEvCont1, kEurope, ChoiceScope::kNone},
      {"Sul-Americana", kEvCont2, kSouthAmerica, ChoiceScope::kNone},
      {"Liga Europa", kEvCont2, kEurope, ChoiceScope::kNone},
      {"Melhores de Sempre", kNoCompetition, -1, ChoiceScope::kNone},
  };
  return choices;
}

}  // namespace

ScorersModel::ScorersModel(const World& w) : w_(w), picker_(w, ScorerChoices()) {}

void ScorersModel::SelectEntry(int item) {
  picker_.SelectEntry(item);
  showAll_ = false;
}

bool ScorersModel::AllTime() const {
  // False while the picker has no entries, so Entry is only read when one exists.
  return !picker_.Entries().empty() && picker_.Entry().code == kNoCompetition;
}

std::vector<std::string> ScorersModel::Headers() const {
  if (AllTime()) return {"", "Jogador", "Clube", "Total Gols ", "Total Jogos"};
  return {"", "Jogador", "Clube", "Gols", "Jogos"};
}

std::vector<ScorerLine> ScorersModel::Rows() const {
  std::vector<ScorerRow> scorers;
  if (AllTime()) {
    scorers = AllTimeScorers(w_);
    if (!showAll_ && static_cast<int>(scorers.size()) > kAllTimeLimit)
      scorers.resize(kAllTimeLimit);
  } else {
    const std::vector<int> chosen = picker_.Chosen();
    // Only the first chosen competition is listed; with none chosen the rows stay empty.
    if (!chosen.empty()) scorers = TopScorers(w_, chosen.front());
  }
  std::vector<ScorerLine> lines;
  // Positions count from 1 in list order, so the third scorer gets "3º".
  for (const ScorerRow& s : scorers)
    lines.push_back({std::to_string(lines.size() + 1) + "º", s.player,
                     w_.players[s.player].nome.utf8(), s.club, s.goals, s.games});
  return lines;
}

bool ScorersModel::NoteShown() const {
  return AllTime() && !showAll_ && static_cast<int>(AllTimeScorers(w_).size()) > kAllTimeLimit;
}

}  // namespace tornelio::screens
