/*
 * Runs a national-team tournament from its group days to its final. Single-game knockout ties live
 * in w.ntKnockoutTies, addressed by 1-based rows. The stage tables say which rows each stage uses,
 * how group places and best thirds fill the first stage, and how winners (or semi-final losers)
 * feed the next. CloseNtGroupDay fills the first stage once the stored ntStage reaches
 * kGroupRounds. PlayNtKnockoutStage is then called once per stage after its games, until the final
 * closes the tournament; the same tables give the bracket's placeholder texts.
 */
#include "competitions/nt_stages.h"

#include <algorithm>
#include <array>
#include <span>

#include "chronicle/history.h"
#include "competitions/fixtures.h"
#include "competitions/nt_texts.h"
#include "competitions/nt_tournament.h"
#include "competitions/tables.h"
#include "engine/penalties.h"
#include "world/competition_shape.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

struct RowRange {
  int first;
  int count;
};

// The knockout rows of each stage from the first knockout stage on.
constexpr std::array<RowRange, 4> kWorldCupRows = {{{1, 8}, {9, 4}, {13, 2}, {15, 2}}};
// World Cup rows are 1-8, 9-12 and 13-14, then the final at 15 and the third-place match at 16.
// The shorter tournaments use 1-4 and 5-6, then 7 and 8. In both, the row after the final is the
// third-place match.
constexpr std::array<RowRange, 3> kShortRows = {{{1, 4}, {5, 2}, {7, 2}}};

std::span<const RowRange> StageRows(int code) {
  if (code == kEvWorldCup) return kWorldCupRows;
  return kShortRows;
}

// A first-stage side: place 1 or 2 of a group (0-based), or with group -1
// the best (1) or second-best (2) third.
struct Seat {
  int group;
  int place;
};
struct FirstTie {
  Seat a;
  Seat b;
};

// Group winners meet the runners-up of the paired group. Row 1 (A1-B2) feeds rows 9 and 13 while
// row 3 (B1-A2) feeds rows 11 and 14, so they can meet only in the final.
constexpr std::array<FirstTie, 8> kWorldCupFirst = {{
    {{0, 1}, {1, 2}},
    {{2, 1}, {3, 2}},
    {{1, 1}, {0, 2}},
    {{3, 1}, {2, 2}},
    {{4, 1}, {5, 2}},
    {{6, 1}, {7, 2}},
    {{5, 1}, {4, 2}},
    {{7, 1}, {6, 2}},
}};
constexpr std::array<FirstTie, 4> kEuroFirst = {{
    {{0, 1}, {1, 2}},
    {{2, 1}, {3, 2}},
    {{1, 1}, {0, 2}},
    {{3, 1}, {2, 2}},
}};
// Three groups plus the two best thirds: group C's winner meets the second-best third, and the
// best third meets C's runner-up.
constexpr std::array<FirstTie, 4> kCopaFirst = {{
    {{0, 1}, {1, 2}},
    {{2, 1}, {-1, 2}},
    {{1, 1}, {0, 2}},
    {{-1, 1}, {2, 2}},
}};

std::span<const FirstTie> FirstStage(int code) {
  if (code == kEvWorldCup) return kWorldCupFirst;
  if (code == kEvCopaAmerica) return kCopaFirst;
  return kEuroFirst;
}

// A later-stage game from two earlier rows; `losers` for the third-place
// match.
struct NextTie {
  int rowA;
  int rowB;
  bool losers;
};

// Indexed by the stage just played minus the first knockout stage.
constexpr std::array<std::array<NextTie, 4>, 3> kWorldCupNext = {{
    {{{1, 2, false}, {5, 6, false}, {3, 4, false}, {7, 8, false}}},
    {{{9, 10, false}, {11, 12, false}}},
    {{{13, 14, false}, {13, 14, true}}},
}};
constexpr std::array<std::array<NextTie, 4>, 2> kShortNext = {{
    {{{1, 2, false}, {3, 4, false}}},
    {{{5, 6, false}, {5, 6, true}}},
}};

