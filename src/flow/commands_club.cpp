// The club commands: stadium and finances, friendlies, lineup and tactics,
// colours, options and resignation. Each check asks the core's own rule and
// each operation is the core's.

#include <algorithm>

#include "career/friendlies.h"
#include "career/human_coaches.h"
#include "chronicle/news.h"
#include "club/bank_loan.h"
#include "club/header.h"
#include "club/stadium.h"
#include "club/stadium_works.h"
#include "files/settings.h"
#include "flow/command_run.h"
#include "matchday/lineup.h"
#include "matchday/lineup_screen.h"
#include "matchday/tactics.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

// Colours outside 0 through this value are refused for both background and text.
constexpr std::int32_t kLargestColour = 0xFFFFFF;

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// The shirts belong to the club and hold players or nobody.
bool ValidShirts(const CommandContext& ctx, const SavedLineup& shirts) {
  // Only the club and the player indices are checked; the positions are not checked here.
  const int players = static_cast<int>(ctx.w.players.size());
  return shirts.club == ctx.club &&
         std::all_of(std::begin(shirts.players), std::end(shirts.players),
                     [players](int p) { return p >= 0 && p < players; });
}

// Lines are joined by newline with none at the end: {"a", "b"} gives "a\nb", and no lines gives
// "".
std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

std::string Refusal(const CommandContext& ctx, const cmd::TicketPrice& c) {
  // The delta itself is not range-checked here.
  return Unless(ctx.clubPlay && c.sector >= 0 && c.sector < kSectorCount);
}

void Apply(CommandContext& ctx, const cmd::TicketPrice& c, CommandResult&) {
  StepTicketPrice(ctx.w, ctx.club, c.sector, c.delta);
}

std::string Refusal(const CommandContext& ctx, const cmd::ReferencePrices&) {
  return Unless(ctx.clubPlay);
}

void Apply(CommandContext& ctx, const cmd::ReferencePrices&, CommandResult&) {
  ApplyReferenceTicketPrices(ctx.w, ctx.club);
}

std::string Refusal(const CommandContext& ctx, const cmd::StadiumWorks& c) {
  if (!ctx.clubPlay) return std::string(kActionUnavailable);
  // The quote is computed here for the check and again in Apply from the same seats.
  const StadiumQuote quote = StadiumBudget(ctx.w, ctx.club, c.seats);
  if (quote.status == StadiumQuote::Status::kRefused) return quote.message;
  switch (CheckStadiumWorks(ctx.w, ctx.club, quote)) {
    case WorksStart::kStarted:
      return "";
    case WorksStart::kNoMoney:
      return std::string(kNoMoneyForWorksMessage);
    default:
      return std::string(kActionUnavailable);
  }
}

void Apply(CommandContext& ctx, const cmd::StadiumWorks& c, CommandResult&) {
  // The budget is computed again rather than passed from the check, since Refusal cannot hand data
  // to Apply.
  StartStadiumWorks(ctx.w, ctx.club, StadiumBudget(ctx.w, ctx.club, c.seats));
}

std::string Refusal(const CommandContext& ctx, const cmd::TakeLoan&) {
  return Unless(ctx.clubPlay && CanTakeBankLoan(ctx.w, ctx.club));
}

void Apply(CommandContext& ctx, const cmd::TakeLoan&, CommandResult&) {
  TakeBankLoan(ctx.w, ctx.club);
}

std::string Refusal(const CommandContext& ctx, const cmd::RepayLoan&) {
  return Unless(ctx.clubPlay && CanRepayBankLoan(ctx.w, ctx.club));
}

void Apply(CommandContext& ctx, const cmd::RepayLoan&, CommandResult&) {
  RepayBankLoan(ctx.w, ctx.club);
}

std::string Refusal(const CommandContext& ctx, const cmd::Friendly& c) {
  // The opponent and day must both be ones the club is offered before the proposal is even asked.
  const bool offered = ctx.clubPlay && Contains(FriendlyOpponents(ctx.w, ctx.club), c.opponent) &&
                       Contains(FriendlyDates(ctx.w, ctx.club, false), c.day);
  if (!offered) return std::string(kActionUnavailable);
  const FriendlyProposal proposal = ProposeFriendly(ctx.w, ctx.club, c.opponent, c.day, c.atHome);
  // When the proposal is not confirmed, the refusal message is the proposal's own lines.
  return Unless(proposal.answer == FriendlyAnswer::kConfirm, Joined(proposal.lines));
}

void Apply(CommandContext& ctx, const cmd::Friendly& c, CommandResult& result) {
  // The booked row goes into result.index, and the message is replaced by kFriendlyBooked.
  result.index = BookFriendly(ctx.w, ctx.club, c.opponent, c.day, c.atHome);
  result.message = std::string(kFriendlyBooked);
}

std::string Refusal(const CommandContext& ctx, const cmd::StoreLineup& c) {
  return Unless(ValidShirts(ctx, c.shirts));
}

void Apply(CommandContext& ctx, const cmd::StoreLineup& c, CommandResult&) {
  StoreSavedLineup(ctx.w, c.shirts);
}

std::string Refusal(const CommandContext& ctx, const cmd::CommitLineup& c) {
  if (!ValidShirts(ctx, c.shirts)) return std::string(kActionUnavailable);
  // Shirts that are not the club's give kActionUnavailable; fewer than eleven starters give a
  // message of its own.
  return Unless(HasElevenStarters(c.shirts), kElevenPlayersMessage);
}

