/*
 * Moves each club's board (confiancadiretoria) and fans (confiancatorcida) confidence after
 * results. UpdateConfidence derives both sides' outcomes. For clubs whose country has a league,
 * UpdateClub adds a level-difference step, then the league tables by place, format and venue or
 * the state tables by state place, then a low-fans penalty, and finally clamps both values to
 * 0..100. KnockoutConfidence adds fixed per-round amounts from kTieAmounts instead. All place
 * tables are PlaceStep range lists summed by StepFor.
 */
#include "career/confidence.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "world/event_codes.h"

namespace tornelio {
namespace {

constexpr int kMaxConfidence = 100;
constexpr int kFansAlarm = 40;
constexpr int kLowLevelLimit = 21;  // clubs below this `nivel` suffer more from angry fans

// A change applied to table places lo..hi.
struct PlaceStep {
  int lo, hi, delta;
};
using Steps = std::span<const PlaceStep>;

// Every range that contains the place adds its delta, so overlapping ranges stack and a place in
// none gets 0: in kFansWin20 place 1 gets 5 + 3 = 8, place 5 only 5.
int StepFor(Steps steps, int place) {
  int total = 0;
  for (const PlaceStep& s : steps)
    if (place >= s.lo && place <= s.hi) total += s.delta;
  return total;
}

enum Outcome { kWin, kDraw, kLoss };

// The board's league table by outcome and venue, per format (20 and 10 clubs).
struct LeagueBoardCase {
  std::span<const PlaceStep> twenty;
  std::span<const PlaceStep> ten;
};

constexpr PlaceStep kDrawHome20[] = {{1, 1, 2}, {2, 2, 1}, {10, 16, -2}, {17, 20, -5}};
constexpr PlaceStep kDrawAway20[] = {{1, 2, 3}, {3, 6, 1}, {14, 16, -2}, {17, 20, -4}};
constexpr PlaceStep kDraw10[] = {{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}};
constexpr PlaceStep kWin20[] = {{1, 2, 5}, {3, 6, 3}, {7, 10, 1}};
constexpr PlaceStep kWin10[] = {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}, {7, 8, 1}};
constexpr PlaceStep kLossAway20[] = {
    {1, 3, -1}, {4, 8, -2}, {9, 10, -3}, {11, 16, -5}, {17, 20, -7}};
constexpr PlaceStep kLossAway10[] = {{1, 2, -1}, {3, 4, -2}, {5, 8, -5}, {9, 10, -7}};
constexpr PlaceStep kLossHome20[] = {{4, 8, -1}, {9, 10, -2}, {11, 16, -4}, {17, 20, -7}};
constexpr PlaceStep kLossHome10[] = {{3, 4, -1}, {5, 8, -5}, {9, 10, -7}};

LeagueBoardCase BoardCase(Outcome r, bool home) {
  switch (r) {
    case kWin:
      return {kWin20, kWin10};
    case kDraw:
      // Wins use the same tables at either venue; draws differ by venue only in the 20-club
      // format; losses differ in both formats.
      return {home ? Steps(kDrawHome20) : Steps(kDrawAway20), kDraw10};
    case kLoss:
      break;
  }
  return home ? LeagueBoardCase{kLossHome20, kLossHome10}
              : LeagueBoardCase{kLossAway20, kLossAway10};
}

// The fans' league table: the base of the outcome plus the places' extra.
constexpr PlaceStep kFansDraw20[] = {{1, 2, 3}, {5, 10, -1}, {11, 16, -3}, {17, 20, -5}};
constexpr PlaceStep kFansDraw10[] = {{1, 2, 2}, {5, 8, -5}, {9, 10, -7}};
constexpr PlaceStep kFansWin20[] = {{1, 20, 5}, {1, 2, 3}, {3, 4, 1}};
constexpr PlaceStep kFansWin10[] = {{1, 10, 5}, {1, 2, 5}, {3, 4, 3}};
constexpr PlaceStep kFansLoss20[] = {{1, 20, -5}, {13, 17, -3}, {18, 20, -7}};
constexpr PlaceStep kFansLoss10[] = {{1, 10, -5}, {5, 7, -7}, {8, 10, -10}};

constexpr PlaceStep kStateFansDraw[] = {{1, 2, 2}, {5, 6, -2}};
constexpr PlaceStep kStateFansWin[] = {{1, 2, 7}, {3, 4, 5}, {5, 6, 3}};
constexpr PlaceStep kStateFansLoss[] = {{1, 2, -3}, {3, 4, -5}, {5, 6, -7}};

Steps FansLeague(Outcome r, bool tenClubs) {
  switch (r) {
    case kWin:
      return tenClubs ? Steps(kFansWin10) : Steps(kFansWin20);
    case kDraw:
      return tenClubs ? Steps(kFansDraw10) : Steps(kFansDraw20);
    case kLoss:
      break;
  }
  return tenClubs ? Steps(kFansLoss10) : Steps(kFansLoss20);
}

Steps FansState(Outcome r) {
  switch (r) {
    case kWin:
      return kStateFansWin;
    case kDraw:
      return kStateFansDraw;
    case kLoss:
      break;
  }
  return kStateFansLoss;
}

// The board's state-championship change by state place s.
int StateBoard(Outcome r, int s) {
  // A draw gives +3 at places 1-2, 0 at 3-4 and -2 from 5; a win gives 5 at places 1-2 and 2
  // elsewhere; a loss gives -2, or -5 from place 4.
  switch (r) {
    case kDraw:
      return (s < 3 ? 3 : 0) - (s > 4 ? 2 : 0);
    case kWin:
      return s < 3 ? 5 : 2;
    case kLoss:
      break;
  }
  return -2 - (s >= 4 ? 3 : 0);
}

// The board's cash penalty before the league table.
int LeagueCashPenalty(const Club& c, Outcome r) {
  const bool negative = c.dinheiro < 0;
  // A loss costs any club in debt 12, and any club with nivel above 20 two more, so an indebted
  // nivel-22 club loses 14; on a win or draw only a human club in debt pays, 9 or 10.
  if (r == kLoss) return (negative ? -12 : 0) - (c.nivel > 20 ? 2 : 0);
  if (!negative || !c.humano) return 0;
  return r == kWin ? -9 : -10;
}

int LevelStep(Outcome r, int delta) {
  // delta is the club's nivel minus the opponent's. With a higher nivel a draw costs 1 and a loss
  // 2; with a lower one a draw gains 1 and a win 2; equal levels give 0.
  if (delta > 0) return r == kDraw ? -1 : r == kLoss ? -2 : 0;
  if (delta < 0) return r == kDraw ? 1 : r == kWin ? 2 : 0;
  return 0;
}

void UpdateClub(World& w, int code, Club& c, const Club& opponent, Outcome r, bool home) {
  int& board = c.confiancadiretoria;
  int& fans = c.confiancatorcida;
  board += LevelStep(r, c.nivel - opponent.nivel);
  // Every code other than kEvLeague takes the state branch and reads the state place.
  if (code == kEvLeague) {
    const int p = c.compPosition[kEvLeague];
    const bool tenClubs = w.gs.formato == kTenClubFormat;
    const LeagueBoardCase bc = BoardCase(r, home);
    // A home draw at place 1 in the 20-club format, with cash not negative, gives the board 2 and
    // the fans 3.
    board += LeagueCashPenalty(c, r) + StepFor(tenClubs ? bc.ten : bc.twenty, p);
    fans += StepFor(FansLeague(r, tenClubs), p);
  } else {
    const int s = c.compPosition[kEvState];
    if (c.humano && c.dinheiro < 0) board -= 10;
    board += StateBoard(r, s);
    fans += StepFor(FansState(r), s);
  }
  // The alarm sees fans after this match's change but before clamping: 45 fans after a 20-club
  // loss at place 18 (-5 - 7) gives 33, and the board loses 8 or 5.
  if (fans < kFansAlarm) board -= c.nivel < kLowLevelLimit ? 8 : 5;
  // Clamping comes last, so the sums may pass outside 0..100 along the way.
  board = std::clamp(board, 0, kMaxConfidence);
  fans = std::clamp(fans, 0, kMaxConfidence);
}

bool HasLeague(const World& w, const Club& c) {
  // Clubs of countries without a league are never changed by either entry point.
  return FindCountryLeague(w, c.pais) >= 0;
}

// Amounts of a knockout round: winner w, loser l.
struct TieAmounts {
  int code, round, winner, loser;
};
// Looked up by code and round together. Every winner amount is at least 3 and every loser amount
// at least 1.
constexpr TieAmounts kTieAmounts[] = {
    {kEvCup, 1, 3, 7},   {kEvCup, 2, 5, 5},    {kEvCup, 3, 7, 2},
    {kEvCup, 4, 10, 1},  {kEvCup, 5, 12, 1},   {kEvCont1, 4, 5, 7},
    {kEvCont1, 5, 7, 5}, {kEvCont1, 6, 10, 2}, {kEvCont1, 7, 12, 1},
};

}  // namespace

