/*
 * Records the results of competitions in the World's history lists (champions, titles, club
 * placings and top scorers) and keeps each club's reputation up to date. AddChampion resolves the
 * Competitions index through FindCompetition and takes the coach from CoachForChampions. It then
 * appends the row, and when EarnsReputation accepts the result, it adds table points through
 * AwardReputation, which raises the class from the thresholds table. ChampionOf and
 * LastLeagueChampion read the Champions rows back with linear scans. The top scorer is taken from
 * the SeasonGoals rows and copied into TopScorerHistory.
 */
#include "chronicle/history.h"

#include <array>

#include "world/countries.h"

namespace tornelio {
namespace {

constexpr int kCodeLeague = 1;
constexpr int kCodeState = 3;
// Codes 7 to 9 form one inclusive range, tested by IsNationalTeamCode and, through its lower
// bound, by EarnsReputation.
constexpr int kFirstNationalTeamCode = 7;
constexpr int kLastNationalTeamCode = 9;
constexpr int kCodeSuperCup = 10;

// Reputation points of places 1 and 2 by competition code 0..10.
constexpr std::array<std::array<int, 11>, 2> kReputationPoints = {{
    {0, 500, 200, 10, 5000, 40000, 1000, 0, 0, 0, 1000},
    {0, 90, 50, 5, 1000, 1000, 500, 0, 0, 0, 500},
}};

// The lowest total of each class from the top.
struct ClassThreshold {
  int minPoints;
  int reputation;
};
// Ordered from the highest minimum down, because ReputationClass returns the first threshold
// reached; reordering would return a lower class.
constexpr std::array<ClassThreshold, 5> kClassThresholds = {
    {{100000, 5}, {10000, 4}, {1000, 3}, {101, 2}, {11, 1}}};

// The pair FindCompetition compares with Competition::key and Competition::level, next to the
// kind.
struct CompetitionKey {
  int key;
  int level;
};

// Codes not listed give {-1, -1}, so their competitions are matched by code alone. For example,
// code 2 with country 5 gives {5, -1}, and code 4 gives key -1 with the continent class of the
// country.
CompetitionKey KeyOf(int code, int country, int division, int level, int state) {
  switch (code) {
    case 1:
      return {country, division};
    case 2:
      return {country, -1};
    case 3:
      return {state, level};
    case 4:
    case 6:
    case 10:
      return {-1, ContinentOf(country)};
    default:
      return {-1, -1};
  }
}

bool IsNationalTeamCode(int code) {
  return code >= kFirstNationalTeamCode && code <= kLastNationalTeamCode;
}

// The club must be a valid index of w.clubs. A national team with no coach gets a number built
// from kNationalTeamCoachBase plus its estado. Codes above 10 record no coach.
int CoachForChampions(const World& w, int code, int club) {
  if (code > kCodeSuperCup) return -1;
  const Club& c = w.clubs[club];
  if (IsNationalTeamCode(code) && c.tecnico < 0) return kNationalTeamCoachBase + c.estado;
  return c.tecnico;
}

bool EarnsReputation(int code, int place, int level, int division) {
  if (place != 1 && place != 2) return false;
  // Excludes codes 7, 8 and 9 and every code above 10, while keeping 10.
  if (code >= kFirstNationalTeamCode && code != kCodeSuperCup) return false;
  if (code == kCodeLeague) return division == 1;
  if (code == kCodeState) return level == 1;
  return true;
}

}  // namespace

// The scan starts at index 1, so entry 0 is never returned as a match and 0 also means "not
// found".
int FindCompetition(const World& w, int code, int country, int division, int level, int state) {
  if (code == 0) return 0;
  const CompetitionKey k = KeyOf(code, country, division, level, state);
  for (int i = 1; i < static_cast<int>(w.competitions.size()); ++i) {
    const Competition& c = w.competitions[i];
    if (c.kind == code && c.key == k.key && c.level == k.level) return i;
  }
  return 0;
}

// Any code from 0 to 10 is indexed directly, e.g. place 1 of code 4 gives 5000 and place 2 of code
// 5 gives 1000.
int ReputationPoints(int place, int code) {
  if (place < 1 || place > 2 || code < 0 || code >= static_cast<int>(kReputationPoints[0].size()))
    return 0;
  return kReputationPoints[place - 1][code];
}

// Examples: 1000 gives 3, 100 gives 1 (101 is needed for 2), and 10 gives 0.
int ReputationClass(int points) {
  for (const ClassThreshold& t : kClassThresholds) {
    if (points >= t.minPoints) return t.reputation;
  }
  return 0;
}

// Once the club reaches kMaxReputation its points stop growing. For example, 9950 plus 500 (place
// 1, code 1) gives 10450, which raises class 3 to 4.
void AwardReputation(World& w, int club, int place, int code) {
  Club& c = w.clubs[club];
  if (c.reputacao >= kMaxReputation) return;
  c.pontosreputacao += ReputationPoints(place, code);
  const int reached = ReputationClass(c.pontosreputacao);
  if (reached > c.reputacao) c.reputacao = reached;
}

// The row is appended even when FindCompetition finds nothing; its competition is then 0.
void AddChampion(World& w, int code, int club, int country, int place, int level, int state,
                 int division) {
  Champion row{};
  row.temporada = w.gs.temporada;
  row.competicao = FindCompetition(w, code, country, division, level, state);
  row.clube = club;
  row.colocacao = place;
  row.tecnico = CoachForChampions(w, code, club);
  // The row is stored before the reputation is awarded, and nothing here depends on the reverse
  // order.
  w.champions.push_back(row);
  if (EarnsReputation(code, place, level, division)) AwardReputation(w, club, place, code);
}

// Fields are copied as given, with no lookup or check.
void AddTitle(World& w, int code, int club, int coach, int region, int place, int level) {
  TitleRecord row{};
  row.temporada = w.gs.temporada;
  row.codigo = code;
  row.clube = club;
  row.tecnico = coach;
  row.nivel = level;
  row.colocacao = place;
  row.regiao = region;
  w.titleHistory.push_back(row);
}

// The brace list fills the row type's members in declaration order.
void AddClubPosition(World& w, int club, int position, int code, int level) {
  w.clubHistory.push_back({club, w.gs.temporada, code, position, level});
}

void AddTopScorer(World& w, int competition, int club, int player, int goals) {
  TopScorerRecord row{};
  row.temporada = w.gs.temporada;
  row.competicao = competition;
  row.clube = club;
  row.jogador = player;
  row.gols = goals;
  w.topScorerHistory.push_back(row);
}

// Rows with no goals are ignored, and the strict > keeps the earlier row on equal counts.
int FindTopScorer(const World& w, int competition) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(w.seasonGoals.size()); ++i) {
    const SeasonCount& row = w.seasonGoals[i];
    if (row.competicao != competition || row.count <= 0) continue;
    if (best < 0 || row.count > w.seasonGoals[best].count) best = i;
  }
  return best;
}

