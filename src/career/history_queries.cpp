/*
 * Builds the rows of the history and statistics screens from the World's record tables: fixtures,
 * season goal and game counts, champions, club placings, head-to-head matches, and coach and
 * player careers. Most queries filter one table, group through a std::map so output comes out in
 * key order, and turn seasons into years with Year. CompetitionName labels competitions as seen
 * from a given club's country or state, so the same code can read differently for clubs of
 * different continents.
 */
#include "career/history_queries.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "competitions/competition_entry_name.h"
#include "world/brazil_states.h"
#include "world/countries.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {"dom", "seg", "ter", "qua",
                                                       "qui", "sex", "sáb"};

// The continental cups by zone: South America first, then Europe.
struct ContinentalNames {
  int code;
  std::string_view southAmerica;
  std::string_view europe;
};
// Looked up by code in CompetitionName; the viewing club's continent picks the column.
constexpr std::array<ContinentalNames, 3> kContinentalNames = {{
    {kEvCont1, "Libertadores", "Liga Campeões"},
    {kEvCont2, "Sul-Americana", "Liga Europa"},
    {kEvSuperCup, "Recopa Sul-Americana", "Recopa Europeia"},
}};

bool ValidClub(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size());
}

std::string ClubName(const World& w, int club) {
  return ValidClub(w, club) ? w.clubs[club].nome.utf8() : std::string{};
}

std::string PlayerName(const World& w, int player) {
  // Index 0 and indices past the table give an empty name.
  return player > 0 && player < static_cast<int>(w.players.size()) ? w.players[player].nome.utf8()
                                                                   : std::string{};
}

int Year(int season) {
  // Season 0 is kFirstYear.
  return kFirstYear + season;
}

int SeasonGamesOf(const World& w, int player, int competition) {
  // The first row for the player and competition wins; with no row the count is 0.
  for (const SeasonCount& row : w.seasonGames)
    if (row.jogador == player && row.competicao == competition) return row.count;
  return 0;
}

void SortScorers(std::vector<ScorerRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ScorerRow& a, const ScorerRow& b) {
    // More goals rank first; on equal goals, fewer games rank first, so 10 goals in 12 games beats
    // 10 in 15; full ties keep input order.
    return a.goals != b.goals ? a.goals > b.goals : a.games < b.games;
  });
}

// One club's side of a recorded match.
struct Side {
  int goalsFor;
  int goalsAgainst;
};

void Count(HeadToHeadSummary& s, Side side) {
  ++s.played;
  s.goalsFor += side.goalsFor;
  s.goalsAgainst += side.goalsAgainst;
  // Draws are not counted here; callers derive them as played - won - lost.
  if (side.goalsFor > side.goalsAgainst) ++s.won;
  if (side.goalsFor < side.goalsAgainst) ++s.lost;
}

std::string LeagueTitleName(const World& w, int club, int division) {
  std::string name = CompetitionName(w, kEvLeague, club);
  // Division 1 gets no suffix; division 3 reads "... - 3ª divisão".
  if (division > 1) name += " - " + std::to_string(division) + "ª divisão";
  return name;
}

}  // namespace

std::string CompetitionName(const World& w, int code, int club) {
  // Fixed names come first, then the continental table, then league, cup and state names built
  // from the club's country or state; any other code gives an empty string.
  if (const std::string_view fixed = FixedCompetitionName(code); !fixed.empty())
    return std::string(fixed);
  const Club& c = w.clubs[club];
  for (const ContinentalNames& n : kContinentalNames) {
    if (n.code == code)
      return std::string(ContinentOf(c.pais) == kSouthAmerica ? n.southAmerica : n.europe);
  }
  switch (code) {
    case kEvLeague:
      return "Campeonato " + std::string(LeagueAdjective(c.pais));
    case kEvCup:
      return "Copa " + std::string(CountryOfPhrase(c.pais));
    case kEvState:
      return "Camp. " + std::string(StateName(c.estado));
    default:
      return {};
  }
}

std::string FixtureDateText(Date date) {
  // kWeekdays is indexed by Weekday, with Sunday first.
  return FormatDate(date) + " - " + std::string(kWeekdays[Weekday(date)]);
}

