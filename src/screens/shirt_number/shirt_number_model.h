#pragma once
// The shirt-number screen "Escolher número": the numbers 1..28 with the
// players wearing them, "Sem número" first.

#include <string>
#include <string_view>
#include <vector>

#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kShirtNumberTitle = "Escolher número";
inline constexpr std::string_view kShirtNumberLabel = "Número:";

class ShirtNumberModel {
 public:
  ShirtNumberModel(const World& w, int player, CommandRunner run);

  // The player's name + " - " + his position letter.
  std::string Title() const;
  // Entry 0 "Sem número", then "N - " or "N - name".
  std::vector<std::string> Choices() const;
  // The entry of the player's own number.
  int Current() const;
  // "OK": the player wears entry `number` (0 = none); whoever wore it
  // loses it.
  bool Choose(int number) const;

 private:
  const World& w_;
  int player_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
