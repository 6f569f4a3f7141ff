// Whether a player joins the human club: by the two clubs' reputations, by
// their divisions when the club accepted an offer, and for a loan.

#include <algorithm>
#include <array>

#include "market/buying.h"
#include "world/countries.h"

namespace tornelio {
namespace {

// Leagues whose players look down on clubs outside Europe.
constexpr std::array<int, 5> kLeaguesOfAttraction = {3, 65, 97, 104, 154};

enum class Answer { kWilling, kRaise, kRefuse };

// The answer of a player from a club of reputation `seller` to a buyer whose
// (adjusted) reputation lies in low..high; the raise by age under 25, under
// 30 and from 30.
struct ReputationRule {
  int seller;
  int low;
  int high;
  Answer answer;
  std::array<double, 3> raiseByAge;
};

constexpr std::array<ReputationRule, 8> kReputationRules = {{
    {5, -9, 2, Answer::kRefuse, {}},
    {5, 3, 3, Answer::kRaise, {2.0, 2.0, 1.0}},
    {5, 4, 4, Answer::kRaise, {0.9, 0.7, 1.0}},
    {4, -9, 0, Answer::kRefuse, {}},
    {4, 1, 2, Answer::kRaise, {0.5, 0.5, 0.5}},
    {3, -9, -1, Answer::kRefuse, {}},
    {3, 0, 1, Answer::kRaise, {0.2, 0.2, 0.2}},
    {2, -9, -1, Answer::kRaise, {0.2, 0.2, 0.2}},
}};

int AgeBand(int age) {
  return age < 25 ? 0 : age < 30 ? 1 : 2;
}

// The division rule: a raise when the player is obtainable, else a refusal.
struct DivisionRule {
  int formato;
  int seller;
  int buyer;
  int maxLevel;  // obtainable below this level (or when listed)
  double raise;
  int strongFrom;  // strength from which strongRaise applies; 0 = never
  double strongRaise;
  bool neverObtainable;
};

constexpr std::array<DivisionRule, 6> kDivisionRules = {{
    {2, 1, 2, 20, 3.0, 0, 0.0, false},
    {4, 1, 2, 20, 3.0, 51, 4.0, false},
    {4, 1, 3, 20, 3.0, 41, 5.0, false},
    {4, 1, 4, 20, 0.0, 0, 0.0, true},
    {4, 2, 3, 20, 2.0, 0, 0.0, false},
    {4, 2, 4, 18, 3.0, 0, 0.0, false},
}};

// Offer factors in tenths by position and the seller's players there
// (1, 2, 3, 4, more).
constexpr std::array<std::array<int, 5>, 5> kOfferFactorTenths = {{
    {25, 20, 15, 15, 15},
    {22, 20, 20, 12, 12},
    {22, 20, 20, 12, 12},
    {22, 22, 12, 20, 12},
    {22, 20, 13, 13, 13},
}};

void DemandRaise(Negotiation& n, double factor) {
  n.willingAsIs = false;
  n.wantsRaise = true;
  n.raiseFactor = factor;
}

}  // namespace

void WillingnessByReputation(const World& w, int player, int buyer, Negotiation& n) {
  const Player& p = w.players[player];
  const Club& from = w.clubs[p.clube];
  const Club& to = w.clubs[buyer];
  n.refuses = false;
  n.willingAsIs = true;
  n.wantsRaise = false;
  n.raiseFactor = 1.0;

  const int b = from.reputacao;
  int c = to.reputacao;
  const bool attraction = std::find(kLeaguesOfAttraction.begin(), kLeaguesOfAttraction.end(),
                                    from.pais) != kLeaguesOfAttraction.end();
  if (attraction && ContinentOf(to.pais) != kEurope) --c;
  if (b <= c) return;
  for (const ReputationRule& rule : kReputationRules) {
    if (rule.seller != b || c < rule.low || c > rule.high) continue;
    if (rule.answer == Answer::kRefuse) {
      n.refuses = true;
      n.willingAsIs = false;
    } else {
      DemandRaise(n, rule.raiseByAge[AgeBand(p.idade)]);
    }
    return;
  }
}

void EvaluateOffer(const World& w, int player, int seller, std::int64_t offer, Negotiation& n) {
  const Player& p = w.players[player];
  const Club& from = w.clubs[seller];
  const std::int64_t value = MoneyToUnits(p.passe);
  const int position = std::clamp<int>(p.posicao, 0, 4);
  const int count = from.porposicao[position];
  const int column = count >= 1 && count <= 4 ? count - 1 : 4;

  n.clubAccepts = p.avenda != 0 && offer >= value;
  if (offer * 10 >= kOfferFactorTenths[position][column] * value) {
    n.clubAccepts = true;
    if (count == 1) {
      n.needsReplacement = true;
      n.replacementPosition = position;
    }
  }
  if (!n.clubAccepts) return;

  const int buyerDivision = w.clubs[w.gs.humanClub].divisao;
  for (const DivisionRule& rule : kDivisionRules) {
    if (rule.formato != w.gs.formato || rule.seller != from.divisao || rule.buyer != buyerDivision)
      continue;
    n.clubAccepts = false;
    n.message = p.nome.utf8() + " não demonstrou interesse em jogar no seu modesto time.";
    const bool obtainable = !rule.neverObtainable && (from.nivel < rule.maxLevel || p.avenda != 0);
    if (!obtainable) {
      n.refuses = true;
      return;
    }
    const bool strong = rule.strongFrom > 0 && p.forca >= rule.strongFrom;
    DemandRaise(n, strong ? rule.strongRaise : rule.raise);
    return;
  }
}

bool LoanWillingness(const World& w, int player, int buyer) {
  const Club& from = w.clubs[w.players[player].clube];
  const int b = from.divisao;
  const int c = w.clubs[buyer].divisao;
  const int level = from.nivel;
  if (w.gs.formato == kTwentyClubFormat) return !(b == 1 && c > 1 && level >= 21);
  if (b >= c) return true;
  if (b == 1) return (c == 2 && level < 20) || (c == 3 && level < 21);
  if (b == 2) return (c == 3 && level < 21) || (c == 4 && level < 19);
  return true;
}

}  // namespace tornelio
