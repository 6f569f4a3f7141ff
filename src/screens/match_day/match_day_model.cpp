/*
 * Keeps one panel for each match of the running group, with a changed flag per panel that the view
 * drains through TakeChanged. StartGroup rebuilds the panels from world match slots 1..MatchCount,
 * with a parallel list of each home club's division, and resets the clock and layout. Apply and
 * ShowNewEvents then put event lines on panels and refresh scores, and eventsSeen_ records how far
 * the world's match events have been handled. In the league phase, Sections and Links group the
 * panels by division.
 */
#include "screens/match_day/match_day_model.h"

#include <fmt/format.h>

#include <array>

#include "screens/common/event_colour.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio::screens {

namespace {

constexpr std::string_view kFirstHalf = "1º tempo";

// F1..F6: "Lento", "Normal", "Bem rápido", "Super rápido", "Ultra rápido",
// "Hiper rápido" of the speed list.
constexpr std::array<int, 6> kSpeedOfFunctionKey = {0, 1, 3, 4, 5, 6};

std::string DivisionName(int division) {
  // 2 gives "2ª divisão".
  return fmt::format("{}ª divisão", division);
}

}  // namespace

MatchDayPanel MatchDayModel::PanelOf(int slot) const {
  const Match& m = w_.jogos[slot];
  MatchDayPanel panel;
  panel.slot = slot;
  panel.home = m.mandante;
  panel.away = m.visitante;
  panel.homeName = w_.clubs[m.mandante].nome.utf8();
  panel.awayName = w_.clubs[m.visitante].nome.utf8();
  panel.attendance = "Público: " + FormatMoneyGrouped(m.publico);
  // A panel counts as human when either club is human.
  panel.human = w_.clubs[m.mandante].humano || w_.clubs[m.visitante].humano;
  return panel;
}

void MatchDayModel::StartGroup(const MatchDayRunner& runner) {
  panels_.clear();
  divisions_.clear();
  // Slots start at 1, so panel i holds slot i + 1, and divisions_ stays parallel to panels_.
  for (int slot = 1; slot <= runner.MatchCount(); ++slot) {
    panels_.push_back(PanelOf(slot));
    divisions_.push_back(w_.clubs[w_.jogos[slot].mandante].divisao);
  }
  // Every panel starts flagged, so the first TakeChanged returns them all.
  changed_.assign(panels_.size(), 1);
  humanPlays_ = !runner.HumanMatches().empty();
  title_ = GroupTitle(w_, runner.GroupKey());
  period_ = kFirstHalf;
  shootoutLabel_.clear();
  minute_ = 0;
  progress_ = 0;
  // Events recorded before the group starts are never shown.
  eventsSeen_ = w_.matchEvents.size();

  layout_ = MatchDayLayout::kSingle;
  divisionCount_ = 1;
  // Outside the league phase, a single section and one division are kept.
  if (w_.gs.phase != kEvLeague) return;
  divisionCount_ = w_.countryLeagues[runner.GroupKey()].divisionCount;
  layout_ = w_.gs.formato == kTwentyClubFormat ? MatchDayLayout::kFirstAndLower
                                               : MatchDayLayout::kAllDivisions;
  // The lower division of the one human club in division 3 or 4 shows
  // first, else the second.
  std::vector<int> humanDivisions;
  for (std::size_t i = 0; i < panels_.size(); ++i)
    for (int club : {panels_[i].home, panels_[i].away})
      if (w_.clubs[club].humano) humanDivisions.push_back(divisions_[i]);
  // One human club in division 3 sets 3; two human clubs, or one in division 1 or 2, falls back to
  // 2.
  lowerDivision_ = humanDivisions.size() == 1 && humanDivisions[0] >= 3 ? humanDivisions[0] : 2;
}

void MatchDayModel::MarkChanged(int panel) {
  // Out-of-range panels are ignored.
  if (panel >= 0 && panel < static_cast<int>(changed_.size())) changed_[panel] = 1;
}

std::vector<int> MatchDayModel::TakeChanged() {
  std::vector<int> changed;
  for (std::size_t i = 0; i < changed_.size(); ++i)
    if (changed_[i]) changed.push_back(static_cast<int>(i));
  // Flags are cleared after reading, so each change is reported once.
  std::fill(changed_.begin(), changed_.end(), 0);
  return changed;
}

void MatchDayModel::UpdateScores() {
  for (std::size_t i = 0; i < panels_.size(); ++i) {
    const Match& m = w_.jogos[panels_[i].slot];
    // Only a panel whose score differs gets flagged.
    if (panels_[i].goals[0] == m.gols[0] && panels_[i].goals[1] == m.gols[1]) continue;
    panels_[i].goals[0] = m.gols[0];
    panels_[i].goals[1] = m.gols[1];
    changed_[i] = 1;
  }
}