// Unused entries of the four-slot arrays are zero, so counting entries with rowA != 0 gives the
// live ties; for example, 2 after the World Cup quarter-finals.
std::span<const NextTie> NextStage(int code, int stagePlayed) {
  const std::size_t k = static_cast<std::size_t>(stagePlayed - kFirstKnockoutRound);
  const auto& table = code == kEvWorldCup ? std::span<const std::array<NextTie, 4>>(kWorldCupNext)
                                          : std::span<const std::array<NextTie, 4>>(kShortNext);
  const auto& ties = table[k];
  const auto used =
      std::count_if(ties.begin(), ties.end(), [](const NextTie& t) { return t.rowA != 0; });
  return std::span<const NextTie>(ties.data(), static_cast<std::size_t>(used));
}

NtKnockoutTie& Row(World& w, int row) {
  return w.ntKnockoutTies[row - 1];
}

// An undecided tie gives -1, and so does a tie won by default, because its winner is the side that
// is present.
int Loser(const NtKnockoutTie& tie) {
  if (tie.winner < 0) return -1;
  return tie.winner == tie.teamA ? tie.teamB : tie.teamA;
}

void SetTeams(World& w, int row, int teamA, int teamB) {
  NtKnockoutTie& tie = Row(w, row);
  // The whole row is reset, goals and score text included, so NtKnockoutTieDecided reports it
  // undecided until it is played.
  tie = NtKnockoutTie{};
  tie.teamA = teamA;
  tie.teamB = teamB;
  tie.winner = -1;
}

void SetInTournament(World& w, int club, bool in) {
  if (club >= 0) w.clubs[club].inNtTournament = in ? 1 : 0;
}

// The groups in table order; places 3 and 4 leave the tournament.
std::vector<std::vector<int>> RankGroups(World& w, int code, const NtState& nt) {
  std::vector<std::vector<int>> tables;
  for (const auto& group : nt.groups) {
    // A group whose teams are all missing from the database stays empty, so
    // the later groups keep their letters.
    if (std::all_of(std::begin(group), std::end(group), [](int32 c) { return c < 0; })) {
      tables.emplace_back();
      continue;
    }
    tables.push_back(RankTable(w, std::span<const int32>(group), code));
  }
  return tables;
}

int TeamAt(const std::vector<std::vector<int>>& tables, const std::vector<int>& thirds,
           const Seat& seat) {
  if (seat.group < 0) {
    const std::size_t rank = static_cast<std::size_t>(seat.place - 1);
    // A best-third seat with too few thirds, or a group with too few ranked teams, gives -1: a
    // missing side that loses by default.
    return rank < thirds.size() ? thirds[rank] : -1;
  }
  if (static_cast<std::size_t>(seat.group) >= tables.size()) return -1;
  const auto& table = tables[static_cast<std::size_t>(seat.group)];
  const std::size_t place = static_cast<std::size_t>(seat.place - 1);
  return place < table.size() ? table[place] : -1;
}

void FillFirstKnockoutStage(World& w, int code, const std::vector<std::vector<int>>& tables) {
  std::vector<int> thirds;
  // Places 3 and 4 leave. Only the Copa América reads the thirds, since the other two first-stage
  // tables have no group -1 seat, and it reinstates the two that rank ahead.
  for (const auto& table : tables) {
    for (std::size_t p = 2; p < table.size(); ++p)
      SetInTournament(w, table[p], false);
    if (table.size() > 2) thirds.push_back(table[2]);
  }
  if (code == kEvCopaAmerica) {
    std::stable_sort(thirds.begin(), thirds.end(),
                     [&](int a, int b) { return RanksAhead(w.clubs[a], w.clubs[b], code); });
    thirds.resize(std::min<std::size_t>(thirds.size(), 2));
    for (int team : thirds)
      SetInTournament(w, team, true);
  }
  // Every row is cleared, not just the first stage's, so no team or result from a previous
  // tournament lingers.
  for (int r = 1; r <= kNtKnockoutTies; ++r)
    SetTeams(w, r, -1, -1);
  int row = 1;
  for (const FirstTie& tie : FirstStage(code)) {
    SetTeams(w, row++, TeamAt(tables, thirds, tie.a), TeamAt(tables, thirds, tie.b));
  }
}

