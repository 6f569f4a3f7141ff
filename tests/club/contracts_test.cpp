/*
 * Tests the contract rules: wage demands by length and league position, and proposals checked
 * against a limit and the coach's answer. They also cover what making a contract changes, the wage
 * arrow steps, the raise that pleases a player, and the periodic check with its warnings and
 * e-mails. The hint and end texts, the energy cost of an expired contract and the automatic
 * coach's choice complete the set. Worlds have two clubs of nivel 10, and players come from
 * test::AddPlayer at strength 50.
 */
#include "club/contracts.h"

#include <gtest/gtest.h>

#include <vector>

#include "club/contract_news.h"
#include "club_world.h"
#include "market/player_value.h"
#include "world/event_codes.h"

namespace tornelio {
namespace {

using Kind = ContractOutcome::Kind;

constexpr int kClub = 0;
constexpr int kOtherClub = 1;
constexpr std::int64_t kFormulaWage = 30'000;  // strength 50 x 600 in division 1

class ContractTest : public testing::Test {
 protected:
  void SetUp() override {
    for (Club& club : w.clubs)
      club.nivel = 10;
  }

  // compPosition is indexed by event code; only the league entry is set.
  void SetLeaguePosition(int position) { w.clubs[kClub].compPosition[kEvLeague] = position; }

