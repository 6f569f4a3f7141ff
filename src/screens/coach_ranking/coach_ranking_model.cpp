/*
 * Builds the coach ranking screen from RankingCountries and CoachRanking. It holds the selector
 * items, the chosen item, that country's formatted rows, the selected row and the career page.
 * Fill rebuilds the rows whenever the country changes and resets the row and the page, so the
 * constructor looks for the given coach only after it. Every accessor about the chosen coach goes
 * through SelectedCoach. On -1 (an empty list) they answer with empty text, zero pages or no
 * lines.
 */
#include "screens/coach_ranking/coach_ranking_model.h"

#include "world/countries.h"

namespace tornelio::screens {
namespace {

constexpr int kStateTitleColumn = 5;  // "E": Brazilian state championships only

CoachRankingLine CoachLineOf(const CoachRankingRow& row, int position, int country) {
  // The first three cells are the position with the ordinal sign, the coach's name and his club;
  // the title counts follow, then the points, matching Headers().
  CoachRankingLine line{row.coach, {std::to_string(position) + "º", row.name, row.club}};
  for (int col = 0; col < static_cast<int>(row.titles.size()); ++col) {
    // Each title column except column 5 is always filled; column 5 is filled only while the listed
    // country is kBrasil.
    const bool filled = col != kStateTitleColumn || country == kBrasil;
    line.cells.push_back(filled ? std::to_string(row.titles[col]) : std::string());
  }
  line.cells.push_back(std::to_string(row.points));
  return line;
}

}  // namespace

CoachRankingModel::CoachRankingModel(const World& w, int coach)
    : w_(w), countries_(RankingCountries(w)) {
  const bool known = coach >= 0 && coach < static_cast<int>(w.coaches.size());
  // A coach of a country not played is found in the international list.
  const int item = known ? RankingCountryItem(countries_, CoachCountry(w, coach)) : -1;
  // A known coach whose country has no item falls back to the international item; without a known
  // coach, HumanCountryItem picks the start.
  if (item >= 0)
    country_ = item;
  else
    country_ =
        known ? RankingCountryItem(countries_, kInternational) : HumanCountryItem(w, countries_);
  // Fill selects row 0, so the search for the coach's row must follow it; if he is not listed, the
  // first row stays selected.
  Fill();
  for (int i = 0; known && i < static_cast<int>(lines_.size()); ++i)
    if (lines_[i].coach == coach) line_ = i;
}

void CoachRankingModel::SelectCountry(int item) {
  if (item < 0 || item >= static_cast<int>(countries_.size())) return;
  country_ = item;
  Fill();
}

void CoachRankingModel::Fill() {
  // country_ is always a valid index here: RankingCountries always appends the international item,
  // HumanCountryItem never returns a negative value, and SelectCountry rejects out-of-range items.
  const int country = countries_[country_].country;
  const std::vector<CoachRankingRow> rows = CoachRanking(w_, country);
  lines_.clear();
  for (const CoachRankingRow& row : rows)
    lines_.push_back(CoachLineOf(row, static_cast<int>(lines_.size()) + 1, country));
  line_ = lines_.empty() ? -1 : 0;
  page_ = 0;
}

const std::vector<std::string>& CoachRankingModel::Headers() {
  static const std::vector<std::string> headers{"",  "Técnico", "Time atual", "M", "L",
                                                "S", "N",       "C",          "E", "Pontos"};
  return headers;
}

void CoachRankingModel::SelectLine(int line) {
  // Clicking the row already selected keeps the career page; a different row starts again at page
  // 0.
  if (line < 0 || line >= static_cast<int>(lines_.size()) || line == line_) return;
  line_ = line;
  page_ = 0;
}

int CoachRankingModel::SelectedCoach() const {
  return line_ >= 0 ? lines_[line_].coach : -1;
}

bool CoachRankingModel::NoteShown() const {
  return w_.gs.stateChampsEnabled != 0;
}

std::string CoachRankingModel::CoachName() const {
  const int coach = SelectedCoach();
  return coach >= 0 ? w_.coaches[coach].nome.utf8() : std::string();
}

std::string CoachRankingModel::PointsText() const {
  const int coach = SelectedCoach();
  return coach >= 0 ? std::to_string(w_.coaches[coach].pontos) + " pontos" : std::string();
}

int CoachRankingModel::PageCount() const {
  const int coach = SelectedCoach();
  return coach >= 0 ? CoachCareerPages(w_, coach) : 0;
}

void CoachRankingModel::PreviousPage() {
  if (PreviousShown()) --page_;
}

void CoachRankingModel::NextPage() {
  if (NextShown()) ++page_;
}

const std::vector<std::string>& CoachRankingModel::CareerHeaders() {
  static const std::vector<std::string> headers{"Ano", "Clube", "J", "V", "D", "PR", "Tit."};
  return headers;
}

std::vector<CoachCareerLine> CoachRankingModel::CareerLines() const {
  const int coach = SelectedCoach();
  return coach >= 0 ? CoachCareer(w_, coach, page_) : std::vector<CoachCareerLine>{};
}

CoachCareerLine CoachRankingModel::Total() const {
  const int coach = SelectedCoach();
  CoachCareerLine total = coach >= 0 ? CoachCareerTotal(w_, coach) : CoachCareerLine{};
  // The club cell always carries the label, even when no coach is selected and the other fields
  // stay at their defaults.
  total.club = kTotal;
  return total;
}

std::vector<std::string> CoachRankingModel::TitleLines() const {
  const int coach = SelectedCoach();
  return coach >= 0 ? CoachTitleLines(w_, coach) : std::vector<std::string>{};
}

}  // namespace tornelio::screens
