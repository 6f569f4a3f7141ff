/*
 * Keeps the offer screen's state: the typed entry and the price derived from it, in money units.
 * The constructor pre-fills the entry, and every later edit goes through Type, so price_ always
 * follows entry_. The colour compares price_ with the cash of the club whose turn it is. Whether
 * the offer can be proposed is left to OfferWithinMeans.
 */
#include "screens/club_view/offer_model.h"

#include <algorithm>
#include <cctype>

#include "market/buying.h"
#include "world/money.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

constexpr Rgb kAboveCashColour{255, 0, 0};

// The thousands typed: up to six digits; 0 for anything else.
std::int64_t OfferThousands(std::string_view entry) {
  // Empty text, more than kMaxDigits characters, or any non-digit such as a sign or a space gives
  // 0. So stoll only ever sees one to six digits.
  if (entry.empty() || entry.size() > static_cast<std::size_t>(OfferModel::kMaxDigits)) return 0;
  if (!std::ranges::all_of(entry,
                           [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return 0;
  return std::stoll(std::string(entry));
}

}  // namespace

OfferModel::OfferModel(const World& w, int player) : w_(w), player_(player) {
  // Integer division drops what lies below a thousand, so the pre-filled price can sit just under
  // the player's value.
  Type(std::to_string(MoneyToUnits(w.players[player].passe) / kThousand));
}

std::string OfferModel::PlayerName() const {
  return w_.players[player_].nome.utf8();
}

std::string OfferModel::ValueText() const {
  return FormatMoneyWords(MoneyToUnits(w_.players[player_].passe));
}

void OfferModel::Type(std::string_view entry) {
  entry_ = std::string(entry);
  // The entry "250" sets price_ to 250 times kThousand; an unreadable entry sets it to 0, which
  // PriceText shows as empty.
  price_ = OfferThousands(entry) * kThousand;
}

std::string OfferModel::PriceText() const {
  return price_ > 0 ? FormatMoneyWords(price_) : std::string();
}

bool OfferModel::AboveCash() const {
  // The offer is turned back into the stored money type before it is compared with the club's
  // dinheiro.
  return UnitsToMoney(price_) > w_.clubs[w_.gs.humanClub].dinheiro;
}

Rgb OfferModel::PriceColour() const {
  return AboveCash() ? kAboveCashColour : kBlack;
}

bool OfferModel::CanPropose() const {
  return OfferWithinMeans(w_, price_);
}

}  // namespace tornelio::screens
