/*
 * Builds a club squad: it picks a count per position, creates players in position order with names
 * unique in the squad, then marks stars and the eleven starters, sets the starting full-backs'
 * sides and sorts starters to the front of each position. kMinCounts guarantees either formation
 * in kFormations can be filled. Every draw comes from the caller's generator, so the order of
 * steps fixes which squad a seed gives.
 */
#include "squad.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <stdexcept>

#include "country_traits.h"
#include "world/player_tables.h"

namespace tornelio::gendb {
namespace {

constexpr int kMinSquad = 22;
constexpr int kMaxSquad = 25;

// Possible counts per position (G, L, Z, M, A), drawn uniformly; about
// 3, 4, 5, 7 and 5.
constexpr std::array<std::array<int, 4>, kPositionCount> kCountChoices = {{
    {3, 3, 3, 2},
    {3, 4, 4, 5},
    {4, 5, 5, 6},
    {6, 7, 7, 8},
    {4, 5, 5, 6},
}};
// Fewest per position, so every formation below can be fielded.
constexpr std::array<int, kPositionCount> kMinCounts = {2, 3, 4, 6, 4};

// Starters per position of a 4-4-2 and a 4-3-3.
constexpr std::array<std::array<int, kPositionCount>, 2> kFormations = {{
    {1, 2, 2, 4, 2},
    {1, 2, 2, 3, 3},
}};

// Characteristics that suit each position, the most typical first.
constexpr int kKeeper[] = {2, 0, 3, 1};
constexpr int kFullBack[] = {6, 13, 10, 12, 11, 7, 8};
constexpr int kCentreBack[] = {10, 7, 5, 12, 11, 13};
constexpr int kMidfielder[] = {4, 11, 7, 10, 8, 12, 9, 6};
constexpr int kForward[] = {9, 8, 13, 5, 4, 12};
constexpr std::array<std::span<const int>, kPositionCount> kCharacteristics = {
    kKeeper, kFullBack, kCentreBack, kMidfielder, kForward};

std::array<int, kPositionCount> PositionCounts(Rng& rng) {
  std::array<int, kPositionCount> counts{};
  for (int p = 0; p < kPositionCount; ++p)
    counts[p] = kCountChoices[p][rng.Random(4)];
  auto total = [&] { return std::accumulate(counts.begin(), counts.end(), 0); };
  // Drawn counts never fall below kMinCounts, whose sum is 19, so trimming never cuts a minimum.
  // Ties go to the earlier position: {3, 5, 6, 8, 6}, total 28, loses one from the second, third
  // and fourth positions, ending at {3, 4, 5, 7, 6}.
  while (total() > kMaxSquad) {
    // Trim where the squad has most to spare.
    int widest = 0;
    for (int p = 1; p < kPositionCount; ++p) {
      if (counts[p] - kMinCounts[p] > counts[widest] - kMinCounts[widest]) widest = p;
    }
    --counts[widest];
  }
  // Short squads gain players alternately in midfield and attack, midfield first: the smallest
  // draw {2, 3, 4, 6, 4} becomes {2, 3, 4, 8, 5}.
  for (int p = kMeioCampo; total() < kMinSquad; p = p == kMeioCampo ? kAtacante : kMeioCampo)
    ++counts[p];
  return counts;
}

int DrawAge(int position, Rng& rng) {
  // Adding three draws makes middle ages more common than the extremes; keepers get an extra draw
  // that can make them older.
  const int age = 17 + rng.Random(7) + rng.Random(7) + rng.Random(7) +
                  (position == kGoleiro ? rng.Random(3) : 0);
  return std::min(age, 37);
}

// Typical characteristics come up more often: the lower of two draws.
int DrawCharacteristic(int position, Rng& rng) {
  const auto choices = kCharacteristics[position];
  const int n = static_cast<int>(choices.size());
  // With four choices and uniform draws, the first comes up 7 times in 16 and the last once in 16.
  return choices[std::min(rng.Random(n), rng.Random(n))];
}

// Most players have two different characteristics; some have only one.
int DrawSecondCharacteristic(int position, int first, Rng& rng) {
  constexpr int kSinglePercent = 15;
  if (rng.Random(100) < kSinglePercent) return first;
  const auto choices = kCharacteristics[position];
  for (;;) {
    const int second = choices[rng.Random(static_cast<int>(choices.size()))];
    // Every position list holds distinct values, so a different one is always there to be drawn.
    if (second != first) return second;
  }
}

int DrawNationality(int country, Rng& rng) {
  // The rest are picked from the country's foreign market in proportion to weight: with weights 3
  // and 1, tickets 0 to 2 give the first code and 3 the second.
  if (rng.Random(100) >= ForeignSharePercent(country)) return country;
  const auto market = ForeignMarket(country);
  int total = 0;
  for (const auto& entry : market)
    total += entry.weight;
  int ticket = rng.Random(total);
  for (const auto& entry : market) {
    if (ticket < entry.weight) return entry.code;
    ticket -= entry.weight;
  }
  return country;
}

int StarCount(int level, Rng& rng) {
  if (level >= 22) return 2 + rng.Random(2);
  if (level >= 18) return 1 + rng.Random(2);
  if (level >= 13) return rng.Random(2);
  return rng.Random(4) == 0 ? 1 : 0;
}

void MarkStars(std::vector<GenPlayer>& squad, int level, Rng& rng) {
  // The cap of 100 tries ends the loop when too few players aged 21 to 32 are left, so a squad may
  // get fewer stars than drawn.
  for (int stars = StarCount(level, rng), tries = 0; stars > 0 && tries < 100; ++tries) {
    GenPlayer& player = squad[rng.Random(static_cast<int>(squad.size()))];
    if (player.star || player.age < 21 || player.age > 32) continue;
    player.star = true;
    --stars;
  }
}

// Stars first, then players in their prime, the rest in random order.
void MarkStarters(std::vector<GenPlayer>& squad, Rng& rng) {
  std::vector<int> keys(squad.size());
  for (std::size_t i = 0; i < squad.size(); ++i) {
    const bool prime = squad[i].age >= 22 && squad[i].age <= 31;
    // Three bands, 0 to 99 for stars, 100 to 199 for ages 22 to 31 and 200 to 299 for the rest;
    // the random part orders players within a band.
    keys[i] = (squad[i].star ? 0 : prime ? 100 : 200) + rng.Random(100);
  }
  std::vector<int> order(squad.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&](int i) { return keys[i]; });

