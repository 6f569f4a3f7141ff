// The coach's commands through the session: a refused command leaves the
// saved game byte for byte as it was and says why; an accepted one does what
// the screen that sent it expects. And every command survives its line of
// text.

#include "flow/commands.h"

#include <gtest/gtest.h>

#include <functional>

#include "chronicle/news.h"
#include "club/bank_loan.h"
#include "club/stadium.h"
#include "club/stadium_works.h"
#include "files/saved_game_format.h"
#include "flow/automatic_coach.h"
#include "flow/game_session.h"
#include "market/loans.h"
#include "market_world.h"
#include "world/event_codes.h"
#include "world/money.h"

namespace tornelio {
namespace {

using market_test::AddClub;
using market_test::AddPlayer;
using market_test::AddSquad;
using market_test::kToday;
using market_test::MakeMarketWorld;

// Five days after kToday, so the friendly cases have a date still ahead; the constructor marks
// this day and kToday - 1 as friendly days.
constexpr int kFriendlyDay = kToday + 5;

// A human club and a computer club of twenty players each, plus the players
// the commands pick.
struct CommandWorld {
  World w = MakeMarketWorld();
  // Member initializers run in declaration order, so w is built before AddClub adds the human club
  // here and the computer club on the next line.
  int human = AddClub(w, {.human = true});
  int other = AddClub(w, {});
  int own = -1;          // 25 years old
  int veteran = -1;      // 33 years old
  int listed = -1;       // the other club's, for sale at his value
  int lendable = -1;     // the other club's, offered for loan
  int borrowed = -1;     // the other club's, lent to the human club
  int suspension = -1;   // the human club's e-mail with the fine question open
  int foreignMail = -1;  // the other club's e-mail

  // Both squads get the same 2/4/4/6/4 spread, twenty players at strength 50, before the named
  // players are added.
  CommandWorld() {
    // The calendar is indexed from day one, hence day - 1. Marking kToday - 1 as well makes the
    // past-friendly case differ from a bookable one only in its date.
    for (int day : {kToday - 1, kFriendlyDay})
      w.calendar[day - 1].eventCode = kEvFriendly;
    AddSquad(w, human, {2, 4, 4, 6, 4}, 50);
    AddSquad(w, other, {2, 4, 4, 6, 4}, 50);
    own = AddPlayer(w, human, 3, 50);
    veteran = AddPlayer(w, human, 3, 50, 33);
    listed = AddPlayer(w, other, 3, 55);
    w.players[listed].avenda = 1;
    lendable = AddPlayer(w, other, 3, 40);
    w.players[lendable].emprestimo = 1;
    borrowed = AddPlayer(w, other, 3, 45);
    // The loan is registered from the other club with an end 100 days ahead, then moved to the
    // human club. After this his clube is the human club, and EndLoan returns him to the other
    // club.
    const Date end = Today(w) + 100;
    AddLoan(w, borrowed, other, end);
    LoanMove(w, borrowed, human, end);
    // AddNews appends to w.emails, so the last index is the e-mail just added. Both e-mails are
    // suspension news, one per club, so only ownership separates them in the e-mail cases.
    AddNews(w, human, kNewsSuspension, 3, 0, 0, own);
    suspension = static_cast<int>(w.emails.size()) - 1;
    AddNews(w, other, kNewsSuspension, 3, 0, 0, listed);
    foreignMail = static_cast<int>(w.emails.size()) - 1;
  }

  // Cash in money units, the same units as MoneyToUnits of prices and as kBankLoanStep in the
  // checks.
  std::int64_t Cash() const { return MoneyToUnits(w.clubs[human].dinheiro); }

