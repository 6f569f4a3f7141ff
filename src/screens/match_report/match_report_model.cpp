/*
 * Turns a filed match report into the texts of the report screen. FindFixtureReport links a
 * fixture to its report by scanning the kept reports for the same date, home club, away club and
 * competition. BuildMatchReport then reads that report's club names, score, stadium, crowd split
 * by sector, receipts, possession, counted statistics, event lines and both starting line-ups. The
 * two helpers serve only the line-ups: Starters lists a side's players with their position codes,
 * and FormationText wraps the formation string in the shaded, centred markup.
 */
#include "screens/match_report/match_report_model.h"

#include <algorithm>
#include <array>

#include "engine/match_engine.h"
#include "engine/rating.h"
#include "matchday/lineup_screen.h"
#include "screens/common/event_lines.h"
#include "screens/common/report_stats.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

std::vector<ReportShirt> Starters(const World& w, const int32 (&players)[kLineupSlots],
                                  const int32 (&codes)[kLineupSlots]) {
  std::vector<ReportShirt> shirts;
  for (int i = 0; i < kLineupSlots; ++i) {
    // Rotates the reading order so the last slot comes first: i = 0 reads slot kLineupSlots - 1,
    // then i = 1.. reads slots 0, 1, and so on.
    const int slot = (i + kLineupSlots - 1) % kLineupSlots;  // slot 11 first
    const int player = players[slot];
    // Empty slots (player number 0 or less) are skipped, so a side can get fewer shirts than there
    // are slots.
    if (player <= 0) continue;
    const Player& p = w.players[player];
    shirts.push_back(
        {player, codes[slot], p.nome.utf8(), p.numero, OutOfPositionHint(w, player, codes[slot])});
  }
  return shirts;
}

std::string FormationText(const int32 (&codes)[kLineupSlots]) {
  // Only the position codes are copied, into an otherwise zeroed lineup, before FormationString
  // reads it.
  MatchLineup lineup{};
  std::copy(codes, codes + kLineupSlots, lineup.posicao);
  return "<shad><P align=\"center\">Formação inicial: " + FormationString(lineup) + "</p></shad>";
}

}  // namespace

int FindFixtureReport(const World& w, int fixture) {
  const Fixture& f = w.fixtures[fixture];
  // Linear scan where the first matching report wins, so a later duplicate is never returned.
  for (int i = 0; i < static_cast<int>(w.relatorios.size()); ++i) {
    const MatchReport& r = w.relatorios[i];
    if (r.date == f.date && r.mandante == f.homeClub && r.visitante == f.awayClub &&
        r.phase == f.competition)
      return i;
  }
  return -1;
}

MatchReportView BuildMatchReport(const World& w, int report) {
  const MatchReport& r = w.relatorios[report];
  MatchReportView view;
  view.names[0] = w.clubs[r.mandante].nome.utf8();
  view.names[1] = w.clubs[r.visitante].nome.utf8();
  view.title = view.names[0] + " x " + view.names[1];
  view.score = std::to_string(r.gols[0]) + " x " + std::to_string(r.gols[1]);
  view.stadium = w.clubs[r.mandante].estadio.utf8();
  view.attendance = std::to_string(r.publico) + " pagantes (G:" + std::to_string(r.setores[0]) +
                    " A:" + std::to_string(r.setores[1]) + " Cd:" + std::to_string(r.setores[2]) +
                    " Cm:" + std::to_string(r.setores[3]) + ")";
  view.receipts = FormatMoneyDollar(r.renda);
  const PercentPair possession = PercentSplit(r.stats[0].posse, r.stats[1].posse);
  view.stats.push_back({"Posse de Bola", possession.home, possession.away});
  for (const ReportStatField& s : kCountedReportStats)
    view.stats.push_back({s.name, r.stats[0].*s.field, r.stats[1].*s.field});
  const std::vector<MatchEvent> events = ReportEvents(w, report);
  std::vector<ReportLine> lines = EventLines(w, r.mandante, events);
  // The ellipsis is decided on the full count, before truncation: with 14 lines, 12 show and there
  // is no "..."; with 16 or more, 12 show and "..." follows.
  view.ellipsis = static_cast<int>(lines.size()) >= kReportEllipsisCount;
  if (static_cast<int>(lines.size()) > kReportLines) lines.resize(kReportLines);
  view.lines = std::move(lines);
  view.formation[0] = FormationText(r.posicoes1);
  view.formation[1] = FormationText(r.posicoes2);
  view.starters[0] = Starters(w, r.titulares1, r.posicoes1);
  view.starters[1] = Starters(w, r.titulares2, r.posicoes2);
  return view;
}

}  // namespace tornelio::screens
