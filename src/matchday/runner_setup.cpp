// Setting up a group of the day: which fixtures it holds, which groups are
// watched, and the slots of its matches.
#include "matchday/lineup.h"
#include "matchday/results.h"
#include "matchday/runner.h"
#include "world/competition_shape.h"
#include "world/countries.h"
#include "world/event_codes.h"

namespace tornelio {

namespace {

constexpr int kFriendlySubstitutions = 5;
constexpr int kDrawnReferees = 6;

bool SingleGroup(int phase) {
  return phase != kEvLeague && phase != kEvCup && phase != kEvState && phase != kEvCont1 &&
         phase != kEvCont2;
}

bool Continental(int phase) {
  return phase == kEvCont1 || phase == kEvCont2;
}

// The fixture key of a group: the zone 1..2 on continental days, else the
// group index itself (a CountryLeagues index or a state).
int KeyOfGroup(int phase, int group) {
  return Continental(phase) ? group + 1 : group;
}

// The Competitions entry the match's scorers are counted in; -1 when none.
// The continental competitions are kept per continent (0 Europe, 1 South
// America), which the home club's country gives.
int CompetitionIndexOf(const World& w, int phase, const Club& home) {
  int key = -1;
  int level = -1;
  switch (phase) {
    case kEvLeague:
      key = home.pais;
      level = home.divisao;
      break;
    case kEvCup:
      key = home.pais;
      break;
    case kEvState:
      key = home.estado;
      level = home.divisaoestadual;
      break;
    case kEvCont1:
    case kEvCont2:
    case kEvSuperCup:
      level = ContinentOf(home.pais);
      break;
    default:
      break;
  }
  for (int i = 0; i < static_cast<int>(w.competitions.size()); ++i) {
    const Competition& c = w.competitions[i];
    if (c.kind == phase && c.key == key && c.level == level) return i;
  }
  return -1;
}

int DrawnReferee(const GameState& gs, int slot) {
  const int i = (slot - 1) % kDrawnReferees;
  return gs.phase <= kEvState ? gs.arbitrosNacionais[i] : gs.arbitrosInternacionais[i];
}

// A club's lineup of today: a record of its own players. A club left with
// none (or with a stale index from another day) gets the computer's choice.
bool HasLineup(const World& w, int club) {
  const int lineup = w.clubs[club].escalacao;
  if (lineup < 0 || lineup >= static_cast<int>(w.matchLineups.size())) return false;
  return LineupClub(w, w.matchLineups[lineup]) == club;
}

// The set-up fields of a match: clubs, lineups, substitutions, stadium,
// referee, crowd and receipts. `fixture` is -1 for a match outside them.
void FillSlot(World& w, int slot, int home, int away, int fixture) {
  const Club& h = w.clubs[home];
  Match& m = w.jogos[slot];
  m = Match{};
  m.mandante = home;
  m.visitante = away;
  m.escalacao1 = h.escalacao;
  m.escalacao2 = w.clubs[away].escalacao;
  const int substitutions =
      w.gs.phase == kEvFriendly ? kFriendlySubstitutions : kHumanSubstitutions;
  m.substituicoes[0] = m.substituicoes[1] = substitutions;
  m.jogo = fixture;
  m.competicao = -1;
  m.pais = h.pais;
  m.estadio = h.estadio;
  m.arbitro = DrawnReferee(w.gs, slot);
  SetCrowd(w, slot);
}

}  // namespace

int TickInterval(const GameState& gs, bool humanPlays) {
  constexpr int kDefaultInterval = 600;
  if (!humanPlays) return gs.opnhvelocidade;
  return gs.opvelocidade == 0 ? kDefaultInterval : gs.opvelocidade;
}

int MatchDayRunner::GroupCount() const {
  const int phase = w_.gs.phase;
  if (phase == kEvLeague || phase == kEvCup) return static_cast<int>(w_.countryLeagues.size());
  if (phase == kEvState) return kStateCount;
  if (Continental(phase)) return kContinentalZones;
  return 1;
}

bool MatchDayRunner::AnyCountryWatched() const {
  for (const CountryLeague& cl : w_.countryLeagues) {
    if (cl.hasHumanClub || cl.watched) return true;
  }
  return false;
}

bool MatchDayRunner::IsWatched(int group) const {
  const int phase = w_.gs.phase;
  if (phase == kEvLeague || phase == kEvCup) {
    const CountryLeague& cl = w_.countryLeagues[group];
    if (cl.hasHumanClub || cl.watched) return true;
    return !AnyCountryWatched() && group == viewedCountry_;
  }
  if (phase == kEvState) return w_.states[group].temhumano != 0;
  return true;
}

// Lineups of clubs (or national teams) without one of their own today are
// built by the computer.
void MatchDayRunner::PlaceClubs(int slot, int home, int away, int fixture) {
  for (int club : {home, away}) {
    if (!HasLineup(w_, club)) BuildComputerLineup(w_, club);
  }
  FillSlot(w_, slot, home, away, fixture);
  w_.jogos[slot].competicao = CompetitionIndexOf(w_, w_.gs.phase, w_.clubs[home]);
  if (w_.clubs[home].humano || w_.clubs[away].humano) humanMatches_.push_back(slot);
}

void MatchDayRunner::SetUpSlot(int slot, int fixture) {
  const Fixture& f = w_.fixtures[fixture];
  PlaceClubs(slot, f.homeClub, f.awayClub, fixture);
}

void MatchDayRunner::SetUpTournamentSlot(int slot, const TournamentGame& game) {
  PlaceClubs(slot, game.home, game.away, -1);
  records_[slot] = game.record;
}

void SetUpTestMatch(World& w, int slot, int home, int away) {
  BuildComputerLineup(w, home);
  BuildComputerLineup(w, away);
  FillSlot(w, slot, home, away, -1);
}

std::vector<int> MatchDayRunner::TodaysFixtures() const {
  const int phase = w_.gs.phase;
  const Date today = Today(w_);
  std::vector<int> rows;
  for (int i = 0; i < static_cast<int>(w_.fixtures.size()); ++i) {
    const Fixture& f = w_.fixtures[i];
    if (f.competition == phase && f.date == today) rows.push_back(i);
  }
  return rows;
}

std::vector<int> MatchDayRunner::FixturesOfGroup(int key) const {
  const int phase = w_.gs.phase;
  std::vector<int> fixtures;
  for (int i : todaysFixtures_) {
    const Fixture& f = w_.fixtures[i];
    if (f.played) continue;
    if (!SingleGroup(phase) && f.key != key) continue;
    if (f.homeClub < 0 || f.awayClub < 0) continue;
    fixtures.push_back(i);
    if (static_cast<int>(fixtures.size()) == kMaxMatchesPerGroup) break;
  }
  return fixtures;
}

void MatchDayRunner::StartGroup(int group, int key) {
  StartMatchDay(day_);
  w_.jogos.assign(kMaxMatchesPerGroup + 1, Match{});
  records_.assign(kMaxMatchesPerGroup + 1, -1);
  humanMatches_.clear();
  group_ = group;
  groupKey_ = key;
  matchCount_ = 0;
  clock_ = 0;
}

// The club world championship and the national-team tournaments have no
// fixtures: their games come from the competitions' own records.
bool MatchDayRunner::PlayGroup(int group) {
  const int phase = w_.gs.phase;
  const int key = KeyOfGroup(phase, group);
  if (IsTournamentDay(phase)) {
    std::vector<TournamentGame> games = TournamentGamesToday(w_);
    if (games.empty()) return false;
    if (static_cast<int>(games.size()) > kMaxMatchesPerGroup) games.resize(kMaxMatchesPerGroup);
    StartGroup(group, key);
    for (const TournamentGame& game : games)
      SetUpTournamentSlot(++matchCount_, game);
  } else {
    const std::vector<int> fixtures = FixturesOfGroup(key);
    if (fixtures.empty()) return false;
    StartGroup(group, key);
    for (int fixture : fixtures)
      SetUpSlot(++matchCount_, fixture);
  }
  watched_ = IsWatched(group);
  day_.background = !watched_;
  return true;
}

}  // namespace tornelio
