/*
 * Runs the match clock of a group. Before play, the starting lineups are copied into the match
 * slots, each match gets its own generator stream, and goals are scheduled. A watched group then
 * advances one tick per ClockTick, which also builds the screen's update. A background group plays
 * every tick at once on the match threads, and the logs are merged afterwards. MatchDayRunner
 * moves through the day's groups: MoveOn plays unwatched groups straight away and stops at a
 * watched one. ClockTick reports full time, the caller runs EndOfGroup, and after the last group
 * the day closes.
 */
#include "matchday/runner.h"

#include "matchday/lineup.h"
#include "matchday/match_threads.h"

namespace tornelio {

namespace {

bool Regular(const World& w, const Match& m) {
  return !LineupOf(w, m, kHomeSide).irregular && !LineupOf(w, m, kAwaySide).irregular;
}

void CopyStartingLineup(const MatchLineup& lineup, int32* players, int32* codes) {
  for (int i = 0; i < kLineupSlots; ++i) {
    players[i] = lineup.titular[i];
    codes[i] = lineup.posicao[i];
  }
}

// Copies are taken at kick-off because the lineup records are later filed as final elevens. The
// copies keep the starting elevens for the reports.
void CopyStartingLineups(World& w, int matchCount) {
  for (int slot = 1; slot <= matchCount; ++slot) {
    Match& m = w.jogos[slot];
    CopyStartingLineup(LineupOf(w, m, kHomeSide), m.titulares1, m.posicoes1);
    CopyStartingLineup(LineupOf(w, m, kAwaySide), m.titulares2, m.posicoes2);
  }
}

}  // namespace

void KickOffSlots(MatchDay& day, int matchCount) {
  CopyStartingLineups(day.world, matchCount);
  SeedMatchStreams(day, matchCount);
  for (int slot = 1; slot <= matchCount; ++slot)
    ScheduleGoals(day, slot);
}

// A match over after its stoppage time no longer ticks, but its scheduled
// goals up to tick 190 still count.
void TickSlot(MatchDay& day, int slot, int tick, bool onlyRegularGoals, std::vector<int>* events) {
  const Match& m = day.world.jogos[slot];
  day.matchSlots[slot].clock = tick;
  // Every match ticks up to tick 182. Past that, a match ticks only while the tick is within its
  // end: with fim 186 it plays ticks 183 to 186 and then stops.
  if (tick <= kLastRegularTick || tick <= m.fim) {
    const int event = PlayTick(day, slot);
    if (event >= 0 && events != nullptr) events->push_back(event);
  }
  // While watched, a match with an irregular lineup plays no scheduled goals.
  if (onlyRegularGoals && !Regular(day.world, day.world.jogos[slot])) return;
  const EventRange goals = PlayScheduledGoals(day, slot, tick);
  if (events == nullptr) return;
  for (int i = goals.first; i < goals.first + goals.count; ++i)
    events->push_back(i);
}

// Nothing a match does in the background reaches another match of the
// group: each draws from its own stream and touches only its own clubs,
// players and lineups, so the matches are played side by side, each whole,
// and what they leave for the shared tables is merged afterwards.
void PlaySlotsInBackground(MatchDay& day, int matchCount) {
  CopyStartingLineups(day.world, matchCount);
  SeedMatchStreams(day, matchCount);
  // The flag is set before the threads start. The shared tables are filled only by MergeSlotLogs,
  // once every match is done.
  day.apart = true;
  ForEachMatch(matchCount, [&day](int slot) {
    ScheduleGoals(day, slot);
    for (int tick = 1; tick <= kMaxTicks; ++tick)
      TickSlot(day, slot, tick, false, nullptr);
  });
  MergeSlotLogs(day, matchCount);
}

MatchDayRunner::MatchDayRunner(World& w, MatchDecisions* decisions, PenaltyDecisions* penalties)
    : w_(w), day_(w) {
  // Without given decision objects, the runner's own automatic ones answer. The recorder is always
  // the runner's own.
  day_.decisions = decisions != nullptr ? decisions : &autoDecisions_;
  day_.penalties = penalties != nullptr ? penalties : &autoPenalties_;
  day_.recorder = &recorder_;
}

void MatchDayRunner::OpenMatchDay() {
  PrepareDayLineups(w_, w_.gs.phase);
  todaysFixtures_ = TodaysFixtures();
  dayClosed_ = false;
  leagueFinished_ = false;
  ntTournamentFinished_ = false;
  // Set to -1 so that MoveOn's first increment starts at group 0.
  group_ = -1;
  MoveOn();
}

void MatchDayRunner::ShowEvents(const std::vector<int>& events, ClockUpdate& update) {
  const GameState& gs = w_.gs;
  for (int i : events) {
    EventLine line = ShowEvent(w_, i, gs.opnegrito != 0, gs.opsom != 0);
    if (!line.sound.empty()) update.sounds.push_back(line.sound);
    if (line.humanSendOff) {
      if (gs.opsom) update.sounds.push_back("expulsao");
      // A send-off of a human club opens that club's in-match window.
      update.windows.push_back({line.slot, w_.matchEvents[i].club});
    }
    update.events.push_back(std::move(line));
  }
}

void MatchDayRunner::HalfTime(ClockUpdate& update) {
  update.labels.push_back(kHalfTimeLabel);
  if (w_.gs.opsom) update.sounds.push_back("intervalo");
  if (w_.gs.opintervalo) {
    for (int slot : humanMatches_) {
      const Match& m = w_.jogos[slot];
      // Opens a window for each human match, for the human club: the home club if it is human,
      // otherwise the away club.
      update.windows.push_back({slot, w_.clubs[m.mandante].humano ? m.mandante : m.visitante});
    }
  }
  update.clearLines = true;
  update.labels.push_back(kSecondHalfLabel);
  update.resetProgress = true;
}

ClockUpdate MatchDayRunner::ClockTick() {
  ClockUpdate update;
  // A clock of 0 means the group has not kicked off yet. Full time resets the clock to 0, so the
  // next group's first tick kicks off again.
  if (clock_ == 0) KickOffSlots(day_, matchCount_);
  update.clock = ++clock_;
  if (clock_ == 1) {
    update.labels.push_back(kFirstHalfLabel);
    update.minute = 1;
  }
  std::vector<int> events;
  for (int slot = 1; slot <= matchCount_; ++slot)
    TickSlot(day_, slot, clock_, true, &events);
  ShowEvents(events, update);
  // The minute label moves only on even clocks up to 182, and not at half time (92).
  if (clock_ % 2 == 0 && clock_ <= kLastRegularTick && clock_ != kHalfTimeClock) {
    update.minute = MinuteOf(clock_);
  }
  if (clock_ == kHalfTimeClock) HalfTime(update);
  if (clock_ == kLastRegularTick) update.labels.push_back(kStoppageLabel);
  if (clock_ == kMaxTicks) {
    update.labels.push_back(kFullTimeLabel);
    clock_ = 0;
    update.groupEnded = true;
    if (w_.gs.opsom) update.sounds.push_back("fimjogo");
  }
  return update;
}

void MatchDayRunner::PlayBackground() {
  PlaySlotsInBackground(day_, matchCount_);
  EndOfGroup();
}

GroupEnd MatchDayRunner::EndOfGroup() {
  GroupEnd end;
  FinishGroup(end);
  MoveOn();
  return end;
}

void MatchDayRunner::MoveOn() {
  // A group with no match today is skipped. A watched group returns still set up, and the day
  // stays open for its ticks. Only after the last group does CloseDay run.
  for (++group_; group_ < GroupCount(); ++group_) {
    if (!PlayGroup(group_)) continue;
    if (watched_) return;
    GroupEnd end;
    PlaySlotsInBackground(day_, matchCount_);
    FinishGroup(end);
  }
  CloseDay();
}

void MatchDayRunner::PlayDay() {
  OpenMatchDay();
  while (!dayClosed_) {
    // The loop ends when CloseDay sets dayClosed_, possibly already inside OpenMatchDay.
    if (ClockTick().groupEnded) EndOfGroup();
  }
}

}  // namespace tornelio
