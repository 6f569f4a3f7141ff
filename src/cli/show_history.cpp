/*
 * Builds the champions sheet and the transfer history sheet. Neither reads the selecting options.
 * The champions sheet adds one row per recorded champion for each competition from index 1 on, and
 * the transfers sheet adds one row per TransferHistory entry.
 */
#include "career/history_queries.h"
#include "cli/show_sheets.h"
#include "competitions/competition_entry_name.h"
#include "market/transfer_history.h"

namespace tornelio::cli {

Sheet ChampionsSheet(World& w, const ShowOptions&) {
  Sheet sheet{"Campeões",
              {{"Competição", "competicao"},
               {"Ano", "ano", Align::kRight},
               {"Campeão", "campeao"},
               {"Vice-Campeão", "viceCampeao"},
               {"Artilheiro", "artilheiro"}},
              {}};
  // Index 0 is the placeholder entry of the friendlies, which crown nobody.
  for (int competition = 1; competition < static_cast<int>(w.competitions.size()); ++competition) {
    // The name is looked up once per competition and then repeated on each of that competition's
    // rows.
    const std::string name = CompetitionEntryName(w, competition);
    for (const ChampionRow& row : ChampionRows(w, competition))
      sheet.rows.push_back({name, row.year, row.champion, row.runnerUp, row.scorer});
  }
  return sheet;
}

Sheet TransfersSheet(World& w, const ShowOptions&) {
  Sheet sheet{kHistoryTitle,
              {{"Data", "data"},
               {"Jogador", "jogador"},
               {"De", "de"},
               {"Para", "para"},
               {"Valor", "valor", Align::kRight}},
              {}};
  // The rows follow TransferHistory's order and carry its values unchanged into the five columns.
  for (const TransferHistoryRow& row : TransferHistory(w))
    sheet.rows.push_back({row.date, row.player, row.from, row.to, row.value});
  return sheet;
}

}  // namespace tornelio::cli
