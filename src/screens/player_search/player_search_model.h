#pragma once
// The player search ("Procurar jogador") without its widgets: the choices
// of every filter ("Qualquer" last in each list), the players found with
// their cells, the status line and the "Passe" sort.
#include <cstdint>
#include <string>
#include <vector>

#include "market/player_search.h"

namespace tornelio::screens {

// The filters as the screen's boxes hold them: the index of each box's
// choice, and the check boxes.
struct SearchForm {
  std::string name;  // UTF-8
  int position = 0;
  int age = 0;
  int strength = 0;
  int value = 0;
  int characteristic1 = 0;
  int characteristic2 = 0;
  int nationality = 0;
  int side = 0;
  bool forSaleOnly = false;
  bool forLoanOnly = false;
  bool starsOnly = false;
  bool playingIn = false;  // "Só mostrar jogadores atuando no(a):"
  int country = 0;         // its list's choice
};

struct FoundPlayer {
  int player = 0;
  bool star = false;
  int country = -1;  // the nationality flag
  std::string countryName;
  std::string name;  // "Jogador"
  int club = -1;
  std::string clubName;
  std::string position;  // "Posição"
  std::string side;      // "L": "E" or "D"
  int forca = 0;
  int age = 0;
  std::string wage;   // grouped
  std::string value;  // grouped
  std::int64_t valueSort = 0;
  std::string characteristics;  // "Arm/Pas"
  std::string characteristicsHint;
  bool forSale = false;  // "A venda"
};

enum class ValueOrder { kFound, kUp, kDown };

class PlayerSearchModel {
 public:
  explicit PlayerSearchModel(const World& w);

  // Each box's choices; the last, "Qualquer", matches every player.
  static const std::vector<std::string>& PositionChoices();
  static const std::vector<std::string>& CharacteristicChoices();
  static const std::vector<std::string>& NationalityChoices();
  static const std::vector<std::string>& SideChoices();
  // The boxes' first state: "Qualquer" everywhere.
  static SearchForm DefaultForm();
  // The countries whose leagues are played, for "atuando no(a):"; the check
  // box and its list are hidden in a custom championship.
  const std::vector<std::string>& LeagueCountryChoices() const { return countryNames_; }
  bool PlayingInShown() const { return playingInShown_; }

  SearchFilters FiltersOf(const SearchForm& form) const;

  // "Procurar".
  void Search(const SearchForm& form);
  const std::vector<FoundPlayer>& Found() const { return found_; }
  // Empty before the first search.
  const std::string& Status() const { return status_; }

  // A click on "Passe": ascending first, then turning at each click.
  void ClickValueHeader();
  ValueOrder Order() const { return order_; }

  inline static constexpr const char* kTitle = "Procurar jogador";
  inline static constexpr const char* kSearching = "Procurando ...";
  inline static constexpr const char* kColumns[] = {
      "",      "",      "Jogador", "Clube", "Posição",         "L",
      "Força", "Idade", "Salário", "Passe", "Características", "A venda"};

 private:
  void Sort();

  const World& w_;
  std::vector<int> countries_;  // the codes of LeagueCountryChoices
  std::vector<std::string> countryNames_;
  bool playingInShown_;
  std::vector<FoundPlayer> found_;
  std::string status_;
  ValueOrder order_ = ValueOrder::kFound;
};

}  // namespace tornelio::screens