  World w = test::MakeClubWorld(2);
};

struct DemandCase {
  int position;
  ContractLength length;
  std::int64_t demand;
};

void PrintTo(const DemandCase& c, std::ostream* out) {
  *out << "league position " << c.position << ", length " << static_cast<int>(c.length);
}

class DemandTest : public ContractTest, public testing::WithParamInterface<DemandCase> {};

TEST_P(DemandTest, FollowsTheLengthAndTheLeaguePosition) {
  const int player = test::AddPlayer(w, kClub, 1'000);
  // The player's own wage of 1 000 is far below the formula's 30 000, so these cases exercise the
  // demand built on the formula.
  ASSERT_EQ(PlayerWage(w, w.players[player]), kFormulaWage);
  SetLeaguePosition(GetParam().position);
  EXPECT_EQ(ContractDemand(w, player, GetParam().length), GetParam().demand);
}

// From 30 000, the cases at positions 0, 3 and 6 ask 1.1, 1.2 and 1.3 times for six months, one
// year and two years (33 000, 36 000, 39 000). Positions 7 and 8 ask 0.9, 0.95 and 1.1 times (27
// 000, 28 500, 33 000).
INSTANTIATE_TEST_SUITE_P(Positions, DemandTest,
                         testing::Values(DemandCase{3, ContractLength::kSixMonths, 33'000},
                                         DemandCase{3, ContractLength::kOneYear, 36'000},
                                         DemandCase{3, ContractLength::kTwoYears, 39'000},
                                         DemandCase{6, ContractLength::kSixMonths, 33'000},
                                         DemandCase{0, ContractLength::kTwoYears, 39'000},
                                         DemandCase{7, ContractLength::kSixMonths, 27'000},
                                         DemandCase{8, ContractLength::kSixMonths, 27'000},
                                         DemandCase{8, ContractLength::kOneYear, 28'500},
                                         DemandCase{8, ContractLength::kTwoYears, 33'000}));

// At position 8 the six-month formula gives 27 000. With 60 days left, the demand is the 40 000
// wage plus 10 % of that formula, 42 700. With 30 days left it falls back to the 27 000 formula.
TEST_F(ContractTest, AWellPaidPlayerWithTimeLeftAsksForARaiseOnHisWage) {
  SetLeaguePosition(8);
  const int longContract = test::AddPlayer(w, kClub, 40'000, 60);
  const int shortContract = test::AddPlayer(w, kClub, 40'000, 30);
  EXPECT_EQ(ContractDemand(w, longContract, ContractLength::kSixMonths), 42'700);
  EXPECT_EQ(ContractDemand(w, shortContract, ContractLength::kSixMonths), 27'000);
}

// Answers the refusal dialog as told and remembers the demands it saw.
class ScriptedDecisions : public ClubDecisions {
 public:
  explicit ScriptedDecisions(bool accept) : accept_(accept) {}
  // Each demand the dialog is shown is recorded, so a test can also prove it was never shown.
  bool AcceptContractDemand(const World&, int, std::int64_t demand) override {
    demands.push_back(demand);
    return accept_;
  }
  std::vector<std::int64_t> demands;

 private:
  bool accept_;
};

class ProposeTest : public ContractTest {
 protected:
  void SetUp() override {
    ContractTest::SetUp();
    SetLeaguePosition(8);
    // Demand 100 000 for six months: 97 300 + 10 % of the formula's 27 000.
    expensive = test::AddPlayer(w, kClub, 97'300);
    // Demand 10 000: strength 10 gives 5 400, raised on the wage of 9 460.
    cheap = test::AddPlayer(w, kClub, 9'460);
    // Set after AddPlayer, which gives every player strength 50.
    w.players[cheap].forca = 10;
  }

  ContractOutcome Propose(int player, std::int64_t offer, ScriptedDecisions& decisions) {
    return ProposeContract(w, player, offer, ContractLength::kSixMonths, decisions);
  }

  int expensive = 0;
  int cheap = 0;
};

// 600 000 is both above five times the 100 000 demand and above 100 000. It is refused with 500
// 000 named as the limit, and neither the wage nor the contract end changes. Exactly 500 000 is
// made, and no offer here asks the dialog.
TEST_F(ProposeTest, RefusesAnOfferAboveFiveTimesTheDemandAndAbove100000) {
  ScriptedDecisions decisions(true);
  const Date end = w.players[expensive].fimcontrato;
  const ContractOutcome outcome = Propose(expensive, 600'000, decisions);
  EXPECT_EQ(outcome.kind, Kind::kOverLimit);
  EXPECT_EQ(outcome.message, "Salário maior que o limite para este jogador que é $500 000");
  EXPECT_EQ(MoneyToUnits(w.players[expensive].salario), 97'300);
  EXPECT_EQ(w.players[expensive].fimcontrato, end);
  EXPECT_EQ(Propose(expensive, 500'000, decisions).kind, Kind::kMade);
  EXPECT_TRUE(decisions.demands.empty());
}

TEST_F(ProposeTest, TheLimitAppliesOnlyAbove100000) {
  ScriptedDecisions decisions(true);
  EXPECT_EQ(ContractDemand(w, cheap, ContractLength::kSixMonths), 10'000);
  // 90 000 is nine times the 10 000 demand but not above 100 000, so no limit applies and the wage
  // becomes the offer.
  const ContractOutcome outcome = Propose(cheap, 90'000, decisions);
  EXPECT_EQ(outcome.kind, Kind::kMade);
  EXPECT_EQ(MoneyToUnits(w.players[cheap].salario), 90'000);
}

// 99 999 is one below the demand, so the dialog is asked with 100 000. A refusal reports that wage
// but keeps the old one; an acceptance sets the wage to the demand, not to the offer.
TEST_F(ProposeTest, ALowOfferIsMadeAtTheDemandOnlyWhenTheCoachAccepts) {
  ScriptedDecisions refuse(false);
  ContractOutcome outcome = Propose(expensive, 99'999, refuse);
  EXPECT_EQ(outcome.kind, Kind::kRefused);
  EXPECT_EQ(outcome.wage, 100'000);
  EXPECT_EQ(refuse.demands, std::vector<std::int64_t>{100'000});
  EXPECT_EQ(MoneyToUnits(w.players[expensive].salario), 97'300);

  ScriptedDecisions accept(true);
  outcome = Propose(expensive, 99'999, accept);
  EXPECT_EQ(outcome.kind, Kind::kMade);
  EXPECT_EQ(MoneyToUnits(w.players[expensive].salario), 100'000);
  // The wage bill covers all of the club's players: the new 100 000 plus the cheap player's 9 460.
  EXPECT_EQ(w.clubAccounts[kClub].wagebill, 100'000 + 9'460);
}

TEST_F(ContractTest, MakingAContractTakesThePlayerOffTheListAndSetsItsEnd) {
  const int player = test::AddPlayer(w, kClub, 10'000, -3);
  const int teammate = test::AddPlayer(w, kClub, 2'000);
  Player& p = w.players[player];
  p.avenda = 1;
  p.preco = UnitsToMoney(5);
  p.passe = UnitsToMoney(7);
  p.avisocontrato = 2;
  w.marketList = {{player, kClub, 1}, {teammate, kClub, 1}};
  // The player starts expired, listed for sale and warned. A two-year contract from Sunday
  // 09/01/2011 ends on 09/01/2013, takes only this player off the list and resets preco to passe.
  // It also clears the warning and makes the wage bill 12 000 + 2 000.
  MakeContract(w, player, 12'000, ContractLength::kTwoYears);
  EXPECT_EQ(p.avenda, 0);
  EXPECT_EQ(p.preco, p.passe);
  ASSERT_EQ(w.marketList.size(), 1u);
  EXPECT_EQ(w.marketList[0].player, teammate);
  EXPECT_EQ(FormatDate(p.fimcontrato), "09/01/2013");
  EXPECT_EQ(p.avisocontrato, 0);
  EXPECT_EQ(w.clubAccounts[kClub].wagebill, 14'000);
}

// Each step moves 500: 1 000 + 2×500 = 2 000, 300 − 500 clamps to 0, and 9 999 800 + 500 clamps to
// 9 999 999.
TEST(OfferedWage, ArrowsMoveBy500Within0And9999999) {
  EXPECT_EQ(StepOfferedWage(1'000, 2), 2'000);
  EXPECT_EQ(StepOfferedWage(300, -1), 0);
  EXPECT_EQ(StepOfferedWage(9'999'800, 1), 9'999'999);
}

struct RaiseCase {
  std::int64_t wage;
  int moraleBefore;
  int moraleAfter;
  bool thanks;
};

void PrintTo(const RaiseCase& c, std::ostream* out) {
  *out << "wage " << c.wage << ", morale " << c.moraleBefore;
}

class RaiseTest : public ContractTest, public testing::WithParamInterface<RaiseCase> {};

TEST_P(RaiseTest, ARaiseAboveThirtyPercentPleasesThePlayer) {
  const int player = test::AddPlayer(w, kClub, 10'000);
  w.players[player].moral = GetParam().moraleBefore;
  MakeContract(w, player, GetParam().wage, ContractLength::kSixMonths);
  EXPECT_EQ(w.players[player].moral, GetParam().moraleAfter);
  ASSERT_EQ(w.emails.size(), GetParam().thanks ? 1u : 0u);
  if (!GetParam().thanks) return;
  const Email& email = w.emails[0];
  EXPECT_EQ(email.clube, kClub);
  EXPECT_EQ(email.remetente, 3);
  EXPECT_EQ(email.assunto, 10);
  EXPECT_EQ(email.texto, 67);
  EXPECT_EQ(email.jogador, player);
}

// The old wage is 10 000, so 30 % above it is 13 000, and exactly that changes nothing. One more
// raises morale from 2 to 3 and sends the thanks e-mail. At morale 3 the e-mail still comes, but
// morale stays 3. A cut to 5 000 does neither.
INSTANTIATE_TEST_SUITE_P(Raises, RaiseTest,
                         testing::Values(RaiseCase{13'000, 2, 2, false},
                                         RaiseCase{13'001, 2, 3, true},
                                         RaiseCase{20'000, 3, 3, true},
                                         RaiseCase{5'000, 1, 1, false}));

// renew and emails set the opcontrato and opemails options. warningBefore and warningAfter are
// avisocontrato around CheckContracts, and subject is the expected e-mail's assunto.
struct CheckCase {
  const char* name;
  bool renew;
  int emails;
  double daysLeft;
  int warningBefore;
  int warningAfter;
  int subject;  // 0 = no e-mail
};

void PrintTo(const CheckCase& c, std::ostream* out) {
  *out << c.name;
}

class CheckTest : public ContractTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, RenewsAndWarnsAsTheOptionsSay) {
  const CheckCase& c = GetParam();
  w.gs.opcontrato = c.renew;
  w.gs.opemails = c.emails;
  const int player = test::AddPlayer(w, kClub, 10'000, c.daysLeft);
  w.players[player].avisocontrato = c.warningBefore;
  CheckContracts(w, kClub);
  EXPECT_EQ(w.players[player].avisocontrato, c.warningAfter);
  // No case changes the wage, renewal included.
  EXPECT_EQ(MoneyToUnits(w.players[player].salario), 10'000);
  if (c.subject == 0) {
    EXPECT_TRUE(w.emails.empty());
    return;
  }
  ASSERT_EQ(w.emails.size(), 1u);
  EXPECT_EQ(w.emails[0].assunto, c.subject);
  EXPECT_EQ(w.emails[0].texto, c.subject == 17 ? 71 : 72);
  EXPECT_EQ(w.emails[0].remetente, 1);
  EXPECT_EQ(w.emails[0].jogador, player);
}

// avisocontrato 1 marks the three-week warning (at 20 days left or fewer, subject 17) and 2 marks
// the expiry (subject 18); renewal resets it to 0 without an e-mail. opemails 0 sends both, 1 only
// the expiry, 2 only the three-week warning (once, even on an expired contract) and 3 neither. A
// skipped warning does not advance avisocontrato: with opemails 1 and 10 days left it stays 0.
INSTANTIATE_TEST_SUITE_P(Options, CheckTest,
                         testing::Values(CheckCase{"RenewedBeforeAnyWarning", true, 0, -1, 2, 0, 0},
                                         CheckCase{"ThreeWeeks", false, 0, 20, 0, 1, 17},
                                         CheckCase{"EndingToday", false, 0, 0, 0, 1, 17},
                                         CheckCase{"MoreThanThreeWeeks", false, 0, 21, 0, 0, 0},
                                         CheckCase{"ExpiredAfterWarning", false, 0, -1, 1, 2, 18},
                                         CheckCase{"ExpiredWithoutWarning", false, 0, -1, 0, 2, 18},
                                         CheckCase{"AllSent", false, 0, -1, 2, 2, 0},
                                         CheckCase{"OnlyExpiryNoThreeWeeks", false, 1, 10, 0, 0, 0},
                                         CheckCase{"OnlyExpiry", false, 1, -1, 0, 2, 18},
                                         CheckCase{"OnlyThreeWeeksExpired", false, 2, -1, 0, 1, 17},
                                         CheckCase{"OnlyThreeWeeksOnce", false, 2, -1, 1, 1, 0},
                                         CheckCase{"OnlyThreeWeeks", false, 2, 10, 0, 1, 17},
                                         CheckCase{"NoWarnings", false, 3, -1, 0, 0, 0}));

// Renewal sets the end to today + 84 days (12 weeks) for kClub's expired player and leaves the
// other club's player untouched.
TEST_F(ContractTest, CheckRenewsTwelveWeeksOnlyForTheClubsPlayers) {
  w.gs.opcontrato = 1;
  w.gs.opemails = 3;
  const int own = test::AddPlayer(w, kClub, 10'000, -5);
  const int other = test::AddPlayer(w, kOtherClub, 10'000, -5);
  CheckContracts(w, kClub);
  EXPECT_EQ(w.players[own].fimcontrato, test::ASunday() + 84);
  EXPECT_EQ(w.players[other].fimcontrato, test::ASunday() - 5);
}

struct HintCase {
  double daysLeft;
  const char* hint;
};

void PrintTo(const HintCase& c, std::ostream* out) {
  *out << c.daysLeft << " days left";
}

class HintTest : public ContractTest, public testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsHowSoonTheContractEnds) {
  const int player = test::AddPlayer(w, kClub, 1'000, GetParam().daysLeft);
  EXPECT_EQ(ContractHint(w, w.players[player]), GetParam().hint);
}

// 0 to 7 days left count as one week, 8 to 20 as under three weeks and 21 or more give no hint; a
// negative count means expired.
INSTANTIATE_TEST_SUITE_P(Days, HintTest,
                         testing::Values(HintCase{-1, "Contrato expirado"},
                                         HintCase{0, "Contrato expira em 1 semana"},
                                         HintCase{7, "Contrato expira em 1 semana"},
                                         HintCase{8, "Contrato expira em menos de 3 semanas"},
                                         HintCase{20, "Contrato expira em menos de 3 semanas"},
                                         HintCase{21, ""}));

TEST_F(ContractTest, EndTextShowsTheDateOrExpired) {
  const int running = test::AddPlayer(w, kClub, 1'000, 1);
  const int ended = test::AddPlayer(w, kClub, 1'000, -1);
  // One day after Sunday 09/01/2011.
  EXPECT_EQ(ContractEndText(w, w.players[running]), "Contrato termina em: 10/01/2011");
  EXPECT_EQ(ContractEndText(w, w.players[ended]), "Contrato termina em: expirado");
  EXPECT_EQ(ContractLengthLabel(ContractLength::kOneYear), "1 ano");
}

struct FatigueCase {
  double daysLeft;
  int energyBefore;
  int energyAfter;
};

void PrintTo(const FatigueCase& c, std::ostream* out) {
  *out << c.daysLeft << " days left, energy " << c.energyBefore;
}

class FatigueTest : public ContractTest, public testing::WithParamInterface<FatigueCase> {};

TEST_P(FatigueTest, AnEndedContractCostsTenEnergy) {
  const int player = test::AddPlayer(w, kClub, 1'000, GetParam().daysLeft);
  w.players[player].energia = GetParam().energyBefore;
  ApplyExpiredContractFatigue(w, w.players[player]);
  EXPECT_EQ(w.players[player].energia, GetParam().energyAfter);
}

// An expired contract (-1 days) takes energy 50 to 40, 10 to 0 and 8 to 5; a contract ending today
// (0 days) costs nothing.
INSTANTIATE_TEST_SUITE_P(Energies, FatigueTest,
                         testing::Values(FatigueCase{-1, 50, 40}, FatigueCase{-1, 10, 0},
                                         FatigueCase{-1, 8, 5}, FatigueCase{0, 50, 50}));

TEST_F(ContractTest, TheAutomaticCoachPaysDemandsItsCashCoversForTwoYears) {
  const int player = test::AddPlayer(w, kClub, 1'000);
  AutoClubDecisions decisions;
  // 104 weekly wages of 10 000 is two years of cash: a demand of 10 000 is accepted, and 10 001 is
  // not.
  test::SetCash(w, kClub, 104 * 10'000);
  EXPECT_TRUE(decisions.AcceptContractDemand(w, player, 10'000));
  EXPECT_FALSE(decisions.AcceptContractDemand(w, player, 10'001));
}

}  // namespace
}  // namespace tornelio
