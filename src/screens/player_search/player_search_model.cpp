/*
 * Turns the search screen's box indices into SearchFilters, runs SearchPlayers and formats each
 * player found as a FoundPlayer row. Every choice list is built once as a function-local static
 * and ends with "Qualquer", which SearchChoice maps to kAny. The league countries for the "atuando
 * no(a)" list are read from the World at construction. Search replaces found_ and the status line,
 * then Sort reapplies the current "Passe" order, so a header click made before a search still
 * applies to later results.
 */
#include "screens/player_search/player_search_model.h"

#include <algorithm>

#include "screens/common/shirt.h"
#include "world/countries.h"
#include "world/money.h"
#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

constexpr const char* kAnyChoice = "Qualquer";

template <typename Names>
std::vector<std::string> SearchWithAny(const Names& names) {
  // Copies the names and appends "Qualquer", so the last index of every list built here means any.
  std::vector<std::string> choices(names.begin(), names.end());
  choices.emplace_back(kAnyChoice);
  return choices;
}

std::vector<std::string> SearchCountryNames() {
  std::vector<std::string> names;
  for (int code = 0; code < kCountryCount; ++code)
    names.emplace_back(CountryName(code));
  return names;
}

// The box's choice, kAny for "Qualquer" (the last) or no choice.
int SearchChoice(int index, const std::vector<std::string>& choices) {
  // The last index (the "Qualquer" entry) and any out-of-range index give kAny: with 5 choices,
  // indices 0 to 3 pass through, while 4 or -1 become kAny.
  return index >= 0 && index + 1 < static_cast<int>(choices.size()) ? index : kAny;
}

FoundPlayer FoundPlayerOf(const World& w, int index) {
  const Player& p = w.players[index];
  FoundPlayer f;
  f.player = index;
  f.star = p.estrela != 0;
  f.country = p.nacionalidade;
  f.countryName = std::string(CountryName(p.nacionalidade));
  f.name = p.nome.utf8();
  f.club = p.clube;
  f.clubName = w.clubs[p.clube].nome.utf8();
  f.position = p.posicao >= 0 && p.posicao < kPositionCount ? std::string(kPositionNames[p.posicao])
                                                            : std::string();
  f.side = p.lado != 0 ? "E" : "D";
  f.forca = p.forca;
  f.age = p.idade;
  f.wage = FormatMoneyGrouped(MoneyToUnits(p.salario));
  // valueSort keeps the raw units so that the "Passe" sort compares numbers rather than the
  // grouped text.
  f.valueSort = MoneyToUnits(p.passe);
  f.value = FormatMoneyGrouped(f.valueSort);
  f.characteristics = CharacteristicsText(p);
  f.characteristicsHint = CharacteristicText(p);
  f.forSale = p.avenda != 0;
  return f;
}

}  // namespace

PlayerSearchModel::PlayerSearchModel(const World& w)
    : w_(w), playingInShown_(w.gs.countryCode < kCustomChampionship) {
  for (const CountryLeague& league : w.countryLeagues) {
    countries_.push_back(league.countryCode);
    countryNames_.emplace_back(CountryName(league.countryCode));
  }
}

const std::vector<std::string>& PlayerSearchModel::PositionChoices() {
  static const std::vector<std::string> choices = SearchWithAny(kPositionNames);
  return choices;
}

const std::vector<std::string>& PlayerSearchModel::CharacteristicChoices() {
  static const std::vector<std::string> choices = SearchWithAny(kCharacteristicNames);
  return choices;
}

const std::vector<std::string>& PlayerSearchModel::NationalityChoices() {
  static const std::vector<std::string> choices = SearchWithAny(SearchCountryNames());
  return choices;
}

const std::vector<std::string>& PlayerSearchModel::SideChoices() {
  static const std::vector<std::string> choices = {"Direito", "Esquerdo", kAnyChoice};
  return choices;
}

SearchForm PlayerSearchModel::DefaultForm() {
  const auto last = [](const std::vector<std::string>& choices) {
    return static_cast<int>(choices.size()) - 1;
  };
  SearchForm form;
  // Each box starts on its last entry, which FiltersOf reads as kAny.
  form.position = last(PositionChoices());
  form.age = last(kSearchAgeChoices);
  form.strength = last(kSearchStrengthChoices);
  form.value = last(kSearchValueChoices);
  form.characteristic1 = form.characteristic2 = last(CharacteristicChoices());
  form.nationality = last(NationalityChoices());
  form.side = last(SideChoices());
  return form;
}

SearchFilters PlayerSearchModel::FiltersOf(const SearchForm& form) const {
  SearchFilters f;
  f.namePrefix = form.name;
  f.position = SearchChoice(form.position, PositionChoices());
  f.ageRange = SearchChoice(form.age, kSearchAgeChoices);
  f.strengthRange = SearchChoice(form.strength, kSearchStrengthChoices);
  f.valueRange = SearchChoice(form.value, kSearchValueChoices);
  f.characteristic1 = SearchChoice(form.characteristic1, CharacteristicChoices());
  f.characteristic2 = SearchChoice(form.characteristic2, CharacteristicChoices());
  f.nationality = SearchChoice(form.nationality, NationalityChoices());
  f.side = SearchChoice(form.side, SideChoices());
  f.forSaleOnly = form.forSaleOnly;
  f.forLoanOnly = form.forLoanOnly;
  f.starsOnly = form.starsOnly;
  // The country filter applies only when its box is shown and checked and the list index is valid;
  // otherwise it is kAny.
  const bool inCountry = playingInShown_ && form.playingIn && form.country >= 0 &&
                         form.country < static_cast<int>(countries_.size());
  // The list index is turned into the league's country code through countries_, which runs
  // parallel to countryNames_.
  f.playingInCountry = inCountry ? countries_[form.country] : kAny;
  return f;
}

void PlayerSearchModel::Search(const SearchForm& form) {
  found_.clear();
  for (int player : SearchPlayers(w_, FiltersOf(form)))
    found_.push_back(FoundPlayerOf(w_, player));
  status_ = SearchStatusText(found_.size());
  Sort();
}

void PlayerSearchModel::ClickValueHeader() {
  // From kFound the first click goes to kUp; after that, each click alternates between kUp and
  // kDown.
  order_ = order_ == ValueOrder::kUp ? ValueOrder::kDown : ValueOrder::kUp;
  Sort();
}

void PlayerSearchModel::Sort() {
  // kFound keeps the order that SearchPlayers returned.
  if (order_ == ValueOrder::kFound) return;
  const bool up = order_ == ValueOrder::kUp;
  // The sort is stable, so players with equal values keep their found order.
  std::ranges::stable_sort(found_, [up](const FoundPlayer& a, const FoundPlayer& b) {
    return up ? a.valueSort < b.valueSort : b.valueSort < a.valueSort;
  });
}

}  // namespace tornelio::screens