  // Eleven of the human club's players on the starting shirts.
  SavedLineup Eleven(int starters = 11) const {
    // Value-initialised, so starting shirts left unfilled stay zero.
    SavedLineup shirts{};
    shirts.club = human;
    int shirt = 0;
    // Starts at index 1 and walks the players in index order, stopping after starters of the human
    // club. With 10, the eleventh shirt stays zero, which is the lineup-of-ten case.
    for (int p = 1; p < static_cast<int>(w.players.size()) && shirt < starters; ++p)
      if (w.players[p].clube == human) shirts.players[shirt++] = p;
    return shirts;
  }
};

// A fresh AutomaticCoach and GameSession are made for each call, so nothing in the session carries
// over between cases; only w keeps the outcome.
CommandResult Execute(World& w, const Command& command) {
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  return session.Execute(command);
}

std::string Unavailable() {
  return std::string(kActionUnavailable);
}

// command is called after prepare has run, so it can use indices the constructor filled. message
// is a prefix the result's message must start with.
struct RefusedCase {
  const char* name;
  std::function<Command(const CommandWorld&)> command;
  std::string message;
  // Empty by default; the loop calls it only when it is set.
  std::function<void(CommandWorld&)> prepare = {};
};

TEST(Commands, ARefusedCommandChangesNothingAndSaysWhy) {
  const RefusedCase cases[] = {
      {"buy own player", [](auto& c) { return cmd::Buy{c.own}; }, Unavailable()},
      {"buy unlisted player", [](auto& c) { return cmd::Buy{c.lendable}; }, Unavailable()},
      {"buy out of range", [](auto&) { return cmd::Buy{1'000'000}; }, Unavailable()},
      {"buy with a full squad", [](auto& c) { return cmd::Buy{c.listed}; }, kSquadFullMessage,
       [](auto& c) { c.w.clubs[c.human].numjogadores = 28; }},
      {"buy without the cash", [](auto& c) { return cmd::Buy{c.listed}; }, Unavailable(),
       [](auto& c) { c.w.clubs[c.human].dinheiro = 0; }},
      {"offer above the cash",
       [](auto& c) {
         // One billion units. This refusal has its own message, kBidAboveCash, instead of the
         // generic one.
         return cmd::Offer{c.listed, 1'000'000'000};
       },
       kBidAboveCash},
      {"offer nothing",
       [](auto& c) {
         // The player is listed, so only the zero amount causes the refusal.
         return cmd::Offer{c.listed, 0};
       },
       Unavailable()},
      {"borrow a player not offered", [](auto& c) { return cmd::Borrow{c.listed}; }, Unavailable()},
      {"sell another club's player",
       [](auto& c) {
         // listed belongs to the other club, so the refusal rests on ownership.
         return cmd::ListForSale{c.listed, 1000};
       },
       Unavailable()},
      {"sell for nothing",
       [](auto& c) {
         // own is the human club's player, so only the zero price separates this from the accepted
         // listing at 123'456.
         return cmd::ListForSale{c.own, 0};
       },
       Unavailable()},
      {"sell from a small squad",
       [](auto& c) {
         // The same call as a valid listing; the prepare step sets numjogadores to 11, and that
         // alone makes it fail.
         return cmd::ListForSale{c.own, 1000};
       },
       Unavailable(), [](auto& c) { c.w.clubs[c.human].numjogadores = 11; }},
      {"take an unlisted player off sale", [](auto& c) { return cmd::RemoveFromSale{c.own}; },
       Unavailable()},
      {"auction a borrowed player",
       [](auto& c) {
         // After LoanMove, borrowed plays for the human club, yet he cannot be auctioned.
         return cmd::Auction{c.borrowed, 1000};
       },
       Unavailable()},
      {"lend a borrowed player", [](auto& c) { return cmd::OfferForLoan{c.borrowed}; },
       Unavailable()},
      {"lend a third player", [](auto& c) { return cmd::OfferForLoan{c.own}; }, Unavailable(),
       [](auto& c) {
         // Two human-club players already have emprestimo set, so offering own would make a third.
         c.w.players[c.veteran].emprestimo = 1;
         c.w.players[1].emprestimo = 1;  // the squad's first player
       }},
      {"withdraw a loan never offered", [](auto& c) { return cmd::WithdrawLoanOffer{c.own}; },
       Unavailable()},
      {"end the loan of an own player", [](auto& c) { return cmd::EndLoan{c.own}; }, Unavailable()},
      {"buy a borrowed player without the cash", [](auto& c) { return cmd::BuyLoaned{c.borrowed}; },
       Unavailable(), [](auto& c) { c.w.clubs[c.human].dinheiro = 0; }},
      {"contract for a borrowed player",
       [](auto& c) {
         // Salary and length match the other-club case below, so in both cases the refusal rests
         // on the player.
         return cmd::Contract{c.borrowed, 5000, ContractLength::kOneYear};
       },
       Unavailable()},
      {"contract for another club's player",
       [](auto& c) {
         return cmd::Contract{c.listed, 5000, ContractLength::kOneYear};
       },
       Unavailable()},
      {"retire a young player",
       [](auto& c) {
         // own is 25, so retirement is refused; the next case varies only the player and the
         // position.
         return cmd::Retire{c.own, "", kKeepPosition};
       },
       Unavailable()},
      {"retire to an unknown position",
       [](auto& c) {
         // veteran can retire, as the accepted retire-and-promote case shows, so position 5 is the
         // only fault here.
         return cmd::Retire{c.veteran, "", 5};
       },
       Unavailable()},
      {"shirt number 29",
       [](auto& c) {
         // 29 is refused, while 10 is accepted below and 28 appears in the text test.
         return cmd::ShirtNumber{c.own, 29};
       },
       Unavailable()},
      {"price of a fifth sector",
       [](auto&) {
         // Sectors count from 0, so kSectorCount is one past the last one.
         return cmd::TicketPrice{kSectorCount, 1};
       },
       Unavailable()},
      {"works without seats", [](auto&) { return cmd::StadiumWorks{}; }, Unavailable()},
      {"works without money",
       [](auto&) {
         // The same 100 seats the accepted works case orders. Here only the cash zeroed in prepare
         // makes it fail, with kNoMoneyForWorksMessage.
         return cmd::StadiumWorks{{{100, 0, 0, 0}}};
       },
       std::string(kNoMoneyForWorksMessage), [](auto& c) { c.w.clubs[c.human].dinheiro = 0; }},
      {"works beyond the technology",
       [](auto&) {
         // Nine million seats in one sector, refused with kNoTechnologyMessage while the cash is
         // left as built.
         return cmd::StadiumWorks{{{9'000'000, 0, 0, 0}}};
       },
       std::string(kNoTechnologyMessage)},
      {"repay without a loan", [](auto&) { return cmd::RepayLoan{}; }, Unavailable()},
      {"a loan above the limit", [](auto&) { return cmd::TakeLoan{}; }, Unavailable(),
       [](auto& c) {
         // TakeBankLoan is called until it returns false, so every step the club can take is
         // taken, and TakeLoan must then be refused.
         while (TakeBankLoan(c.w, c.human)) {
         }
       }},
      {"a friendly against itself",
       [](auto& c) {
         // The human club as its own opponent, on a date that is otherwise valid.
         return cmd::Friendly{c.human, kFriendlyDay, true};
       },
       Unavailable()},
      {"a friendly in the past",
       [](auto& c) {
         // kToday - 1 is marked as a friendly day, so being in the past is the only reason left.
         return cmd::Friendly{c.other, kToday - 1, true};
       },
       Unavailable()},
      {"a friendly without the fee",
       [](auto& c) {
         // The expected text is only the start of the message, which continues after "de ". This
         // is why the loop compares a prefix.
         return cmd::Friendly{c.other, kFriendlyDay, true};
       },
       "dinheiro insuficiente para a cota de ", [](auto& c) { c.w.clubs[c.human].dinheiro = 0; }},
      {"a lineup of ten", [](auto& c) { return cmd::CommitLineup{c.Eleven(10)}; },
       std::string(kElevenPlayersMessage)},
      {"another club's lineup",
       [](auto& c) {
         // Eleven valid shirts relabelled with the other club, so only the club field is wrong.
         SavedLineup shirts = c.Eleven();
         shirts.club = c.other;
         return cmd::CommitLineup{shirts};
       },
       Unavailable()},
      {"a stored lineup with an unknown player",
       [](auto& c) {
         SavedLineup shirts = c.Eleven();
         // An index far past w.players. It is refused even when the lineup is only stored, not
         // committed.
         shirts.players[0] = 1'000'000;
         return cmd::StoreLineup{shirts};
       },
       Unavailable()},
      {"a league beyond the list",
       [](auto& c) {
         // size() is one past the last league, the smallest index out of range.
         return cmd::WatchLeague{static_cast<int>(c.w.countryLeagues.size()), true};
       },
       Unavailable()},
      {"the empty fifth role",
       [](auto& c) {
         // Role 4 is refused; role 1 is accepted below and role 2 appears in the text test.
         return cmd::Role{c.own, 4};
       },
       Unavailable()},
      {"a role for another club's player",
       [](auto& c) {
         return cmd::Role{c.listed, 1};
       },
       Unavailable()},
      {"a fourth playing style",
       [](auto&) {
         // Style 3 is refused, while the accepted tactics case uses 2. The text test also uses -1
         // for captain, so only the style stands out here.
         return cmd::Tactics{{3, 0, 0, -1, -1}};
       },
       Unavailable()},
      {"a colour below black",
       [](auto&) {
         // -1 is below 0, the lowest colour value the text test uses.
         return cmd::Colours{-1, 0};
       },
       Unavailable()},
      {"an unreadable option colour",
       [](auto&) {
         // A known option name with a value unlike the "$00FF00" form used in the text test.
         return cmd::Option{"cor0", "verde"};
       },
       Unavailable()},
      {"an unknown option",
       [](auto&) {
         // An option name that is not known at all.
         return cmd::Option{"opnada", "1"};
       },
       Unavailable()},
      {"resign without a coach", [](auto&) { return cmd::Resign{}; }, Unavailable()},
      {"read another club's e-mail", [](auto& c) { return cmd::ReadEmail{c.foreignMail}; },
       Unavailable()},
      {"read an e-mail beyond the list",
       [](auto& c) { return cmd::ReadEmail{static_cast<int>(c.w.emails.size())}; }, Unavailable()},
      {"answer another club's fine question",
       [](auto& c) { return cmd::AnswerFine{c.foreignMail}; }, Unavailable()},
      {"answer a fine question already answered",
       [](auto& c) { return cmd::AnswerFine{c.suspension}; }, Unavailable(),
       [](auto& c) { c.w.emails[c.suspension].perguntamulta = 0; }},
  };
  // Each case gets a fresh CommandWorld, so a prepare step or a partly applied command cannot leak
  // into the next case.
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CommandWorld world;
    if (c.prepare) c.prepare(world);
    // The snapshot is taken after prepare and before the command, so prepare's own changes are
    // part of the baseline and only the command's effects count.
    const std::string before = SerializeSavedGame(world.w);
    const CommandResult result = Execute(world.w, c.command(world));
    EXPECT_FALSE(result.ok);
    // substr with a count past the end only shortens the string, so a short result message fails
    // the check instead of throwing.
    EXPECT_EQ(result.message.substr(0, c.message.size()), c.message);
    // Checked apart from the prefix, so a refusal must say something whatever the expected prefix
    // is.
    EXPECT_FALSE(result.message.empty());
    // EXPECT_TRUE rather than EXPECT_EQ: a mismatch reports the failed condition without printing
    // two whole serialized games.
    EXPECT_TRUE(SerializeSavedGame(world.w) == before);
  }
}

struct AcceptedCase {
  const char* name;
  std::function<Command(const CommandWorld&)> command;
  // Receives the world after the command, the result, and a full copy of the world taken before
  // it.
  std::function<void(const CommandWorld&, const CommandResult&, const CommandWorld& before)> check;
  std::function<void(CommandWorld&)> prepare = {};
};

TEST(Commands, AnAcceptedCommandDoesWhatItsScreenExpects) {
  const AcceptedCase cases[] = {
      {"buy at the asking price", [](auto& c) { return cmd::Buy{c.listed}; },
       [](auto& c, auto& r, auto& before) {
         EXPECT_TRUE(r.buy.moved) << r.message;
         EXPECT_EQ(c.w.players[c.listed].clube, c.human);
         // preco is read from the copy taken before, which is the asking price at the moment of
         // purchase.
         EXPECT_EQ(c.Cash(), before.Cash() - MoneyToUnits(before.w.players[c.listed].preco));
       }},
      {"list for sale",
       [](auto& c) {
         return cmd::ListForSale{c.own, 123'456};
       },
       [](auto& c, auto&, auto&) {
         EXPECT_EQ(c.w.players[c.own].avenda, 1);
         // The test requires 123'456 to come back exactly through MoneyToUnits.
         EXPECT_EQ(MoneyToUnits(c.w.players[c.own].preco), 123'456);
       }},
      {"take off sale", [](auto& c) { return cmd::RemoveFromSale{c.own}; },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.own].avenda, 0); },
       [](auto& c) { c.w.players[c.own].avenda = 1; }},
      {"auction",
       [](auto& c) {
         return cmd::Auction{c.own, 1000};
       },
       [](auto&, auto& r, auto&) { EXPECT_FALSE(r.auction.message.empty()); }},
      {"offer for loan", [](auto& c) { return cmd::OfferForLoan{c.own}; },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.own].emprestimo, 1); }},
      {"withdraw the loan offer", [](auto& c) { return cmd::WithdrawLoanOffer{c.own}; },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.own].emprestimo, 0); },
       [](auto& c) { c.w.players[c.own].emprestimo = 1; }},
      {"end a loan", [](auto& c) { return cmd::EndLoan{c.borrowed}; },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.borrowed].clube, c.other); }},
      {"buy the borrowed player", [](auto& c) { return cmd::BuyLoaned{c.borrowed}; },
       [](auto& c, auto&, auto& before) {
         EXPECT_EQ(c.w.players[c.borrowed].clube, c.human);
         EXPECT_NE(c.w.players[c.borrowed].emprestimo, 2);
         // Cash only has to fall; the exact price is not fixed by this check.
         EXPECT_LT(c.Cash(), before.Cash());
       }},
      {"contract",
       [](auto& c) {
         return cmd::Contract{c.own, 60'000, ContractLength::kTwoYears};
       },
       [](auto& c, auto& r, auto& before) {
         EXPECT_EQ(r.contract.kind, ContractOutcome::Kind::kMade);
         EXPECT_EQ(MoneyToUnits(c.w.players[c.own].salario), 60'000);
         // Salary must match exactly; the contract end only has to move later.
         EXPECT_GT(c.w.players[c.own].fimcontrato, before.w.players[c.own].fimcontrato);
       }},
      {"retire and promote",
       [](auto& c) {
         return cmd::Retire{c.veteran, "Zé Novo", 0};
       },
       [](auto& c, auto& r, auto&) {
         // ASSERT stops the check before r.index is used to index w.players. r.index is the new
         // player, and the veteran's clube becomes -1.
         ASSERT_GT(r.index, 0);
         EXPECT_EQ(c.w.players[c.veteran].clube, -1);
         EXPECT_EQ(c.w.players[r.index].clube, c.human);
         EXPECT_EQ(c.w.players[r.index].nome.utf8(), "Zé Novo");
         EXPECT_EQ(c.w.players[r.index].posicao, 0);
       }},
      {"shirt number",
       [](auto& c) {
         return cmd::ShirtNumber{c.own, 10};
       },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.own].numero, 10); }},
      {"ticket price up",
       [](auto&) {
         return cmd::TicketPrice{kSectorA, 1};
       },
       [](auto& c, auto&, auto& before) {
         // prepare sets sector A to 10 first, so the check expects exactly 11.
         EXPECT_EQ(c.w.clubs[c.human].preco[kSectorA], before.w.clubs[c.human].preco[kSectorA] + 1);
       },
       [](auto& c) { c.w.clubs[c.human].preco[kSectorA] = 10; }},
      {"reference prices", [](auto&) { return cmd::ReferencePrices{}; },
       [](auto& c, auto&, auto&) {
         // prepare moves sector G to 77 first; after the command, every sector must equal
         // ReferenceTicketPrices for the club's divisao.
         const SectorSeats reference = ReferenceTicketPrices(c.w, c.w.clubs[c.human].divisao);
         for (int s = 0; s < kSectorCount; ++s)
           EXPECT_EQ(c.w.clubs[c.human].preco[s], reference[s]);
       },
       [](auto& c) { c.w.clubs[c.human].preco[kSectorG] = 77; }},
      {"stadium works",
       [](auto&) {
         return cmd::StadiumWorks{{{100, 0, 0, 0}}};
       },
       [](auto& c, auto&, auto& before) {
         // Works must be running and some cash spent; the amount is not checked.
         EXPECT_NE(RunningStadiumWorks(c.w, c.human), nullptr);
         EXPECT_LT(c.Cash(), before.Cash());
       }},
      {"take a bank loan", [](auto&) { return cmd::TakeLoan{}; },
       [](auto& c, auto&, auto& before) { EXPECT_EQ(c.Cash(), before.Cash() + kBankLoanStep); }},
      {"repay the bank loan", [](auto&) { return cmd::RepayLoan{}; },
       [](auto& c, auto&, auto& before) {
         // prepare took one step, so repaying one step clears the loan and CanRepayBankLoan turns
         // false.
         EXPECT_EQ(c.Cash(), before.Cash() - kBankLoanStep);
         EXPECT_FALSE(CanRepayBankLoan(c.w, c.human));
       },
       [](auto& c) { TakeBankLoan(c.w, c.human); }},
      {"book a friendly",
       [](auto& c) {
         return cmd::Friendly{c.other, kFriendlyDay, false};
       },
       [](auto& c, auto& r, auto&) {
         // r.index is the new slot in w.friendlies, 0 for the first. With the flag false, the
         // other club is mandante and the human club is visitante.
         ASSERT_EQ(r.index, 0);
         EXPECT_EQ(c.w.friendlies[0].mandante, c.other);
         EXPECT_EQ(c.w.friendlies[0].visitante, c.human);
       }},
      {"store the lineup", [](auto& c) { return cmd::StoreLineup{c.Eleven()}; },
       [](auto& c, auto&, auto&) {
         ASSERT_EQ(c.w.savedLineups.size(), 1u);
         EXPECT_EQ(c.w.savedLineups[0].players[0], c.Eleven().players[0]);
       }},
      {"commit the lineup", [](auto& c) { return cmd::CommitLineup{c.Eleven()}; },
       [](auto& c, auto& r, auto&) {
         EXPECT_TRUE(r.lineup.committed);
         EXPECT_EQ(c.w.clubs[c.human].escalacao, r.lineup.lineup);
         // Committing also sets emcampo on the starters; the first shirt is checked.
         EXPECT_EQ(c.w.players[c.Eleven().players[0]].emcampo, 1);
       }},
      {"the automatic lineup", [](auto&) { return cmd::AutoLineup{}; },
       [](auto& c, auto& r, auto&) {
         // Stops the case if no lineup index came back, before escalacao is compared.
         ASSERT_GE(r.lineup.lineup, 0);
         EXPECT_EQ(c.w.clubs[c.human].escalacao, r.lineup.lineup);
       }},
      {"stop watching a league",
       [](auto&) {
         return cmd::WatchLeague{0, false};
       },
       [](auto& c, auto&, auto&) { EXPECT_FALSE(c.w.countryLeagues[0].watched); },
       [](auto& c) {
         // One league is appended and entry 0 marked watched, so the command has an index 0 to
         // clear.
         c.w.countryLeagues.emplace_back();
         c.w.countryLeagues[0].watched = true;
       }},
      {"role",
       [](auto& c) {
         return cmd::Role{c.own, 1};
       },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.players[c.own].funcaojog, 1); }},
      {"tactics",
       [](auto& c) {
         // The five values go in order to estilo, marcacao, ataque, capitao and batedor, as the
         // check reads them back.
         return cmd::Tactics{{2, 1, 1, c.own, c.veteran}};
       },
       [](auto& c, auto&, auto&) {
         const Club& club = c.w.clubs[c.human];
         EXPECT_EQ(club.estilo, 2);
         EXPECT_EQ(club.marcacao, 1);
         EXPECT_EQ(club.ataque, 1);
         EXPECT_EQ(club.capitao, c.own);
         EXPECT_EQ(club.batedor, c.veteran);
       }},
      {"club colours",
       [](auto&) {
         // The first value goes to corfundo, the second to cortexto.
         return cmd::Colours{0x112233, 0xFFFFFF};
       },
       [](auto& c, auto&, auto&) {
         EXPECT_EQ(c.w.clubs[c.human].corfundo, 0x112233);
         EXPECT_EQ(c.w.clubs[c.human].cortexto, 0xFFFFFF);
       }},
      {"an option",
       [](auto&) {
         // The text value "2" must land in w.gs.opsalvar as the number 2.
         return cmd::Option{"opsalvar", "2"};
       },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.gs.opsalvar, 2); }},
      {"read an e-mail", [](auto& c) { return cmd::ReadEmail{c.suspension}; },
       [](auto& c, auto&, auto&) {
         EXPECT_EQ(c.w.emails[c.suspension].lido, 1);
         // Reading sets lido but must leave the fine question open for AnswerFine.
         EXPECT_EQ(c.w.emails[c.suspension].perguntamulta, 1) << "the question stays open";
       }},
      {"answer the fine question", [](auto& c) { return cmd::AnswerFine{c.suspension}; },
       [](auto& c, auto&, auto&) { EXPECT_EQ(c.w.emails[c.suspension].perguntamulta, 0); }},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(c.name);
    CommandWorld world;
    if (c.prepare) c.prepare(world);
    // A full copy of the world after prepare, taken before Execute changes world.w.
    const CommandWorld before = world;
    const CommandResult result = Execute(world.w, c.command(world));
    // A refused command stops the case before check reads result fields that were never filled.
    ASSERT_TRUE(result.ok) << result.message;
    c.check(world, result, before);
  }
}

