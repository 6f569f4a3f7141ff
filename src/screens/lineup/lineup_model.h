#pragma once
// The lineup screen "Escalar Time" without its widgets: the squad grid, the
// eighteen shirts (eleven on the pitch at their formation's codes, seven on
// the bench), the automatic formation, the tactics boxes and "Jogar >>".
#include <string>
#include <string_view>
#include <vector>

#include "matchday/tactics.h"
#include "screens/common/command_runner.h"
#include "screens/common/rgb.h"
#include "screens/common/shirt.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr int kPitchShirts = 11;  // shirt 0 is the goalkeeper's
inline constexpr int kBenchShirts = 7;
inline constexpr int kShirts = kPitchShirts + kBenchShirts;

inline constexpr std::string_view kLineupTitle = "Escalar Time";

enum class PlayerStatus { kFree, kStarter, kSubstitute, kUnavailable };

// One row of the squad grid.
struct LineupRow {
  int player = 0;
  PlayerStatus status = PlayerStatus::kFree;
  Rgb colour;             // the row's text colour, by status
  std::string hint;       // why he cannot play, or "Contrato expirado"
  int positionClass = 0;  // posicao 0..4
  std::string position;
  std::string name;
  int role = 0;
  std::string roleName;
  int strength = 0;
  int energy = 0;
  std::string side;  // "E" left, "D" right
  std::string value;
  int goals = 0;
  std::string characteristics;  // "Arm/Pas"
  int age = 0;
  Rgb morale;  // green content, yellow normal, red unhappy
};

struct RoleChoice {
  int role;
  std::string_view name;
};

// A choice of a player box ("Capitão:", "Cobrança faltas:").
struct PlayerChoice {
  int player;
  std::string name;
};

struct PlayOutcome {
  bool committed = false;
  std::string message;  // the refusal, in the game's markup
};

class LineupModel {
 public:
  // Opens on the saved lineup when "Salvar escalação" is on and one exists,
  // else on empty shirts in "4-4-2". Changes to the world go through `run`.
  LineupModel(const World& w, int club, CommandRunner run);

  int Club() const { return club_; }
  std::string ClubName() const;
  const std::vector<LineupRow>& Rows() const { return rows_; }
  std::vector<Shirt> Shirts() const;
  Shirt ShirtAt(int shirt) const;
  // The shirt the player wears, -1 when none.
  int ShirtOf(int player) const;

  static std::vector<std::string_view> FormationNames();
  // The formation 1..10 whose codes the pitch shirts hold, 0 when none.
  int Formation() const;
  // "Seleção tática automática": fills the eighteen shirts for the formation.
  void ChooseFormation(int formation);

  // Puts a player of the grid or of another shirt on `shirt`. A player
  // already on a shirt swaps places with the one on `shirt`; a player who
  // cannot play today is refused (false).
  bool Place(int player, int shirt);
  // Sends the shirt's player back to the grid.
  void Remove(int shirt);

  static std::vector<RoleChoice> RoleChoices(int position);
  void SetRole(int player, int role);

  int Style() const;
  int AttackFocus() const;
  int Marking() const;
  void SetStyle(int style);
  void SetAttackFocus(int focus);
  void SetMarking(int marking);
  // The club's players, for the taker and captain boxes.
  std::vector<PlayerChoice> PlayerChoices() const;
  int Captain() const;
  int SetPieceTaker() const;
  void SetCaptain(int player);
  void SetSetPieceTaker(int player);

  bool SaveLineup() const;
  void SetSaveLineup(bool on);

  // "Jogar >>": commits the shirts, or says why not.
  PlayOutcome Play();

 private:
  void RefreshRows();
  bool MayPlay(int player) const;
  ClubTactics Tactics() const;
  void ChangeTactics(const ClubTactics& tactics);

  const World& w_;
  CommandRunner run_;
  int club_;
  int phase_;
  SavedLineup shirts_{};
  std::vector<LineupRow> rows_;
};

}  // namespace tornelio::screens
