/*
 * Builds the champions screen's lines from the season records of the competitions the picker
 * currently chooses. The fixed choice list feeds the picker. Rows gathers each chosen
 * competition's champion rows, marks lower-division years when every division is shown, and orders
 * them by year and division.
 */
#include "screens/champions/champions_model.h"

#include <algorithm>

#include "career/history_queries.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

// Level 0 on the league choice means every division; Rows then marks the years of divisions below
// the first.
constexpr int kEveryDivision = 0;

const std::vector<CompetitionChoice>& ChampionChoices() {
  static const std::vector<CompetitionChoice> choices{
      {"Nacional", kEvLeague, kEveryDivision, ChoiceScope::kCountry},
      {"Nacional - 1ª divisão", kEvLeague, 1, ChoiceScope::kCountry},
      {"Nacional - 2ª divisão", kEvLeague, 2, ChoiceScope::kCountry},
      {"Nacional - 3ª divisão", kEvLeague, 3, ChoiceScope::kCountry},
      {"Nacional - 4ª divisão", kEvLeague, 4, ChoiceScope::kCountry},
      {"Copa", kEvCup, -1, ChoiceScope::kCountry},
      {"Estadual", kEvState, -1, ChoiceScope::kState},
      {"Libertadores", kEvCont1, kSouthAmerica, ChoiceScope::kNone},
      {"Liga dos Campeões", kEvCont1, kEurope, ChoiceScope::kNone},
      {"Sul-Americana", kEvCont2, kSouthAmerica, ChoiceScope::kNone},
      {"Liga Europa da UEFA", kEvCont2, kEurope, ChoiceScope::kNone},
      {"Recopa Sul-Americana", kEvSuperCup, kSouthAmerica, ChoiceScope::kNone},
      {"Recopa Europeia", kEvSuperCup, kEurope, ChoiceScope::kNone},
      {"Mundial de Clubes", kEvClubWorld, -1, ChoiceScope::kNone},
      {"Copa do Mundo", kEvWorldCup, -1, ChoiceScope::kNone},
      {"Copa América", kEvCopaAmerica, -1, ChoiceScope::kNone},
      {"Eurocopa", kEvEuro, -1, ChoiceScope::kNone},
  };
  return choices;
}

}  // namespace

ChampionsModel::ChampionsModel(const World& w) : w_(w), picker_(w, ChampionChoices()) {}

const std::vector<std::string>& ChampionsModel::Headers() {
  static const std::vector<std::string> headers{"Ano", "Campeão", "Vice-Campeão", "Artilheiro"};
  return headers;
}

std::vector<ChampionLine> ChampionsModel::Rows() const {
  struct Keyed {
    int year;
    int division;
    ChampionLine line;
  };
  std::vector<Keyed> keyed;
  // The emptiness check keeps Entry() from being called on a picker that has no entries.
  const bool everyDivision = !picker_.Entries().empty() && picker_.Entry().code == kEvLeague &&
                             picker_.Entry().level == kEveryDivision;
  for (int competition : picker_.Chosen()) {
    const int division = w_.competitions[competition].level;
    for (ChampionRow& row : ChampionRows(w_, competition)) {
      std::string year = std::to_string(row.year);
      // A 2012 title in division 2 reads "2012 - 2ª divisão", while division 1 keeps the plain
      // "2012".
      if (everyDivision && division > 1) year += " - " + std::to_string(division) + "ª divisão";
      keyed.push_back({row.year,
                       division,
                       {std::move(year), std::move(row.champion), std::move(row.runnerUp),
                        std::move(row.scorer)}});
    }
  }
  // A stable sort, so rows with the same year and division keep the order ChampionRows gave them.
  // 2011 in division 2 comes after 2011 in division 1 and before 2012 in division 1.
  std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.year != b.year ? a.year < b.year : a.division < b.division;
  });
  std::vector<ChampionLine> lines;
  for (Keyed& k : keyed)
    lines.push_back(std::move(k.line));
  return lines;
}

}  // namespace tornelio::screens