void UpdateConfidence(World& w, int code, int home, int away, int homeGoals, int awayGoals) {
  Club& h = w.clubs[home];
  Club& a = w.clubs[away];
  const Outcome homeResult = homeGoals > awayGoals ? kWin : homeGoals < awayGoals ? kLoss : kDraw;
  // The away outcome mirrors the home one; a draw stays a draw.
  const Outcome awayResult = homeResult == kWin ? kLoss : homeResult == kLoss ? kWin : kDraw;
  if (HasLeague(w, h)) UpdateClub(w, code, h, a, homeResult, true);
  if (HasLeague(w, a)) UpdateClub(w, code, a, h, awayResult, false);
}

void KnockoutConfidence(World& w, int code, int round, int winner, int loser) {
  const auto* t =
      std::find_if(std::begin(kTieAmounts), std::end(kTieAmounts),
                   [&](const TieAmounts& a) { return a.code == code && a.round == round; });
  // Ties without amounts (other competitions and rounds) leave both clubs as
  // they are, rather than taking 3 from a winner's board.
  if (t == std::end(kTieAmounts)) return;
  const int wonBy = t->winner;
  const int lostBy = t->loser;
  Club& win = w.clubs[winner];
  if (HasLeague(w, win)) {
    win.confiancatorcida = std::min(win.confiancatorcida + wonBy, kMaxConfidence);
    // Winners gain the amount minus 3 on the board, never less than 0, so only the cap is needed;
    // a kEvCup round-1 winner's board stays unchanged.
    win.confiancadiretoria = std::min(win.confiancadiretoria + wonBy - 3, kMaxConfidence);
  }
  Club& lose = w.clubs[loser];
  if (HasLeague(w, lose)) {
    // Losers lose 3 more fans than the amount: a kEvCup round-1 loser drops 10 fans and 7 board,
    // floored at 0.
    lose.confiancatorcida = std::max(lose.confiancatorcida - lostBy - 3, 0);
    lose.confiancadiretoria = std::max(lose.confiancadiretoria - lostBy, 0);
  }
}

}  // namespace tornelio
