/*
 * Declares the context a command runs in and one Refusal/Apply pair for each command kind.
 * RunCommand picks the pair by overload on the command's type. A Refusal reads the context and
 * returns a message, empty to allow. Only then is accepted called and Apply run, which may change
 * the world through ctx.w and write its outcome into the result. Unless turns a boolean check into
 * that message form.
 */
#pragma once
// Runs a command for the session: its check, then its core operation. Used
// by GameSession::Execute only.

#include <functional>

#include "flow/commands.h"
#include "flow/game_session.h"

namespace tornelio {

// Holds references, so a context must not outlive the World and the decisions it was built from.
struct CommandContext {
  World& w;
  CoachDecisions& decisions;
  // RunCommand refuses every command with kActionUnavailable when this is outside w.clubs. Each
  // Refusal may therefore index ctx.w.clubs[club] without a check of its own.
  int club;                        // the club whose turn it is
  // Many club checks require this to be true, so those commands are refused on the national-team
  // screen.
  bool clubPlay;                   // false on the national-team screen
  double marketMood;               // drawn when the main screen opened
  std::function<void()> resign;    // the session's resignation step
  std::function<void()> accepted;  // called once the check passed, before the operation
  MatchDayRunner* runner;          // the open match day; null when none is open
};

// The club an in-match command acts for: the club of the side it names,
// -1 when there is no such match side.
int InMatchClub(const World& w, const MatchSide& target);

// A check's answer: "" when allowed, else the refusal message.
inline std::string Unless(bool allowed, std::string_view message = kActionUnavailable) {
  // The message is copied into an owned string, so a refusal does not depend on the caller's view
  // staying alive.
  return allowed ? "" : std::string(message);
}

// A command that fails the club check or its own Refusal gets ok false and a non-empty message,
// and accepted is not called.
CommandResult RunCommand(CommandContext& ctx, const Command& command);

// Each command's check, which returns the refusal's message ("" when the
// command may run) and changes nothing, and its operation. Market commands
// are in commands_market.cpp, the in-match ones in commands_match.cpp, the
// others in commands_club.cpp.
std::string Refusal(const CommandContext& ctx, const cmd::Buy& c);
// Each Apply runs only after its Refusal returned an empty message. It may set result fields, and
// it may also replace result.message, as the Friendly operation does.
void Apply(CommandContext& ctx, const cmd::Buy& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Offer& c);
void Apply(CommandContext& ctx, const cmd::Offer& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Borrow& c);
void Apply(CommandContext& ctx, const cmd::Borrow& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::ListForSale& c);
void Apply(CommandContext& ctx, const cmd::ListForSale& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::RemoveFromSale& c);
void Apply(CommandContext& ctx, const cmd::RemoveFromSale& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Auction& c);
void Apply(CommandContext& ctx, const cmd::Auction& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::OfferForLoan& c);
void Apply(CommandContext& ctx, const cmd::OfferForLoan& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::WithdrawLoanOffer& c);
void Apply(CommandContext& ctx, const cmd::WithdrawLoanOffer& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::EndLoan& c);
void Apply(CommandContext& ctx, const cmd::EndLoan& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::BuyLoaned& c);
void Apply(CommandContext& ctx, const cmd::BuyLoaned& c, CommandResult& result);
// The automatic coach renews contracts through this pair, passing the demand it computed and the
// length it chose.
std::string Refusal(const CommandContext& ctx, const cmd::Contract& c);
void Apply(CommandContext& ctx, const cmd::Contract& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Retire& c);
void Apply(CommandContext& ctx, const cmd::Retire& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::ShirtNumber& c);
void Apply(CommandContext& ctx, const cmd::ShirtNumber& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::TicketPrice& c);
void Apply(CommandContext& ctx, const cmd::TicketPrice& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::ReferencePrices& c);
void Apply(CommandContext& ctx, const cmd::ReferencePrices& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::StadiumWorks& c);
void Apply(CommandContext& ctx, const cmd::StadiumWorks& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::TakeLoan& c);
void Apply(CommandContext& ctx, const cmd::TakeLoan& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::RepayLoan& c);
void Apply(CommandContext& ctx, const cmd::RepayLoan& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Friendly& c);
void Apply(CommandContext& ctx, const cmd::Friendly& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::StoreLineup& c);
void Apply(CommandContext& ctx, const cmd::StoreLineup& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::CommitLineup& c);
void Apply(CommandContext& ctx, const cmd::CommitLineup& c, CommandResult& result);
// The AutoLineup check allows every call, so this command is refused only by RunCommand's club
// range check.
std::string Refusal(const CommandContext& ctx, const cmd::AutoLineup& c);
void Apply(CommandContext& ctx, const cmd::AutoLineup& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Tactics& c);
void Apply(CommandContext& ctx, const cmd::Tactics& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Colours& c);
void Apply(CommandContext& ctx, const cmd::Colours& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Role& c);
void Apply(CommandContext& ctx, const cmd::Role& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::WatchLeague& c);
void Apply(CommandContext& ctx, const cmd::WatchLeague& c, CommandResult& result);
// Apply does not end the career itself: it calls the ctx.resign function the session supplied.
std::string Refusal(const CommandContext& ctx, const cmd::Resign& c);
void Apply(CommandContext& ctx, const cmd::Resign& c, CommandResult& result);
// The Option check tries the setting on a copy of the game state, so a refused option leaves the
// world unchanged.
std::string Refusal(const CommandContext& ctx, const cmd::Option& c);
void Apply(CommandContext& ctx, const cmd::Option& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::AddCoach& c);
void Apply(CommandContext& ctx, const cmd::AddCoach& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::RemoveCoach& c);
void Apply(CommandContext& ctx, const cmd::RemoveCoach& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::ReadEmail& c);
void Apply(CommandContext& ctx, const cmd::ReadEmail& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::AnswerFine& c);
void Apply(CommandContext& ctx, const cmd::AnswerFine& c, CommandResult& result);
// The in-match commands name a match slot and side instead of using ctx.club alone.
std::string Refusal(const CommandContext& ctx, const cmd::SwapPlayers& c);
void Apply(CommandContext& ctx, const cmd::SwapPlayers& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::MovePlayer& c);
void Apply(CommandContext& ctx, const cmd::MovePlayer& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::Substitute& c);
void Apply(CommandContext& ctx, const cmd::Substitute& c, CommandResult& result);
std::string Refusal(const CommandContext& ctx, const cmd::MatchTactics& c);
// MatchTactics carries its own style, marking and focus values, separate from the club-wide
// Tactics command.
void Apply(CommandContext& ctx, const cmd::MatchTactics& c, CommandResult& result);

}  // namespace tornelio