void Apply(CommandContext& ctx, const cmd::CommitLineup& c, CommandResult& result) {
  result.lineup = CommitLineup(ctx.w, c.shirts, ctx.clubPlay);
  // One news item is added for each starter the commit reports as tired.
  for (int player : result.lineup.tiredStarters)
    AddNews(ctx.w, ctx.club, kNewsPlayer, kPlayerExhausted, 0, 0, player);
}

// The AutoLineup check allows every call.
std::string Refusal(const CommandContext&, const cmd::AutoLineup&) {
  return "";
}

void Apply(CommandContext& ctx, const cmd::AutoLineup&, CommandResult& result) {
  // Sets committed and the lineup directly, without going through CommitLineup.
  result.lineup.committed = true;
  result.lineup.lineup = BuildComputerLineup(ctx.w, ctx.club);
}

std::string Refusal(const CommandContext& ctx, const cmd::Role& c) {
  // The index is checked before w.players is indexed below.
  const bool known = c.player > 0 && c.player < static_cast<int>(ctx.w.players.size());
  if (!known) return std::string(kActionUnavailable);
  const Player& p = ctx.w.players[c.player];
  // On the national-team screen the squad comes from many clubs.
  return Unless((!ctx.clubPlay || p.clube == ctx.club) && IsRoleOf(p.posicao, c.role));
}

void Apply(CommandContext& ctx, const cmd::Role& c, CommandResult&) {
  ctx.w.players[c.player].funcaojog = c.role;
}

std::string Refusal(const CommandContext& ctx, const cmd::Tactics& c) {
  // Unlike most club checks, this one does not require clubPlay.
  return Unless(ValidTactics(ctx.w, c.tactics));
}

void Apply(CommandContext& ctx, const cmd::Tactics& c, CommandResult&) {
  SetTactics(ctx.w, ctx.club, c.tactics);
}

std::string Refusal(const CommandContext& ctx, const cmd::Colours& c) {
  const auto valid = [](std::int32_t colour) { return colour >= 0 && colour <= kLargestColour; };
  return Unless(ctx.clubPlay && valid(c.background) && valid(c.text));
}

void Apply(CommandContext& ctx, const cmd::Colours& c, CommandResult&) {
  SetClubColours(ctx.w, ctx.club, c.background, c.text);
}

std::string Refusal(const CommandContext& ctx, const cmd::Resign&) {
  // Indexing clubs is safe because RunCommand has already range-checked ctx.club.
  return Unless(ctx.clubPlay && ctx.w.clubs[ctx.club].tecnico >= 0);
}

void Apply(CommandContext& ctx, const cmd::Resign&, CommandResult&) {
  ctx.resign();
}

std::string Refusal(const CommandContext& ctx, const cmd::WatchLeague& c) {
  return Unless(c.league >= 0 && c.league < static_cast<int>(ctx.w.countryLeagues.size()));
}

void Apply(CommandContext& ctx, const cmd::WatchLeague& c, CommandResult&) {
  ctx.w.countryLeagues[c.league].watched = c.watched;
}

std::string Refusal(const CommandContext& ctx, const cmd::AddCoach& c) {
  // Unless(false) yields kActionUnavailable; only a missing free coach record has its own message.
  if (!career::IsCoachName(c.name) || !career::CanAddHumanCoach(ctx.w)) return Unless(false);
  return Unless(career::HasFreeCoachRecord(ctx.w), career::kNoFreeCoachRecordMessage);
}

void Apply(CommandContext& ctx, const cmd::AddCoach& c, CommandResult& result) {
  result.index = career::AddHumanCoach(ctx.w, c.name);
}

std::string Refusal(const CommandContext& ctx, const cmd::RemoveCoach& c) {
  if (!career::IsHumanCoach(ctx.w, c.coach)) return Unless(false);
  return Unless(!career::CoachesATeam(ctx.w, c.coach), career::kRemoveEmployedCoachMessage);
}

void Apply(CommandContext& ctx, const cmd::RemoveCoach& c, CommandResult&) {
  career::RemoveHumanCoach(ctx.w, c.coach);
}

namespace {

// An e-mail of the club whose turn it is.
bool OwnEmail(const CommandContext& ctx, int email) {
  // The e-mail index is range-checked before its clube is compared with the turn's club.
  return ctx.clubPlay && email >= 0 && email < static_cast<int>(ctx.w.emails.size()) &&
         ctx.w.emails[email].clube == ctx.club;
}

}  // namespace

std::string Refusal(const CommandContext& ctx, const cmd::ReadEmail& c) {
  return Unless(OwnEmail(ctx, c.email));
}

void Apply(CommandContext& ctx, const cmd::ReadEmail& c, CommandResult&) {
  OpenEmail(ctx.w, c.email);
}

std::string Refusal(const CommandContext& ctx, const cmd::AnswerFine& c) {
  // Only e-mails whose perguntamulta is non-zero can be answered.
  return Unless(OwnEmail(ctx, c.email) && ctx.w.emails[c.email].perguntamulta != 0);
}

void Apply(CommandContext& ctx, const cmd::AnswerFine& c, CommandResult&) {
  AnswerFineQuestion(ctx.w, c.email);
}

std::string Refusal(const CommandContext& ctx, const cmd::Option& c) {
  // The setting is tried on a copy, so the check changes nothing, and Apply then applies it again
  // to the real state.
  GameState trial = ctx.w.gs;
  return Unless(ApplySetting(c.key, c.text, trial));
}

void Apply(CommandContext& ctx, const cmd::Option& c, CommandResult&) {
  ApplySetting(c.key, c.text, ctx.w.gs);
}

}  // namespace tornelio
