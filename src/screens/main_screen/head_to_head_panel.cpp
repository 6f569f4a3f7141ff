/*
 * Builds the main screen's head-to-head panel from the history query: a title counting games and
 * draws, one line per club, and the last meeting or the first-meeting text.
 */
#include "screens/main_screen/head_to_head_panel.h"

#include <fmt/format.h>

#include "career/history_queries.h"

namespace tornelio::screens {
namespace {

HeadToHeadClubLine LineOf(const World& w, const HeadToHeadSummary& s) {
  return {s.club, w.clubs[s.club].nome.utf8(), s.won, s.lost, s.goalsFor, s.goalsAgainst};
}

// Singular words are used for exactly one: Title(1, 0) gives "Histórico de Confrontos  1 jogo (0
// empates)".
std::string Title(int played, int drawn) {
  return fmt::format("Histórico de Confrontos  {} {} ({} {})", played,
                     played == 1 ? "jogo" : "jogos", drawn, drawn == 1 ? "empate" : "empates");
}

}  // namespace

HeadToHeadPanel HeadToHeadPanelOf(const World& w, int club, int opponent) {
  const HeadToHeadList list = HeadToHeadOf(w, club, opponent);
  const int played = static_cast<int>(list.rows.size());
  HeadToHeadPanel panel;
  // Draws are the games the club neither won nor lost: 10 games with 4 won and 3 lost give 3
  // draws.
  panel.title = Title(played, played - list.first.won - list.first.lost);
  panel.own = LineOf(w, list.first);
  panel.opponent = LineOf(w, list.second);
  panel.canListAll = played > 0;
  if (list.rows.empty()) {
    panel.lastGame = kFirstMeetingText;
  } else {
    const HeadToHeadRow& last = list.rows.back();
    panel.lastGame = fmt::format("{} - {} {} {}", last.year, last.home, last.score, last.away);
  }
  return panel;
}

}  // namespace tornelio::screens