// Whether the player comes depends on draws; the command only has to run
// the core's purchase and report it.
TEST(Commands, BorrowingAndOffersRunTheNegotiation) {
  // Both paths take the player only by chance, so the test ties the player's club to
  // result.buy.moved either way instead of fixing the outcome.
  for (const bool borrow : {true, false}) {
    CommandWorld world;
    const int player = borrow ? world.lendable : world.listed;
    const Command command =
        borrow ? Command(cmd::Borrow{player}) : Command(cmd::Offer{player, 5'000'000});
    const CommandResult result = Execute(world.w, command);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_EQ(world.w.players[player].clube == world.human, result.buy.moved);
  }
}

TEST(CommandText, EveryCommandSurvivesItsLine) {
  // club, positions[0] and players[17] are set, so the lineup has non-zero values beyond its first
  // slot.
  SavedLineup shirts{};
  shirts.club = 3;
  shirts.positions[0] = 1;
  shirts.players[17] = 42;
  const Command commands[] = {
      cmd::Buy{7},
      cmd::Offer{7, 12'345'678'901},
      cmd::Borrow{7},
      cmd::ListForSale{8, 1000},
      cmd::RemoveFromSale{8},
      cmd::Auction{8, 500},
      cmd::OfferForLoan{9},
      cmd::WithdrawLoanOffer{9},
      cmd::EndLoan{9},
      cmd::BuyLoaned{9},
      cmd::Contract{10, 2500, ContractLength::kSixMonths},
      cmd::Retire{11, "João da Silva 100%", 4},
      cmd::Retire{11, "", kKeepPosition},
      cmd::ShirtNumber{12, 28},
      cmd::TicketPrice{2, -5},
      cmd::ReferencePrices{},
      cmd::StadiumWorks{{{1, 2, 3, 4}}},
      cmd::TakeLoan{},
      cmd::RepayLoan{},
      cmd::Friendly{5, 200, false},
      cmd::StoreLineup{shirts},
      cmd::CommitLineup{shirts},
      cmd::AutoLineup{},
      cmd::Tactics{{1, 2, 0, -1, 33}},
      cmd::Colours{0, 0xFFFFFF},
      cmd::Resign{},
      cmd::Option{"cor1", "$00FF00"},
      cmd::Role{12, 2},
      cmd::WatchLeague{3, false},
      cmd::AddCoach{"Zé da Silva"},
      cmd::RemoveCoach{7},
      cmd::SwapPlayers{4, 2, 11, 1},
      cmd::MovePlayer{4, 1, 9, 20},
      cmd::Substitute{40, 2, 3, 7},
      cmd::MatchTactics{1, 1, 2, 1, 0},
      cmd::ReadEmail{9},
      cmd::AnswerFine{0},
  };
  // Each line must hold no newline, parse back to the same variant alternative, and print back the
  // same text.
  for (const Command& command : commands) {
    const std::string line = CommandText(command);
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const std::optional<Command> parsed = ParseCommand(line);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->index(), command.index());
    EXPECT_EQ(CommandText(*parsed), line);
  }
  // The name with spaces, accents and a percent sign is checked as a field, since identical text
  // alone would also pass if both directions garbled it the same way.
  const auto retire = ParseCommand(CommandText(cmd::Retire{11, "João da Silva 100%", 4}));
  EXPECT_EQ(std::get<cmd::Retire>(*retire).name, "João da Silva 100%");
}

// Each line is malformed in one way: an unknown verb, fields missing or extra, a non-integer, a
// doubled space, a bad percent escape, or a bad flag.
TEST(CommandText, ALineThatIsNoCommandIsRefused) {
  const char* lines[] = {
      "",
      "comprar 7",
      "buy",
      "buy 7 8",
      "buy x",
      "buy 7.5",
      "buy  7",
      "offer 7",
      "contract 1 2 3",
      "retire 1 a%zz 0",
      "retire 1 a%4 0",
      "friendly 1 2 2",
      "resign now",
      "retire 1  0",
      "sub 1 1 3",
      "swap 1 1 2 3 4",
      "read-email",
  };
  for (const char* line : lines)
    EXPECT_FALSE(ParseCommand(line).has_value()) << line;
}

}  // namespace
}  // namespace tornelio
