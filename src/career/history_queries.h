#pragma once
// The rows of the statistics and history screens: a club's fixtures, the
// top scorers, the champions, a club's record and trophies, a coach's
// trophy gallery, the head-to-head of two clubs and a player's history.
// Read-only; years are kFirstYear + the season.

#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

// The name of a competition code as a club of `club`'s country sees it
// ("Campeonato Brasileiro", "Copa do Brasil", "Libertadores", ...).
std::string CompetitionName(const World& w, int code, int club);

// "dd/mm/yyyy - dom".
std::string FixtureDateText(Date date);

struct ClubFixtureRow {
  int fixture;       // Fixtures index
  std::string date;  // "dd/mm/yyyy - seg"
  std::string side;  // "C" at home, "F" away
  std::string home;
  std::string score;  // "x" before the match, "2x1" after
  std::string away;
  std::string competition;
  std::string attendance;  // grouped digits, played matches only
  std::string receipts;    // "$ " + the amount in words, played matches only
};

// The club's fixtures of the season by date; `code` filters one competition
// code, -1 shows all.
std::vector<ClubFixtureRow> ClubFixtures(const World& w, int club, int code);

struct ScorerRow {
  int player;
  std::string club;  // "Aposentado" for a player without a club
  int goals;
  int games;
};

// The SeasonGoals rows of a competition, most goals first, then fewest
// games.
std::vector<ScorerRow> TopScorers(const World& w, int competition);

// Whole-game goals of every player of a league or extra club, or without a
// club, who scored; the same order.
std::vector<ScorerRow> AllTimeScorers(const World& w);

struct ChampionRow {
  int year;
  std::string champion;
  std::string runnerUp;
  std::string scorer;  // "Nome (Clube) - 12 gols"
};

// One line per season with a champion, runner-up or top scorer of the
// competition (a Competitions index), oldest first.
std::vector<ChampionRow> ChampionRows(const World& w, int competition);

struct TrophyLine {
  int code;  // competition code
  std::string competition;
  std::vector<int> years;
};

// The club's first places by competition code; empty when it has none.
std::vector<TrophyLine> ClubTrophies(const World& w, int club);
inline constexpr std::string_view kEmptyTrophyCabinet = "(galeria de troféus vazia)";

struct GalleryTitle {
  int year;
  int club;
  std::string clubName;
};
struct GalleryGroup {
  int competition;  // Competitions index
  std::vector<GalleryTitle> titles;
};

// The coach's titles grouped by competition in the order of Competitions.
std::vector<GalleryGroup> CoachTrophyGallery(const World& w, int coach);

struct RecordRow {
  int year;
  std::string competition;
  int placing;  // ClubHistory colocacao
  int played;
  int won;
  int lost;
  int drawn;
  int goalsFor;
  int goalsAgainst;
  std::string coaches;  // the club's coaches of the season, ", " between them
  int code;             // ClubHistory codigo
  int level;            // ClubHistory nivel: division or state level, -1 for none
};

// One line per ClubHistory row of the club, with the season's results in
// that competition from the head-to-head table.
std::vector<RecordRow> ClubRecord(const World& w, int club);

struct HeadToHeadRow {
  int year;
  std::string ground;  // the home club's stadium
  std::string home;
  std::string score;  // "2 x 1"
  std::string away;
  std::string competition;
};

struct HeadToHeadSummary {
  int club;
  int played = 0;
  int won = 0;
  int lost = 0;
  int goalsFor = 0;
  int goalsAgainst = 0;
};

// "3 jogos v 1 d 2 gp 4 gc 6".
std::string HeadToHeadSummaryText(const HeadToHeadSummary& s);

struct HeadToHeadList {
  std::vector<HeadToHeadRow> rows;
  HeadToHeadSummary first;
  HeadToHeadSummary second;
};

// Every recorded match between the two clubs, in either order.
HeadToHeadList HeadToHeadOf(const World& w, int a, int b);

// The club's results in a competition code of a season, from the
// head-to-head table.
HeadToHeadSummary SeasonResults(const World& w, int club, int season, int code);

// The club's coaches of a season, ", " between them.
std::string SeasonCoaches(const World& w, int club, int season);

struct CareerLine {
  int year;
  std::string club;
  int games;
  int goals;
  int yellows;
  int reds;
  int injuries;
};

// The player's PlayerCareer rows, then the "Total na carreira:" line
// (year 0, club "Total na carreira:").
std::vector<CareerLine> PlayerHistory(const World& w, int player);

}  // namespace tornelio