int RecordTopScorer(World& w, int competition) {
  const int row = FindTopScorer(w, competition);
  if (row < 0) return -1;
  const SeasonCount& s = w.seasonGoals[row];
  AddTopScorer(w, competition, s.clube, s.jogador, s.count);
  return row;
}

// Returns the first matching row's club.
int ChampionOf(const World& w, int competition, int season, int place) {
  for (const Champion& c : w.champions) {
    if (c.competicao == competition && c.temporada == season && c.colocacao == place)
      return c.clube;
  }
  return -1;
}

int LastLeagueChampion(const World& w, int country) {
  const int competition = FindCompetition(w, kCodeLeague, country, 1, -1, -1);
  int club = -1;
  int season = -1;
  for (const Champion& c : w.champions) {
    // With >=, a later-appended row of the same latest season replaces an earlier one.
    if (c.competicao == competition && c.colocacao == 1 && c.temporada >= season) {
      club = c.clube;
      season = c.temporada;
    }
  }
  // Rows with an unresolved competition are stored with index 0, so without this check a country
  // with no first division would report one of them.
  return competition > 0 ? club : -1;
}

// An out-of-range coach or title code is ignored.
void AddCoachTitle(World& w, int coach, int titleCode) {
  if (coach < 0 || coach >= static_cast<int>(w.coaches.size())) return;
  if (titleCode < 0 || titleCode >= static_cast<int>(std::size(w.coaches[coach].titulos))) return;
  ++w.coaches[coach].titulos[titleCode];
}

// Division 2 gives 11, 3 gives 12 and 4 gives 13; zero and negative divisions give 1.
int LeagueTitleCode(int division) {
  return division <= 1 ? kCodeLeague : 10 + division - 1;
}

}  // namespace tornelio
