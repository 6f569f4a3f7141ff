/*
 * Builds the round-results match panel from one MatchReport and the events filed with it.
 * ReportEvents copies the report's events into MatchEvent form. LineupLines walks each side's
 * starting slots and follows substitution chains, and PlayerLine scans every event to annotate a
 * player with goals, cards, injury and substitution minutes. Statistics are turned into home and
 * away percentages with PercentSplit.
 */
#include "screens/round_results/match_panel.h"

#include <algorithm>
#include <array>

#include "engine/match_engine.h"
#include "matchday/event_line.h"
#include "screens/common/report_stats.h"
#include "world/money.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

constexpr Rgb kBookedText{250, 220, 60};
constexpr Rgb kSentOffText{240, 80, 80};

bool IsScored(int kind) {
  return kind == kShotOnTarget || kind == kFreeKickGoal || kind == kPenaltyGoal;
}

std::string NameOf(const World& w, int player) {
  // An index of 0 or below, or one past the end of the player list, yields an empty name.
  if (player <= 0 || player >= static_cast<int>(w.players.size())) return {};
  return w.players[player].nome.utf8();
}

// One line of a lineup from the events of the match.
PanelPlayer PlayerLine(const World& w, int player, const std::vector<MatchEvent>& events,
                       int cameOnTick) {
  PanelPlayer line{player, NameOf(w, player), kWhite};
  // A substitute's line is prefixed with an up arrow and ends with the minute he came on.
  if (cameOnTick >= 0)
    line.text = "↑ " + line.text + " " + std::to_string(MatchMinute(cameOnTick)) + "'";
  int goals = 0;
  for (const MatchEvent& e : events) {
    if (e.player != player) continue;
    if (IsScored(e.kind)) ++goals;
    if (e.kind == kOwnGoal) line.text += " (contra)";
    // Each card event overwrites the colour, so the last card shown decides it.
    if (e.kind == kCardShown) line.colour = e.value == kYellowCard ? kBookedText : kSentOffText;
    if (e.kind == kInjury) line.text += " (contundido)";
    // Leaving the pitch, whether by ordinary or injury substitution, appends a down arrow and the
    // minute.
    if (e.kind == kSubstitution || e.kind == kInjurySubstitution)
      line.text += " ↓ " + std::to_string(MatchMinute(e.tick)) + "'";
  }
  // One goal reads " (gol)" and three read " (3 gols)"; own goals are marked separately and are
  // not counted.
  if (goals == 1) line.text += " (gol)";
  if (goals > 1) line.text += " (" + std::to_string(goals) + " gols)";
  return line;
}

std::vector<PanelPlayer> LineupLines(const World& w, const int32 (&starters)[kLineupSlots],
                                     const std::vector<MatchEvent>& events) {
  std::vector<PanelPlayer> lines;
  // The goalkeeper's slot 11 first, then slots 1..10.
  std::array<int, kLineupSlots> order{};
  // Slot 11, the last one, holds the goalkeeper and is moved to the front.
  order[0] = starters[kLineupSlots - 1];
  std::copy(starters, starters + kLineupSlots - 1, order.begin() + 1);
  for (int player : order) {
    if (player <= 0) continue;
    lines.push_back(PlayerLine(w, player, events, -1));
    // Whoever replaced him, and whoever replaced the replacement.
    for (int leaving = player;;) {
      const auto sub = std::find_if(events.begin(), events.end(), [&](const MatchEvent& e) {
        return (e.kind == kSubstitution || e.kind == kInjurySubstitution) && e.player == leaving;
      });
      if (sub == events.end() || sub->value <= 0) break;
      lines.push_back(PlayerLine(w, sub->value, events, sub->tick));
      leaving = sub->value;
    }
  }
  return lines;
}

}  // namespace

PercentPair PercentSplit(int home, int away) {
  // A zero or negative total returns the default 50 and 50.
  if (home + away <= 0) return {};
  // For 3 and 1, Round(75.0) gives 75 and away gets 25; away is 100 minus home, so the pair always
  // sums to 100.
  const int share = static_cast<int>(Round(home * 100.0 / (home + away)));
  return {share, 100 - share};
}

std::vector<MatchEvent> ReportEvents(const World& w, int report) {
  std::vector<MatchEvent> events;
  for (const ReportEvent& e : w.eventosRelatorio)
    if (e.report == report) events.push_back({e.kind, e.club, e.player, e.value, e.tick, 0});
  return events;
}

MatchPanel BuildMatchPanel(const World& w, int report) {
  const MatchReport& r = w.relatorios[report];
  MatchPanel panel;
  panel.attendance = "Público: " + FormatMoneyGrouped(r.publico);
  panel.stadium = w.clubs[r.mandante].estadio.utf8();
  panel.homeName = w.clubs[r.mandante].nome.utf8();
  panel.awayName = w.clubs[r.visitante].nome.utf8();
  panel.score = std::to_string(r.gols[0]) + " x " + std::to_string(r.gols[1]);
  // The shootout score is appended only when the report records a shootout.
  if (r.disputa)
    panel.score += " (pên. " + std::to_string(r.penaltisdisputa[0]) + " x " +
                   std::to_string(r.penaltisdisputa[1]) + ")";
  const std::vector<MatchEvent> events = ReportEvents(w, report);
  panel.lineups[0] = LineupLines(w, r.titulares1, events);
  panel.lineups[1] = LineupLines(w, r.titulares2, events);
  // Possession comes first, then each counted stat, read through its member pointer.
  const PercentPair possession = PercentSplit(r.stats[0].posse, r.stats[1].posse);
  panel.stats.push_back({"Posse de bola", possession.home, possession.away});
  for (const ReportStatField& s : kCountedReportStats) {
    const PercentPair split = PercentSplit(r.stats[0].*s.field, r.stats[1].*s.field);
    panel.stats.push_back({s.name, split.home, split.away});
  }
  return panel;
}

}  // namespace tornelio::screens
