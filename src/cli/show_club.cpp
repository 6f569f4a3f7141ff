/*
 * Builds the two per-club sheets, the season fixtures and the squad, for the club named by --club.
 * Each sheet resolves the club with ClubNamed, is titled with the club's UTF-8 name and adds one
 * row per item. The values in each row follow the order of the declared columns.
 */
#include <algorithm>

#include "career/history_queries.h"
#include "cli/show_lookup.h"
#include "cli/show_sheets.h"
#include "world/money_format.h"
#include "world/player_tables.h"
#include "world/squad.h"

namespace tornelio::cli {

Sheet ClubFixturesSheet(World& w, const ShowOptions& o) {
  const int club = ClubNamed(w, *o.club);
  // The columns are declared before any rows, and each row pushed below must list its values in
  // this same order.
  Sheet sheet{w.clubs[club].nome.utf8() + " - jogos da temporada",
              {{"Data", "data"},
               {"Campeonato", "campeonato"},
               {"Mandante", "mandante", Align::kRight},
               {"Placar", "placar"},
               {"Visitante", "visitante"}},
              {}};
  for (const ClubFixtureRow& row : ClubFixtures(w, club, -1))
    sheet.rows.push_back({row.date, row.competition, row.home, row.score, row.away});
  return sheet;
}

Sheet SquadSheet(World& w, const ShowOptions& o) {
  const int club = ClubNamed(w, *o.club);
  Sheet sheet{w.clubs[club].nome.utf8() + " - elenco",
              {{"Nº", "numero", Align::kRight},
               {"P", "posicao"},
               {"Nome", "nome"},
               {"Idade", "idade", Align::kRight},
               {"Força", "forca", Align::kRight},
               {"Energia", "energia", Align::kRight},
               {"Salário", "salario", Align::kRight},
               {"Valor", "valor", Align::kRight},
               {"Contrato", "fimContrato"}},
              {}};
  std::vector<int> squad = SquadOf(w, club);
  // The sort is stable and keys only on posicao. Players in the same position therefore keep the
  // order SquadOf gave them; for example, two goalkeepers stay in SquadOf's order.
  std::ranges::stable_sort(squad, {}, [&](int i) { return w.players[i].posicao; });
  for (int index : squad) {
    const Player& p = w.players[index];
    // The position becomes a single letter. Salary and passe are turned into units and then
    // shortened, and the Valor column shows passe, not preco.
    sheet.rows.push_back({p.numero, std::string(1, PositionLetter(p.posicao)), p.nome.utf8(),
                          p.idade, p.forca, p.energia, FormatMoneyShort(MoneyToUnits(p.salario)),
                          FormatMoneyShort(MoneyToUnits(p.passe)), FormatDate(p.fimcontrato)});
  }
  return sheet;
}

}  // namespace tornelio::cli
