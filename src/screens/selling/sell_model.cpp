/*
 * Backs the sell screen: it reads the player's name, listing flag and prices from the world,
 * checks the price field, and sends the auction or listing command through the CommandRunner,
 * whose result goes back to the screen. Prices are thousands in the fields and money units in the
 * commands.
 */
#include "screens/selling/sell_model.h"

#include "market/selling.h"
#include "screens/common/digit_field.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

constexpr std::int64_t kRejectedSellPrice = 1000;  // thousands
constexpr std::int64_t kEmptySellPrice = 100;      // thousands

std::string SellThousands(Money m) {
  // Integer division drops any part below a thousand from the prefill.
  return std::to_string(MoneyToUnits(m) / kThousand);
}

// The price in money units the field stands for.
std::int64_t SellPriceOf(std::string_view text) {
  return DigitFieldValue(text, kSellPriceDigits).value_or(kEmptySellPrice) * kThousand;
}

}  // namespace

SellModel::SellModel(const World& w, int player, CommandRunner run)
    : w_(w), player_(player), run_(std::move(run)) {}

std::string SellModel::PlayerName() const {
  return w_.players[player_].nome.utf8();
}

bool SellModel::Listed() const {
  return w_.players[player_].avenda != 0;
}

std::string SellModel::AuctionPrefill() const {
  return SellThousands(w_.players[player_].passe);
}

std::string SellModel::FixedPrefill() const {
  const tornelio::Player& p = w_.players[player_];
  // A listed player's field opens on his asking price, otherwise on his value.
  return SellThousands(Listed() ? p.preco : p.passe);
}

std::optional<std::string> SellModel::FineEstimate() const {
  return FineEstimateText(w_, w_.players[player_]);
}

SellPrice SellModel::CheckPrice(std::string_view text) {
  // An empty field stays empty with its button disabled; a value that fails to parse or is zero or
  // less resets the text to "1000" with its words, still disabled.
  if (text.empty()) return {"", "", false};
  const std::optional<std::int64_t> value = DigitFieldValue(text, kSellPriceDigits);
  if (!value || *value <= 0)
    return {std::to_string(kRejectedSellPrice), FormatMoneyWords(kRejectedSellPrice * kThousand),
            false};
  return {std::string(text), FormatMoneyWords(*value * kThousand), true};
}

CommandResult SellModel::Auction(std::string_view text) const {
  return run_(cmd::Auction{player_, SellPriceOf(text)});
}

CommandResult SellModel::List(std::string_view text) const {
  return run_(cmd::ListForSale{player_, SellPriceOf(text)});
}

}  // namespace tornelio::screens
