/*
 * Turns notice data into display strings: a state's champion lines, one row per sacking with the
 * club and both coach names, and the fixed texts of a player's death notice.
 */
#include "screens/notices/notice_texts.h"

#include "club/squad_events.h"

namespace tornelio::screens {
namespace {

std::string CoachName(const World& w, int coach) {
  // A coach number out of range, such as a negative one, shows as "-" instead of being used to
  // index w.coaches.
  if (coach < 0 || coach >= static_cast<int>(w.coaches.size())) return "-";
  return w.coaches[coach].nome.utf8();
}

}  // namespace

std::vector<std::string> StateChampionTexts(const competitions::StateChampionLine& line) {
  std::vector<std::string> texts = {line.state, "Campeão: " + line.champion,
                                    "Vice: " + line.runnerUp};
  // The scorer line is left out when no top scorer is named, so three or four lines come back.
  if (!line.topScorer.empty()) texts.push_back("Artilheiro: " + line.topScorer);
  return texts;
}

std::vector<SackingRow> SackingRows(const World& w, const std::vector<RoundSacking>& sackings) {
  std::vector<SackingRow> rows;
  for (const RoundSacking& s : sackings)
    rows.push_back({s.club, w.clubs[s.club].nome.utf8(), CoachName(w, s.sacked),
                    CoachName(w, s.hired), std::string(SackingReason(s.reason))});
  return rows;
}

DeathNotice DeathNoticeOf(const World& w, int player) {
  return {std::string(kDeathTitle), w.players[player].nome.utf8(), std::string(kDeathText),
          std::string(kDeathPenaltyText)};
}

}  // namespace tornelio::screens
