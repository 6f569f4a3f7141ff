#pragma once
// The club view's squad grid and the information panel of the selected
// player, for any club.
#include <cstdint>
#include <string>
#include <vector>

#include "screens/main_screen/player_panel.h"
#include "screens/main_screen/season_tallies.h"
#include "screens/main_screen/squad_grid.h"

namespace tornelio::screens {

// The captions of the grid's columns in order; the two icon columns
// ("status" and the flag) have none.
inline constexpr const char* kClubSquadColumns[] = {
    "P", "L", "", "", "Nome", "F", "E", "Passe", "salario", "I", "G", "Habil.", "Vda", "Emp"};
inline constexpr const char* kForSaleHint = "A venda";
inline constexpr const char* kForLoanHint = "Disponível para empréstimo";

struct ClubSquadRow {
  int player = 0;
  std::string position;  // "P": the position's first letter
  std::string side;      // "L": "E" or "D"
  ConditionPicture condition;
  int country = -1;  // the nationality flag
  std::string countryName;
  std::string name;
  int forca = 0;
  std::string energy;  // "87%"
  std::string value;   // "Passe", short form
  std::string valueHint;
  std::string wage;  // grouped
  int age = 0;
  int goals = 0;
  std::string characteristics;  // "Arm/Pas"
  std::string characteristicsHint;
  bool forSale = false;  // "Vda"
  bool forLoan = false;  // "Emp"
  Rgb background = kWhite;
};

// The club's players in the main screen's lineup order. "Passe" shows the
// asking price of a player listed by a human-coached club, else his value.
std::vector<ClubSquadRow> ClubSquadRows(const World& w, int club, const SeasonTallies& tallies);

struct ClubPlayerPanel {
  std::string title;  // "M - Nome"
  std::vector<PanelLine> lines;
  std::string sale;    // "Disponível para venda" / "Não disponível para venda"
  std::string loan;    // "Emprestado até ..." for a borrowed player
  std::string status;  // suspension or injury; empty when fit
  int country = -1;
};

ClubPlayerPanel ClubPlayerPanelOf(const World& w, int player, const SeasonTallies& tallies);

}  // namespace tornelio::screens