void CloseTournament(World& w, int code) {
  NtState nt = LoadNtState(w.gs);
  nt.ntFinished = 1;
  // Only the World Cup moves the host index on, so the next World Cup takes the next host.
  if (code == kEvWorldCup) ++nt.ntHostIndex;
  StoreNtState(w.gs, nt);

  const int finalRow = StageRows(code).back().first;
  const NtKnockoutTie& final = Row(w, finalRow);
  const NtKnockoutTie& third = Row(w, finalRow + 1);
  // Placings 1-4 come from the final row and the row after it. A missing side is skipped, and each
  // placed team leaves the tournament; titles go to a coach only when the champion is
  // human-coached.
  const std::array<int, 4> places = {final.winner, Loser(final), third.winner, Loser(third)};
  for (int p = 0; p < 4; ++p) {
    if (places[p] < 0) continue;
    AddChampion(w, code, places[p], w.clubs[places[p]].pais, p + 1, -1, -1, -1);
    SetInTournament(w, places[p], false);
  }
  const int champion = places[0];
  if (champion >= 0 && w.clubs[champion].humano != 0) {
    const int coach = w.clubs[champion].tecnico;
    AddTitle(w, code, champion, coach, w.clubs[champion].pais, 1, -1);
    AddCoachTitle(w, coach, code);
  }
  RecordTopScorer(w, FindCompetition(w, code, -1, -1, -1, -1));
}

}  // namespace

std::vector<NtGame> NtGroupGames(const World& w, int round) {
  const NtState nt = LoadNtState(w.gs);
  std::vector<NtGame> games;
  for (const auto& group : nt.groups) {
    // Each round gives two games per group, with slots given 1-based by FourClubPairing; a game
    // with a missing team is dropped.
    for (int m = 1; m <= 2; ++m) {
      const Pairing pairing = FourClubPairing(round, m);
      const int home = group[pairing.home - 1];
      const int away = group[pairing.away - 1];
      if (home >= 0 && away >= 0) games.push_back({home, away});
    }
  }
  return games;
}

std::vector<int> NtKnockoutRows(int code, int stage) {
  const auto stages = StageRows(code);
  const int k = stage - kFirstKnockoutRound;
  if (k < 0 || k >= static_cast<int>(stages.size())) return {};
  std::vector<int> rows;
  for (int r = 0; r < stages[k].count; ++r)
    rows.push_back(stages[k].first + r);
  return rows;
}

namespace {

std::string SeatText(const Seat& seat) {
  return seat.group < 0 ? NtBestThirdText(seat.place)
                        : NtGroupPlaceText(seat.place, seat.group + 1);
}

std::string FeederText(int row, bool losers) {
  return losers ? NtLoserText(row) : NtWinnerText(row);
}

}  // namespace

std::array<std::string, 2> NtKnockoutPlaceholders(int code, int row) {
  const std::span<const FirstTie> first = FirstStage(code);
  if (row >= 1 && row <= static_cast<int>(first.size())) {
    const FirstTie& tie = first[static_cast<std::size_t>(row - 1)];
    return {SeatText(tie.a), SeatText(tie.b)};
  }
  // A later row is found in its stage and fed by the entry at the same position in the previous
  // stage's table. For example, World Cup row 16 is second in the final stage and reads the losers
  // of rows 13 and 14.
  for (int stage = kFirstKnockoutRound + 1; stage <= NtFinalStage(code); ++stage) {
    const std::vector<int> rows = NtKnockoutRows(code, stage);
    const auto at = std::find(rows.begin(), rows.end(), row);
    if (at == rows.end()) continue;
    const NextTie& tie = NextStage(code, stage - 1)[static_cast<std::size_t>(at - rows.begin())];
    return {FeederText(tie.rowA, tie.losers), FeederText(tie.rowB, tie.losers)};
  }
  return {};
}

int NtFinalStage(int code) {
  return kFirstKnockoutRound + static_cast<int>(StageRows(code).size()) - 1;
}

void CloseNtGroupDay(World& w, int code) {
  const NtState nt = LoadNtState(w.gs);
  const auto tables = RankGroups(w, code, nt);
  // Groups are ranked every group day, but the first knockout stage is filled only when the stored
  // stage equals kGroupRounds.
  if (nt.ntStage == kGroupRounds) FillFirstKnockoutStage(w, code, tables);
}

// For example, (1, 1, 4, 3) gives "1x1;P:4x3", and a negative penaltiesA gives just "1x1".
std::string NtScoreText(int goalsA, int goalsB, int penaltiesA, int penaltiesB) {
  std::string text = std::to_string(goalsA) + "x" + std::to_string(goalsB);
  if (penaltiesA >= 0)
    text += ";P:" + std::to_string(penaltiesA) + "x" + std::to_string(penaltiesB);
  return text;
}

