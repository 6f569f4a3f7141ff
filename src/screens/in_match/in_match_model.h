#pragma once
// The in-match window without its widgets: the match of one slot as it
// stands (score, crowd, clock, events, statistics) and the lineup of the
// club shown on a pitch, with the coach's changes during the match: swaps,
// moves to another position, substitutions and tactics.
//
// Sides are the engine's: 1 home, 2 away. Shirts are numbered as on the
// lineup screen: shirt 0 is the goalkeeper's slot 11, shirts 1..10 slots
// 1..10, shirts 11..17 the bench places 1..7.
#include <string>
#include <vector>

#include "screens/common/command_runner.h"
#include "screens/common/event_lines.h"
#include "screens/common/pitch_points.h"
#include "screens/common/shirt.h"
#include "screens/round_results/match_panel.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr int kMatchPitchShirts = 11;
inline constexpr int kMatchBenchShirts = 7;
inline constexpr int kMatchShirts = kMatchPitchShirts + kMatchBenchShirts;

struct InMatchHeader {
  int clubs[2] = {-1, -1};  // home, away
  std::string names[2];
  std::string coaches[2];  // "Tec: " + the coach's name
  std::string score;       // "2 x 1"
  std::string stadium;
  std::string attendance;  // "Público: 12.345"
  std::string receipts;    // "Renda: $" + grouped amount
  std::string clock;       // the minute shown: "37'"
  std::string period;      // "1º tempo", "Intervalo", "2º tempo" or "Acréscimos"
};

// What a shirt dropped on another shirt or on the pitch asks for.
struct InMatchChange {
  enum class Kind { kNone, kSwap, kMove, kSubstitute };
  Kind kind = Kind::kNone;
  int lineupSlot = 0;  // 1..11; kSwap: the first slot
  int other = 0;       // kSwap: the second slot; kMove: the code; kSubstitute: the bench place
  friend bool operator==(const InMatchChange&, const InMatchChange&) = default;
};

class InMatchModel {
 public:
  InMatchModel(const World& w, int slot, int side, CommandRunner run);

  int Slot() const { return slot_; }
  int Side() const { return side_; }
  int Club() const;
  // The other club of the match is shown from now on.
  void SwitchSide();
  // Only a human club's coach changes its lineup and tactics; the opponent
  // is shown read-only.
  bool Editable() const;

  InMatchHeader Header() const;
  // Every event of the match so far, one line each.
  std::vector<ReportLine> Lines() const;
  // "Posse de Bola" in per cent, then the counted statistics.
  std::vector<PanelStat> Stats() const;

  // The club shown's name followed by its formation string: "Bra 19 4-4-2".
  std::string Title() const;
  std::string Formation() const;
  Shirt ShirtAt(int shirt) const;
  // Pitch shirts always; bench shirts only while their place holds a player.
  bool ShirtShown(int shirt) const;
  // The shirt the player wears in the lineup shown, -1 when none.
  int ShirtOf(int player) const;

  int Style() const;
  int Marking() const;
  int AttackFocus() const;

  // The player's shirt dropped on `shirt`: two pitch shirts swap, a bench
  // shirt and a pitch shirt (either way) make a substitution.
  InMatchChange DropOnShirt(int player, int shirt) const;
  // The entry of a position code in the keyboard's list: "Posição 12 (M)".
  static std::string PositionName(int code);

  // The player's shirt dropped on the pitch at `point`: an outfield pitch
  // shirt moves to the code of that area; the goalkeeper's never moves.
  InMatchChange DropOnPitch(int player, PitchPoint point) const;

  // Runs the change through its command; the refusal's message, or empty.
  std::string Apply(const InMatchChange& change);
  std::string SetStyle(int style);
  std::string SetMarking(int marking);
  std::string SetAttackFocus(int focus);

 private:
  const Match& M() const;
  const MatchLineup& Lineup() const;
  std::string SetTactics(int style, int marking, int focus);
  // The command's refusal, or empty once it ran.
  std::string Run(const Command& command);

  const World& w_;
  CommandRunner run_;
  int slot_;
  int side_;
};

// The lineup slot (1..11) of a pitch shirt and back.
int SlotOfShirt(int shirt);
int ShirtOfSlot(int lineupSlot);

}  // namespace tornelio::screens