void MatchDayModel::Apply(const ClockUpdate& update) {
  // The last label becomes the period text.
  if (!update.labels.empty()) period_ = update.labels.back();
  // A negative minute leaves both the minute and the progress unchanged.
  if (update.minute >= 0) {
    minute_ = update.minute;
    progress_ = update.minute;
  }
  // The reset runs after the minute, so the progress ends at 0 even when a minute was given.
  if (update.resetProgress) progress_ = 0;
  for (const EventLine& line : update.events)
    ShowLine(line.event, line.icon);
  if (update.clearLines) {
    for (std::size_t i = 0; i < panels_.size(); ++i) {
      // Panels already clear are skipped, so they are not flagged.
      if (panels_[i].line.empty() && panels_[i].icon.empty()) continue;
      panels_[i].line.clear();
      panels_[i].icon.clear();
      changed_[i] = 1;
    }
  }
  UpdateScores();
  // Moves past every event, so events not listed in this update are not shown later by
  // ShowNewEvents.
  eventsSeen_ = w_.matchEvents.size();
}

// Events without an icon are never shown.
void MatchDayModel::ShowLine(int eventIndex, std::string_view icon) {
  if (icon.empty()) return;
  const EventLineParts parts = ShownEventParts(w_, eventIndex, w_.gs.opnegrito != 0);
  // The event's match slot picks the panel that gets the line.
  const int panel = PanelOfSlot(w_.matchEvents[eventIndex].match);
  MatchDayPanel& p = panels_[panel];
  p.line = parts.text;
  p.lineColour = EventRgb(parts.colour);
  p.lineBold = parts.bold;
  p.icon = icon;
  MarkChanged(panel);
}

void MatchDayModel::ShowNewEvents() {
  // Only events added since the last pass are shown.
  for (std::size_t i = eventsSeen_; i < w_.matchEvents.size(); ++i) {
    const int event = static_cast<int>(i);
    ShowLine(event, EventIcon(w_.matchEvents[event]));
  }
  eventsSeen_ = w_.matchEvents.size();
  UpdateScores();
}

void MatchDayModel::ShowShootouts(const GroupEnd& end) {
  for (const ShootoutScore& s : end.shootouts) {
    const int panel = PanelOfSlot(s.slot);
    panels_[panel].penalties = fmt::format("Pênaltis: {}x{}", s.goalsA, s.goalsB);
    MarkChanged(panel);
  }
  // The label is set only when at least one shootout took place.
  if (!end.shootouts.empty()) shootoutLabel_ = kShootoutLabel;
}

std::vector<PanelSection> MatchDayModel::Sections() const {
  std::vector<PanelSection> sections;
  // A single layout gives one untitled section with every panel in slot order.
  if (layout_ == MatchDayLayout::kSingle) {
    PanelSection all;
    for (std::size_t i = 0; i < panels_.size(); ++i)
      all.panels.push_back(static_cast<int>(i));
    sections.push_back(std::move(all));
    return sections;
  }
  for (int division = 1; division <= divisionCount_; ++division) {
    PanelSection section{DivisionName(division), division, {}};
    for (std::size_t i = 0; i < panels_.size(); ++i)
      if (divisions_[i] == division) section.panels.push_back(static_cast<int>(i));
    // Divisions without a match in this group get no section.
    if (!section.panels.empty()) sections.push_back(std::move(section));
  }
  return sections;
}

std::vector<DivisionLink> MatchDayModel::Links() const {
  std::vector<DivisionLink> links;
  // Only the first-and-lower layout has links: one per division from 2, with the current lower
  // division flagged.
  if (layout_ != MatchDayLayout::kFirstAndLower) return links;
  for (int division = 2; division <= divisionCount_; ++division)
    links.push_back(
        {division, fmt::format("[ ver {}ª divisão ]", division), division == lowerDivision_});
  return links;
}

void MatchDayModel::ShowLowerDivision(int division) {
  // Other layouts and out-of-range divisions are ignored.
  if (layout_ == MatchDayLayout::kFirstAndLower && division >= 2 && division <= divisionCount_)
    lowerDivision_ = division;
}

std::string MatchDayModel::MinuteText() const {
  // Minute 45 gives "45'", and minute 0 gives an empty text.
  return minute_ > 0 ? fmt::format("{}'", minute_) : std::string();
}

int MatchDayModel::Interval() const {
  return TickInterval(w_.gs, humanPlays_);
}

int MatchDayModel::SpeedIndexOfKey(int functionKey) {
  // Keys outside 1..6 give -1. Key 3 gives speed index 3, because index 2 is absent from the
  // table.
  if (functionKey < 1 || functionKey > static_cast<int>(kSpeedOfFunctionKey.size())) return -1;
  return kSpeedOfFunctionKey[functionKey - 1];
}

InMatchWindowRequest MatchDayModel::WindowForKeys() const {
  for (const MatchDayPanel& p : panels_) {
    if (!p.human) continue;
    // The first human match wins, and its home club is preferred when both clubs are human. With
    // no human match, an empty request is returned.
    const int club = w_.clubs[p.home].humano ? p.home : p.away;
    return {p.slot, club};
  }
  return {};
}

}  // namespace tornelio::screens