int DecideNtKnockoutTie(World& w, int row) {
  const NtKnockoutTie& tie = Row(w, row);
  // A shootout is drawn only for a level game between two present sides; otherwise no penalties
  // are passed on.
  if (tie.teamA >= 0 && tie.teamB >= 0 && tie.goalsA == tie.goalsB) {
    const auto [penaltiesA, penaltiesB] =
        QuickShootout(w.rng, ShootoutKind::kNationalTeamTournament);
    return DecideNtKnockoutTie(w, row, penaltiesA, penaltiesB);
  }
  return DecideNtKnockoutTie(w, row, -1, -1);
}

int DecideNtKnockoutTie(World& w, int row, int penaltiesA, int penaltiesB) {
  NtKnockoutTie& tie = Row(w, row);
  if (tie.teamA < 0 || tie.teamB < 0) {
    // A side missing from the database: the other goes through.
    tie.winner = std::max(tie.teamA, tie.teamB);
    return tie.winner;
  }
  if (tie.goalsA != tie.goalsB) {
    tie.winner = tie.goalsA > tie.goalsB ? tie.teamA : tie.teamB;
    // Penalties passed in are dropped when the goals differ.
    penaltiesA = penaltiesB = -1;
  } else {
    // A level shootout, such as 3x3, goes to teamB.
    tie.winner = penaltiesA > penaltiesB ? tie.teamA : tie.teamB;
  }
  tie.scoreText.assignUtf8(NtScoreText(tie.goalsA, tie.goalsB, penaltiesA, penaltiesB));
  return tie.winner;
}

bool NtKnockoutTieDecided(const World& w, int row) {
  const NtKnockoutTie& tie = w.ntKnockoutTies[row - 1];
  return tie.winner >= 0 && !tie.scoreText.empty();
}

bool PlayNtKnockoutStage(World& w, int code) {
  const int stage = LoadNtState(w.gs).ntStage;
  const std::vector<int> rows = NtKnockoutRows(code, stage);
  if (rows.empty()) return false;
  // Semi-final losers stay in for the third-place match.
  const bool losersLeave = stage < NtFinalStage(code) - 1;
  // In the World Cup, first-stage and quarter-final losers leave here; semi-final and final sides
  // leave through CloseTournament's placings.
  for (int row : rows) {
    if (!NtKnockoutTieDecided(w, row)) DecideNtKnockoutTie(w, row);
    if (losersLeave) SetInTournament(w, Loser(Row(w, row)), false);
  }
  // Only closing the final returns true; a stage with no rows returns false with nothing done.
  if (stage == NtFinalStage(code)) {
    CloseTournament(w, code);
    return true;
  }
  const std::vector<int> next = NtKnockoutRows(code, stage + 1);
  std::size_t i = 0;
  for (const NextTie& tie : NextStage(code, stage)) {
    const NtKnockoutTie& a = Row(w, tie.rowA);
    const NtKnockoutTie& b = Row(w, tie.rowB);
    if (tie.losers) {
      SetTeams(w, next[i++], Loser(a), Loser(b));
    } else {
      SetTeams(w, next[i++], a.winner, b.winner);
    }
  }
  return false;
}

std::vector<int> NtInvitationCandidates(const World& w, int coachSlot) {
  std::vector<int> teams;
  // A coach slot outside 0..kNtCandidateCoaches-1 gets no teams, and teams already human-coached
  // are skipped.
  if (coachSlot < 0 || coachSlot >= kNtCandidateCoaches) return teams;
  const NtState nt = LoadNtState(w.gs);
  for (int team : nt.candidates[coachSlot]) {
    if (team >= 0 && w.clubs[team].humano == 0) teams.push_back(team);
  }
  return teams;
}

void AcceptNtInvitation(World& w, int coach, int nationalTeam) {
  NtState nt = LoadNtState(w.gs);
  // Only six human teams fit, so a seventh acceptance changes nothing. ReturnCallUps later reads
  // this stored list to release the teams.
  if (nt.humanTeamCount < 0 || nt.humanTeamCount >= 6) return;
  nt.humanTeams[nt.humanTeamCount++] = nationalTeam;
  StoreNtState(w.gs, nt);
  w.clubs[nationalTeam].tecnico = coach;
  w.clubs[nationalTeam].humano = 1;
}

}  // namespace tornelio::competitions
