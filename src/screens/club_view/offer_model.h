#pragma once
// The offer screen ("Fazer proposta pelo jogador") without its widgets: the
// player's value, the offer typed in thousands, the offer in words, in red
// when the buyer's cash does not cover it, and whether "Propor compra" can
// be pressed.
#include <cstdint>
#include <string>
#include <string_view>

#include "screens/common/rgb.h"
#include "world/world.h"

namespace tornelio::screens {

class OfferModel {
 public:
  // Pre-filled with the player's value in thousands.
  OfferModel(const World& w, int player);

  std::string PlayerName() const;
  // "Valor do passe:" in words.
  std::string ValueText() const;
  const std::string& Entry() const { return entry_; }

  // The field "(em milhares de $)" changed.
  void Type(std::string_view entry);
  // Money units; 0 while the entry is not a positive number.
  std::int64_t Price() const { return price_; }
  // The offer in words, empty while there is none.
  std::string PriceText() const;
  Rgb PriceColour() const;
  bool CanPropose() const;

  inline static constexpr const char* kTitle = "Fazer proposta pelo jogador";
  inline static constexpr int kMaxDigits = 6;

 private:
  bool AboveCash() const;

  const World& w_;
  int player_;
  std::string entry_;
  std::int64_t price_ = 0;
};

}  // namespace tornelio::screens