std::vector<ClubFixtureRow> ClubFixtures(const World& w, int club, int code) {
  std::vector<int> indices;
  for (int i = 0; i < static_cast<int>(w.fixtures.size()); ++i) {
    const Fixture& f = w.fixtures[i];
    // A negative code keeps every competition.
    if ((f.homeClub == club || f.awayClub == club) && (code < 0 || f.competition == code))
      indices.push_back(i);
  }
  // The stable sort keeps same-date fixtures in table order.
  std::stable_sort(indices.begin(), indices.end(),
                   [&](int a, int b) { return w.fixtures[a].date < w.fixtures[b].date; });
  std::vector<ClubFixtureRow> rows;
  for (int i : indices) {
    const Fixture& f = w.fixtures[i];
    // "C" marks the club at home, "F" away; the competition is named from this club's side.
    ClubFixtureRow row{i,
                       FixtureDateText(f.date),
                       f.homeClub == club ? "C" : "F",
                       ClubName(w, f.homeClub),
                       "x",
                       ClubName(w, f.awayClub),
                       CompetitionName(w, f.competition, club),
                       {},
                       {}};
    // Score, attendance and receipts stay empty until the match is played.
    if (f.played) {
      row.score = std::to_string(f.homeGoals) + "x" + std::to_string(f.awayGoals);
      row.attendance = FormatMoneyGrouped(f.attendance);
      row.receipts = "$ " + FormatMoneyWords(f.gateReceipts);
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<ScorerRow> TopScorers(const World& w, int competition) {
  std::vector<ScorerRow> rows;
  for (const SeasonCount& row : w.seasonGoals) {
    if (row.competicao != competition) continue;
    // Games come from seasonGames for the same player and competition.
    rows.push_back({row.jogador, ClubName(w, row.clube), row.count,
                    SeasonGamesOf(w, row.jogador, competition)});
  }
  SortScorers(rows);
  return rows;
}

std::vector<ScorerRow> AllTimeScorers(const World& w) {
  std::vector<ScorerRow> rows;
  // Index 0 is skipped, in line with PlayerName.
  for (int i = 1; i < static_cast<int>(w.players.size()); ++i) {
    const Player& p = w.players[i];
    if (p.gols <= 0) continue;
    // Players without a club are listed as "Aposentado"; players at clubs outside the league and
    // extra sets are left out.
    if (p.clube < 0) {
      rows.push_back({i, "Aposentado", p.gols, p.jogos});
    } else if (IsLeagueOrExtraClub(w, p.clube)) {
      rows.push_back({i, ClubName(w, p.clube), p.gols, p.jogos});
    }
  }
  SortScorers(rows);
  return rows;
}

std::vector<ChampionRow> ChampionRows(const World& w, int competition) {
  std::map<int, ChampionRow> bySeason;
  // Creates the season's row on first use and stamps its year, so a season with only a scorer or
  // only a champion still appears with its other fields empty.
  auto line = [&](int season) -> ChampionRow& {
    ChampionRow& row = bySeason[season];
    row.year = Year(season);
    return row;
  };
  for (const Champion& c : w.champions) {
    if (c.competicao != competition) continue;
    // A later row with the same place for the same season overwrites an earlier one.
    if (c.colocacao == 1) line(c.temporada).champion = ClubName(w, c.clube);
    if (c.colocacao == 2) line(c.temporada).runnerUp = ClubName(w, c.clube);
  }
  for (const TopScorerRecord& t : w.topScorerHistory) {
    if (t.competicao != competition) continue;
    line(t.temporada).scorer = PlayerName(w, t.jogador) + " (" + ClubName(w, t.clube) + ") - " +
                               std::to_string(t.gols) + " gols";
  }
  std::vector<ChampionRow> rows;
  // The map yields the seasons in ascending order.
  for (auto& [season, row] : bySeason)
    rows.push_back(std::move(row));
  return rows;
}

std::vector<TrophyLine> ClubTrophies(const World& w, int club) {
  // League titles are kept apart by division; other codes by code alone.
  std::map<std::pair<int, int>, TrophyLine> byCompetition;
  for (const ClubPlacing& p : w.clubHistory) {
    if (p.clube != club || p.colocacao != 1) continue;
    // League titles key on the placing's nivel as their division; every other code keys on
    // division 0.
    const int division = p.codigo == kEvLeague ? p.nivel : 0;
    TrophyLine& line = byCompetition[{p.codigo, division}];
    // The label is set once, from the first title under that key; years follow the history table's
    // order.
    if (line.years.empty()) {
      line.code = p.codigo;
      line.competition = p.codigo == kEvLeague ? LeagueTitleName(w, club, division)
                                               : CompetitionName(w, p.codigo, club);
    }
    line.years.push_back(Year(p.temporada));
  }
  std::vector<TrophyLine> lines;
  // Lines come out ordered by code, then by division.
  for (auto& [key, line] : byCompetition)
    lines.push_back(std::move(line));
  return lines;
}

std::vector<GalleryGroup> CoachTrophyGallery(const World& w, int coach) {
  std::map<int, GalleryGroup> byCompetition;
  for (const Champion& c : w.champions) {
    // Only titles (colocacao 1) won by this coach count, grouped by competition code in ascending
    // order.
    if (c.tecnico != coach || c.colocacao != 1) continue;
    GalleryGroup& group = byCompetition[c.competicao];
    group.competition = c.competicao;
    group.titles.push_back({Year(c.temporada), c.clube, ClubName(w, c.clube)});
  }
  std::vector<GalleryGroup> groups;
  for (auto& [competition, group] : byCompetition)
    groups.push_back(std::move(group));
  return groups;
}

HeadToHeadSummary SeasonResults(const World& w, int club, int season, int code) {
  HeadToHeadSummary s{club};
  for (const HeadToHead& m : w.confrontos) {
    // Only matches of that season and competition count, each from the club's own side, home or
    // away.
    if (m.season != season || m.competition != code) continue;
    if (m.homeClub == club) Count(s, {m.homeGoals, m.awayGoals});
    if (m.awayClub == club) Count(s, {m.awayGoals, m.homeGoals});
  }
  return s;
}

std::string SeasonCoaches(const World& w, int club, int season) {
  std::string names;
  std::set<int> seen;
  for (const CoachCareerRow& row : w.coachCareer) {
    // The seen set keeps each coach once, in order of first appearance; an id is marked seen
    // before the range check, so an out-of-range id is simply skipped.
    if (row.clube != club || row.temporada != season || !seen.insert(row.tecnico).second) continue;
    if (row.tecnico < 0 || row.tecnico >= static_cast<int>(w.coaches.size())) continue;
    if (!names.empty()) names += ", ";
    names += w.coaches[row.tecnico].nome.utf8();
  }
  return names;
}

std::vector<RecordRow> ClubRecord(const World& w, int club) {
  std::vector<RecordRow> rows;
  for (const ClubPlacing& p : w.clubHistory) {
    if (p.clube != club) continue;
    // One row per placing, with results counted from the head-to-head records of the same season
    // and competition; draws are derived.
    const HeadToHeadSummary s = SeasonResults(w, club, p.temporada, p.codigo);
    rows.push_back({Year(p.temporada), CompetitionName(w, p.codigo, club), p.colocacao, s.played,
                    s.won, s.lost, s.played - s.won - s.lost, s.goalsFor, s.goalsAgainst,
                    SeasonCoaches(w, club, p.temporada), p.codigo, p.nivel});
  }
  return rows;
}

std::string HeadToHeadSummaryText(const HeadToHeadSummary& s) {
  // A count of 1 reads "1 jogo", any other count "jogos".
  return std::to_string(s.played) + (s.played == 1 ? " jogo" : " jogos") + " v " +
         std::to_string(s.won) + " d " + std::to_string(s.lost) + " gp " +
         std::to_string(s.goalsFor) + " gc " + std::to_string(s.goalsAgainst);
}

HeadToHeadList HeadToHeadOf(const World& w, int a, int b) {
  HeadToHeadList list{{}, {a}, {b}};
  for (const HeadToHead& m : w.confrontos) {
    // Matches between the two count at either venue; list.first always holds a's tally and
    // list.second b's.
    const bool aHome = m.homeClub == a && m.awayClub == b;
    const bool bHome = m.homeClub == b && m.awayClub == a;
    if (!aHome && !bHome) continue;
    list.rows.push_back(
        {Year(m.season),
         ValidClub(w, m.homeClub) ? w.clubs[m.homeClub].estadio.utf8() : std::string{},
         ClubName(w, m.homeClub), std::to_string(m.homeGoals) + " x " + std::to_string(m.awayGoals),
         ClubName(w, m.awayClub), CompetitionName(w, m.competition, m.homeClub)});
    const Side home{m.homeGoals, m.awayGoals};
    const Side away{m.awayGoals, m.homeGoals};
    // a takes the home side when it hosted and the away side otherwise; b takes the opposite.
    Count(list.first, aHome ? home : away);
    Count(list.second, aHome ? away : home);
  }
  return list;
}

std::vector<CareerLine> PlayerHistory(const World& w, int player) {
  std::vector<CareerLine> lines;
  // The total row is appended last even when the player has no career rows, in which case it holds
  // zeros.
  CareerLine total{0, "Total na carreira:", 0, 0, 0, 0, 0};
  for (const PlayerCareerRow& r : w.playerCareer) {
    if (r.jogador != player) continue;
    lines.push_back({Year(r.temporada), ClubName(w, r.clube), r.jogos, r.gols, r.amarelos,
                     r.vermelhos, r.contusoes});
    total.games += r.jogos;
    total.goals += r.gols;
    total.yellows += r.amarelos;
    total.reds += r.vermelhos;
    total.injuries += r.contusoes;
  }
  lines.push_back(total);
  return lines;
}

}  // namespace tornelio