  auto wanted = kFormations[rng.Random(2)];
  // Each player starts while his position still has a slot, so the best-ranked fill the
  // formation's eleven places.
  for (int i : order) {
    int& left = wanted[squad[i].position];
    if (left > 0) {
      squad[i].starter = true;
      --left;
    }
  }
}

// A back four needs a full-back on each side: the first starting full-back
// plays on the right, the second on the left.
void SetFullBackSides(std::vector<GenPlayer>& squad) {
  int side = 0;
  for (GenPlayer& player : squad) {
    // Runs after MarkStarters; reserve full-backs keep the side drawn in NewPlayer.
    if (player.position == kLateral && player.starter) player.side = side++;
  }
}

GenPlayer NewPlayer(int country, int position, const std::vector<GenPlayer>& squad,
                    NameMaker& names, Rng& rng) {
  GenPlayer player;
  player.position = position;
  player.nationality = DrawNationality(country, rng);
  player.name = UniquePlayerName(player.nationality, squad, names);
  player.age = DrawAge(position, rng);
  player.characteristic1 = DrawCharacteristic(position, rng);
  player.characteristic2 = DrawSecondCharacteristic(position, player.characteristic1, rng);
  player.side = rng.Random(100) < 22 ? 1 : 0;
  return player;
}

}  // namespace

std::string UniquePlayerName(int nationality, const std::vector<GenPlayer>& squad,
                             NameMaker& names) {
  constexpr int kAttempts = 1000;
  // Gives up after 1000 clashing names rather than looping forever.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::string name = names.Person(nationality, kPlayerNameLength);
    if (std::ranges::none_of(squad, [&](const GenPlayer& p) { return p.name == name; }))
      return name;
  }
  throw std::runtime_error("nomes de jogadores esgotados para o país " +
                           std::to_string(nationality));
}

std::vector<GenPlayer> BuildSquad(int country, int level, NameMaker& names, Rng& rng) {
  std::vector<GenPlayer> squad;
  const auto counts = PositionCounts(rng);
  for (int position = 0; position < kPositionCount; ++position) {
    for (int i = 0; i < counts[position]; ++i) {
      // Passing the squad built so far lets UniquePlayerName avoid names already taken.
      squad.push_back(NewPlayer(country, position, squad, names, rng));
    }
  }
  // Stars come before starters because the starter ranking favours stars, and sides need the
  // starters known.
  MarkStars(squad, level, rng);
  MarkStarters(squad, rng);
  SetFullBackSides(squad);
  // Within a position the starters come first, as a coach lists them.
  std::ranges::stable_sort(squad, [](const GenPlayer& a, const GenPlayer& b) {
    // true sorts before false, and the stable sort keeps creation order inside each group.
    return a.position != b.position ? a.position < b.position : a.starter > b.starter;
  });
  return squad;
}

}  // namespace tornelio::gendb
