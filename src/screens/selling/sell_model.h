#pragma once
// The sell screen "Venda de jogador": an auction at once from a start price,
// or the player listed at a fixed price until a computer club buys him; the
// termination fine the sale will cost while the contract runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "screens/common/command_runner.h"
#include "world/world.h"

namespace tornelio::screens {

inline constexpr std::string_view kSellTitle = "Venda de jogador";
inline constexpr int kSellPriceDigits = 6;  // thousands of money units

// A price field in thousands as the screen shows it after an edit.
struct SellPrice {
  std::string text;   // the field's text: a rejected entry becomes "1000"
  std::string words;  // the amount in the long format, beside the field
  bool enabled;       // the field's button
};

class SellModel {
 public:
  SellModel(const World& w, int player, CommandRunner run);

  std::string PlayerName() const;
  // The player is listed already: the fixed price is the chosen option.
  bool Listed() const;
  // The fields' first texts: the value (the asking price for the fixed
  // price of a listed player) in thousands.
  std::string AuctionPrefill() const;
  std::string FixedPrefill() const;
  // "25% do valor total" while the contract runs past today, else nothing
  // (the fine lines are hidden).
  std::optional<std::string> FineEstimate() const;

  // The field after the coach typed `text`.
  static SellPrice CheckPrice(std::string_view text);

  // "Iniciar Leilão": the auction is held at once, from the field's price
  // (an empty field counts 100 thousand); the seller is the player's club.
  CommandResult Auction(std::string_view text) const;
  // "Colocar à venda" at the field's price.
  CommandResult List(std::string_view text) const;

 private:
  const World& w_;
  int player_;
  CommandRunner run_;
};

}  // namespace tornelio::screens
