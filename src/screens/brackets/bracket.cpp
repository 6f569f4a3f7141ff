/*
 * Builds the boxes of a two-legged knockout bracket from the fixture list. For each round of the
 * shape it finds the round's first fixture, takes the fixtures that follow in consecutive pairs as
 * the two legs of each tie, and files the clubs and score text into the tie's box. The final's
 * pair also yields the champion. When the first round has no fixtures, the second round's clubs
 * are spread one per box over the first round's boxes.
 */
#include "screens/brackets/bracket.h"

#include "competitions/fixtures.h"
#include "competitions/national_cup.h"

namespace tornelio::screens {
namespace {

BracketClub ClubOf(const World& w, int club) {
  // Out-of-range indices, including -1 for an undecided side, give an empty club whose index is
  // -1.
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return {};
  return {club, w.clubs[club].nome.utf8()};
}

// The club through a tie whose second leg is played; -1 otherwise.
int TieWinnerOf(const Fixture& leg1, const Fixture& leg2) {
  if (!leg1.played || !leg2.played) return -1;
  // A side of 1 means leg 1's home club, 2 its away club, and 0 undecided. When the legs leave it
  // at 0, the penalty counts stored on leg 1 break the tie.
  int side =
      competitions::DecideTie(leg1.homeGoals, leg1.awayGoals, leg2.homeGoals, leg2.awayGoals);
  if (side == 0 && leg1.homePenalties != leg1.awayPenalties)
    side = leg1.homePenalties > leg1.awayPenalties ? 1 : 2;
  if (side == 0) return -1;
  return side == 1 ? leg1.homeClub : leg1.awayClub;
}

BracketChampion ChampionOf(const World& w, int club) {
  if (club < 0) return {};
  const Club& c = w.clubs[club];
  return {club, c.nome.utf8(), FromStoredColour(c.corfundo), FromStoredColour(c.cortexto)};
}

// The leg-1 fixture of tie `tie` (1-based) of a round starting at `first`;
// -1 when the bracket is cut short.
int Leg1Of(const World& w, int first, int tie) {
  // Ties sit as consecutive leg pairs, so tie 3 of a round starting at fixture 40 uses fixtures 44
  // and 45. Both legs must exist, and a round that was not found (first is -1) gives -1.
  const int leg1 = first + 2 * (tie - 1);
  return first >= 0 && leg1 + 1 < static_cast<int>(w.fixtures.size()) ? leg1 : -1;
}

}  // namespace

const BracketShape& CupShape() {
  static const BracketShape shape{1, {1, 17, 25, 29, 31}};
  return shape;
}

const BracketShape& ContinentalShape() {
  static const BracketShape shape{4, {1, 9, 13, 15}};
  return shape;
}

Bracket BuildBracket(const World& w, int competition, int key, const BracketShape& shape) {
  Bracket bracket;
  bracket.boxes.resize(shape.BoxCount());
  // The cup shape starts at round 1 and has 5 rounds, so its final is round 5; the continental
  // shape runs from round 4 to round 7.
  const int finalRound = shape.firstRound + shape.Rounds() - 1;
  for (int round = shape.firstRound; round <= finalRound; ++round) {
    const int first = FindFixture(w, key, competition, round);
    for (int tie = 1; tie <= shape.TiesIn(round); ++tie) {
      const int leg1 = Leg1Of(w, first, tie);
      if (leg1 < 0) continue;
      const Fixture& f = w.fixtures[leg1];
      const Fixture& g = w.fixtures[leg1 + 1];
      bracket.boxes[shape.BoxOf(round, tie) - 1] = {ClubOf(w, f.homeClub), ClubOf(w, f.awayClub),
                                                    competitions::TieScoreText(f, g)};
      // The champion stays empty while TieWinnerOf gives -1.
      if (round == finalRound) bracket.champion = ChampionOf(w, TieWinnerOf(f, g));
    }
  }
  // Without a first round, its boxes show the entrants of the second.
  if (FindFixture(w, key, competition, shape.firstRound) >= 0) return bracket;
  // Second-round tie t puts its home and away clubs singly into boxes 2t-1 and 2t. For example,
  // cup tie 3 of round 2 sits in box 19, and its clubs go to boxes 5 and 6.
  for (int tie = 1; tie <= shape.TiesIn(shape.firstRound + 1); ++tie) {
    const BracketBox& box = bracket.boxes[shape.BoxOf(shape.firstRound + 1, tie) - 1];
    bracket.boxes[2 * tie - 2].first = box.first;
    bracket.boxes[2 * tie - 1].first = box.second;
  }
  return bracket;
}

}  // namespace tornelio::screens
