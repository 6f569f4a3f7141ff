/*
 * Builds the auction screen's texts and checks a typed bid. AuctionSheetOf reads the player's
 * cards, suspensions and injury for the competition of the current phase. CheckBid and BidWords
 * both read the field as thousands of money units through DigitFieldValue. AuctionEndOf copies the
 * buyer and message from the market's result.
 */
#include "screens/selling/auction_model.h"

#include <algorithm>

#include "screens/common/digit_field.h"
#include "world/countries.h"
#include "world/money_format.h"
#include "world/player_rules.h"
#include "world/player_tables.h"

namespace tornelio::screens {
namespace {

constexpr int kPendingYellows = 2;  // one more card and he misses a game

std::string AuctionStatus(const World& w, const Player& p, int code) {
  // Injury wins over a suspension, and a suspension over pending yellows, so one status shows;
  // with none it is empty.
  if (p.voltacontusao > Today(w)) return "Jogador contundido";
  if (p.suspensao[code] >= 1)
    return "Suspenso por " + std::to_string(p.suspensao[code]) + " jogo(s)";
  if (p.amarelos[code] >= kPendingYellows) return "Suspenso por 1 jogo";
  return {};
}

}  // namespace

AuctionSheet AuctionSheetOf(const World& w, int seller, int player, std::int64_t startPrice) {
  const Player& p = w.players[player];
  // The phase indexes the per-competition card arrays; clamping keeps it within
  // 0..kCompetitionCodes-1.
  const int code = std::clamp(w.gs.phase, 0, kCompetitionCodes - 1);
  AuctionSheet sheet;
  sheet.seller = seller;
  sheet.sellerLine =
      (seller >= 0 ? w.clubs[seller].nome.utf8() : std::string()) + " está leiloando o jogador:";
  sheet.playerName = p.nome.utf8();
  sheet.position =
      std::string(1, PositionLetter(p.posicao)) + " (" + (p.lado != 0 ? "E" : "D") + ")";
  sheet.lines = {
      {"Força:", std::to_string(p.forca)},
      {"Principal característica:", CharacteristicText(p)},
      {"Idade:", std::to_string(p.idade)},
      {"Energia:", std::to_string(p.energia) + "%"},
      {"Nacionalidade:", std::string(CountryName(p.nacionalidade))},
      {"Salário:", "$" + FormatMoneyGrouped(MoneyToUnits(p.salario))},
      {"Cartões amarelos:", std::to_string(p.amarelos[code])},
  };
  sheet.status = AuctionStatus(w, p, code);
  sheet.startPrice = "$" + FormatMoneyWords(startPrice);
  return sheet;
}

BidCheck CheckBid(Money cash, std::string_view thousands) {
  const std::int64_t bid = DigitFieldValue(thousands, kBidDigits).value_or(0) * kThousand;
  // Negative cash is tested before the cash limit, so there any typed bid, 300 say, is taken as a
  // bid of 0 carrying kNegativeCashBid.
  if (cash < 0) return {true, 0, kNegativeCashBid};
  if (UnitsToMoney(bid) > cash) return {false, 0, kBidAboveCash};
  return {true, bid, {}};
}

std::string BidWords(std::string_view thousands) {
  const auto value = DigitFieldValue(thousands, kBidDigits);
  return value ? FormatMoneyWords(*value * kThousand) : std::string();
}

AuctionEnd AuctionEndOf(const AuctionResult& result) {
  return {result.buyer, result.message};
}

}  // namespace tornelio::screens
