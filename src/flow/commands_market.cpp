// The market and squad commands: each check asks the core's own rule (the
// button states of the club view and the squad menu) and each operation is
// the core's.

#include "club/contracts.h"
#include "flow/command_run.h"
#include "market/auction.h"
#include "market/buying.h"
#include "market/loans.h"
#include "market/selling.h"
#include "market/youth.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

bool ValidPlayer(const World& w, int player) {
  return player >= 1 && player < static_cast<int>(w.players.size());
}

bool OwnPlayer(const CommandContext& ctx, int player) {
  return ValidPlayer(ctx.w, player) && ctx.w.players[player].clube == ctx.club;
}

// A player of another club, as the club view shows him.
bool OtherClubsPlayer(const CommandContext& ctx, int player) {
  if (!ctx.clubPlay || !ValidPlayer(ctx.w, player)) return false;
  const int club = ctx.w.players[player].clube;
  return club >= 0 && club != ctx.club;
}

// A purchase refused by the club view: the full squad has its own message.
std::string PurchaseRefusal(const CommandContext& ctx, bool allowed) {
  if (allowed) return "";
  return std::string(SquadHasRoom(ctx.w) ? kActionUnavailable : kSquadFullMessage);
}

bool SellableOwnPlayer(const CommandContext& ctx, int player) {
  return ctx.clubPlay && OwnPlayer(ctx, player) && CanSell(ctx.w, ctx.club, player);
}

bool Borrowed(const CommandContext& ctx, int player) {
  return OwnPlayer(ctx, player) && ctx.w.players[player].emprestimo == 2 &&
         LiveLoanOf(ctx.w, player) >= 0;
}

}  // namespace

std::string Refusal(const CommandContext& ctx, const cmd::Buy& c) {
  return PurchaseRefusal(ctx,
                         OtherClubsPlayer(ctx, c.player) &&
                             CanBuyAtAskingPrice(ctx.w, c.player, ctx.w.players[c.player].clube));
}

void Apply(CommandContext& ctx, const cmd::Buy& c, CommandResult& result) {
  result.buy = BuyAtAskingPrice(ctx.w, c.player, *ctx.decisions.market);
  result.message = result.buy.message;
}

std::string Refusal(const CommandContext& ctx, const cmd::Offer& c) {
  const bool open = OtherClubsPlayer(ctx, c.player) &&
                    CanMakeOffer(ctx.w, c.player, ctx.w.players[c.player].clube);
  const bool withinMeans = OfferWithinMeans(ctx.w, c.offer);
  if (open && c.offer > 0 && !withinMeans) return kBidAboveCash;
  return PurchaseRefusal(ctx, open && withinMeans);
}

void Apply(CommandContext& ctx, const cmd::Offer& c, CommandResult& result) {
  result.buy = MakeOffer(ctx.w, c.player, c.offer, *ctx.decisions.market);
  result.message = result.buy.message;
}

std::string Refusal(const CommandContext& ctx, const cmd::Borrow& c) {
  return PurchaseRefusal(ctx, OtherClubsPlayer(ctx, c.player) &&
                                  CanBorrow(ctx.w, c.player, ctx.w.players[c.player].clube));
}

void Apply(CommandContext& ctx, const cmd::Borrow& c, CommandResult& result) {
  result.buy = BorrowPlayer(ctx.w, c.player);
  result.message = result.buy.message;
}

std::string Refusal(const CommandContext& ctx, const cmd::ListForSale& c) {
  return Unless(SellableOwnPlayer(ctx, c.player) && c.price > 0);
}

void Apply(CommandContext& ctx, const cmd::ListForSale& c, CommandResult&) {
  ListForSale(ctx.w, c.player, c.price);
}

std::string Refusal(const CommandContext& ctx, const cmd::RemoveFromSale& c) {
  return Unless(OwnPlayer(ctx, c.player) && ctx.w.players[c.player].avenda != 0);
}

void Apply(CommandContext& ctx, const cmd::RemoveFromSale& c, CommandResult&) {
  RemoveFromSale(ctx.w, c.player);
}

std::string Refusal(const CommandContext& ctx, const cmd::Auction& c) {
  return Unless(SellableOwnPlayer(ctx, c.player) && c.startPrice > 0);
}

void Apply(CommandContext& ctx, const cmd::Auction& c, CommandResult& result) {
  result.auction =
      AuctionHumanPlayer(ctx.w, c.player, c.startPrice, ctx.marketMood, *ctx.decisions.market);
  result.message = result.auction.message;
}

std::string Refusal(const CommandContext& ctx, const cmd::OfferForLoan& c) {
  return Unless(ctx.clubPlay && OwnPlayer(ctx, c.player) &&
                ctx.w.players[c.player].emprestimo == 0 &&
                CanOfferForLoan(ctx.w, ctx.club, c.player));
}

void Apply(CommandContext& ctx, const cmd::OfferForLoan& c, CommandResult&) {
  OfferForLoan(ctx.w, c.player);
}

std::string Refusal(const CommandContext& ctx, const cmd::WithdrawLoanOffer& c) {
  return Unless(OwnPlayer(ctx, c.player) && ctx.w.players[c.player].emprestimo == 1);
}

void Apply(CommandContext& ctx, const cmd::WithdrawLoanOffer& c, CommandResult&) {
  WithdrawLoanOffer(ctx.w, c.player);
}

std::string Refusal(const CommandContext& ctx, const cmd::EndLoan& c) {
  return Unless(Borrowed(ctx, c.player));
}

void Apply(CommandContext& ctx, const cmd::EndLoan& c, CommandResult&) {
  EndLoanEarly(ctx.w, c.player);
}

std::string Refusal(const CommandContext& ctx, const cmd::BuyLoaned& c) {
  return Unless(Borrowed(ctx, c.player) && CanBuyLoanedPlayer(ctx.w, ctx.club, c.player));
}

void Apply(CommandContext& ctx, const cmd::BuyLoaned& c, CommandResult&) {
  BuyLoanedPlayer(ctx.w, c.player);
}

std::string Refusal(const CommandContext& ctx, const cmd::Contract& c) {
  return Unless(OwnPlayer(ctx, c.player) && ctx.w.players[c.player].emprestimo != 2);
}

void Apply(CommandContext& ctx, const cmd::Contract& c, CommandResult& result) {
  result.contract = ProposeContract(ctx.w, c.player, c.wage, c.length, *ctx.decisions.club);
  result.message = result.contract.message;
}

std::string Refusal(const CommandContext& ctx, const cmd::Retire& c) {
  const bool position =
      c.position == kKeepPosition || (c.position >= 0 && c.position < kPositionCount);
  return Unless(OwnPlayer(ctx, c.player) && CanRetire(ctx.w.players[c.player]) && position);
}

void Apply(CommandContext& ctx, const cmd::Retire& c, CommandResult& result) {
  result.index = PromoteYouth(ctx.w, c.player, c.name, c.position);
}

std::string Refusal(const CommandContext& ctx, const cmd::ShirtNumber& c) {
  return Unless(OwnPlayer(ctx, c.player) && c.number >= 0 && c.number <= kMaxShirtNumber);
}

void Apply(CommandContext& ctx, const cmd::ShirtNumber& c, CommandResult&) {
  SetShirtNumber(ctx.w, c.player, c.number);
}

}  // namespace tornelio
