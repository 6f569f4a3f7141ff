/*
 * Builds the league table and top-scorer sheets for one division chosen by --country and
 * --division. ChosenDivision resolves the league, the division number and its Competitions index,
 * and it fails when no index is recorded. The table takes the division's club slots, ranks them
 * with RankTable on the league counters and numbers them from 1. The scorer sheet numbers
 * TopScorers rows in the order they are returned.
 */
#include "career/history_queries.h"
#include "chronicle/history.h"
#include "cli/command_support.h"
#include "cli/show_lookup.h"
#include "cli/show_sheets.h"
#include "competitions/competition_entry_name.h"
#include "competitions/country_clubs.h"
#include "competitions/tables.h"
#include "world/event_codes.h"

namespace tornelio::cli {
namespace {

constexpr std::string_view kOrdinal = "º";

// The league division chosen by the options and its Competitions index.
struct DivisionChoice {
  // This is a reference into the world's league data, so it is valid only while that world lives.
  const CountryLeague& league;
  int division;
  int competition;
};

DivisionChoice ChosenDivision(const World& w, const ShowOptions& o) {
  const CountryLeague& league = LeagueOf(w, o.country);
  const int division = DivisionOf(league, o.division);
  const int competition = FindCompetition(w, kEvLeague, league.countryCode, division, -1, -1);
  // Index 0 is the friendlies' placeholder entry, so the check rejects 0 as well as a negative
  // result.
  if (competition <= 0) Fail("Divisão sem registro neste jogo: " + std::to_string(division));
  return {league, division, competition};
}

std::string PlayerName(const World& w, int player) {
  // Index 0 and any out-of-range index give an empty name, which shows as a blank cell instead of
  // an out-of-bounds read.
  return player > 0 && player < static_cast<int>(w.players.size()) ? w.players[player].nome.utf8()
                                                                   : std::string{};
}

// Draws and goal difference are derived here, not stored. For example, played 10, wins 6 and
// losses 1 give 3 draws, and goals 18 for and 7 against give a difference of 11.
std::vector<Json> TableRow(const Club& c, int position) {
  const int played = c.compPlayed[kEvLeague];
  const int wins = c.compWins[kEvLeague];
  const int losses = c.compLosses[kEvLeague];
  const int goalsFor = c.compGoalsFor[kEvLeague];
  const int goalsAgainst = c.compGoalsAgainst[kEvLeague];
  return {position,
          c.nome.utf8(),
          c.compPoints[kEvLeague],
          played,
          wins,
          played - wins - losses,
          losses,
          goalsFor,
          goalsAgainst,
          goalsFor - goalsAgainst};
}

}  // namespace

Sheet LeagueTableSheet(World& w, const ShowOptions& o) {
  const DivisionChoice choice = ChosenDivision(w, o);
  // The division number is 1-based, hence division - 1. ClubsPerDivision sets how many slots are
  // copied from that row.
  const int32* clubs = choice.league.divisionClubs[choice.division - 1];
  const std::vector<int32> slots(clubs, clubs + ClubsPerDivision(w.gs));
  Sheet sheet{CompetitionEntryName(w, choice.competition),
              {{"Pos", "posicao", Align::kRight, kOrdinal},
               {"Clube", "clube"},
               {"PG", "pontos", Align::kRight},
               {"J", "jogos", Align::kRight},
               {"V", "vitorias", Align::kRight},
               {"E", "empates", Align::kRight},
               {"D", "derrotas", Align::kRight},
               {"GP", "golsPro", Align::kRight},
               {"GC", "golsContra", Align::kRight},
               {"SG", "saldo", Align::kRight}},
              {}};
  const std::vector<int> order = competitions::RankTable(w, slots, kEvLeague);
  for (std::size_t i = 0; i < order.size(); ++i)
    sheet.rows.push_back(TableRow(w.clubs[order[i]], static_cast<int>(i) + 1));
  return sheet;
}

Sheet TopScorersSheet(World& w, const ShowOptions& o) {
  const int competition = ChosenDivision(w, o).competition;
  Sheet sheet{"Artilheiros - " + CompetitionEntryName(w, competition),
              {{"Pos", "posicao", Align::kRight, kOrdinal},
               {"Jogador", "jogador"},
               {"Clube", "clube"},
               {"Gols", "gols", Align::kRight},
               {"Jogos", "jogos", Align::kRight}},
              {}};
  int position = 0;
  // position is incremented before each push, so the first scorer gets 1. Equal goal counts still
  // get distinct positions.
  for (const ScorerRow& row : TopScorers(w, competition))
    sheet.rows.push_back({++position, PlayerName(w, row.player), row.club, row.goals, row.games});
  return sheet;
}

}  // namespace tornelio::cli
