/*
 * Reads one match slot of the world and the lineup of the side on show to build the window's
 * header, event lines, statistics and shirts, and turns a dropped shirt into an InMatchChange.
 * Only the slot and side are held, and every getter rereads the world, so a command's effect shows
 * on the next call. Apply and the tactics setters never write to the world themselves: they send a
 * command through the runner and return its refusal text, or empty once it ran.
 */
#include "screens/in_match/in_match_model.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/match_engine.h"
#include "matchday/event_line.h"
#include "matchday/runner.h"
#include "matchday/shown_statistics.h"
#include "screens/common/report_stats.h"
#include "world/money_format.h"

namespace tornelio::screens {
namespace {

constexpr int kGoalkeeperSlot = kLineupSlots;

// PeriodOf keeps the last entry whose fromTick has been reached, so the entries must stay in
// rising fromTick order.
struct Period {
  int fromTick;
  std::string_view name;
};
// The period label of the match-day screen from each tick on.
constexpr std::array<Period, 4> kPeriods = {{
    {1, kFirstHalfLabel},
    {kHalfTimeClock, kHalfTimeLabel},
    {kSecondHalfTick, kSecondHalfLabel},
    {kLastRegularTick, kStoppageLabel},
}};

// A tick below 1 reaches no entry and gives an empty label.
std::string_view PeriodOf(int tick) {
  std::string_view name;
  for (const Period& p : kPeriods)
    if (tick >= p.fromTick) name = p.name;
  return name;
}

// The minute the match-day screen shows at `tick`: set on tick 1 and on the
// even ticks up to the end of regular time, kept through half-time.
int ShownMinute(int tick) {
  int t = std::min(tick, kLastRegularTick);
  // Odd ticks above 1 fall back one, so the minute moves every second tick: tick 7 shows the
  // minute of tick 6. Ticks past regular time stay on its last minute.
  if (t > 1 && t % 2 != 0) --t;
  // At the half-time tick the clock keeps the minute of two ticks before.
  if (t == kHalfTimeClock) t -= 2;
  return MinuteOf(t);
}

}  // namespace

int SlotOfShirt(int shirt) {
  return shirt == 0 ? kGoalkeeperSlot : shirt;
}
int ShirtOfSlot(int lineupSlot) {
  return lineupSlot == kGoalkeeperSlot ? 0 : lineupSlot;
}

InMatchModel::InMatchModel(const World& w, int slot, int side, CommandRunner run)
    : w_(w), run_(std::move(run)), slot_(slot), side_(side) {}

const Match& InMatchModel::M() const {
  return w_.jogos[slot_];
}
const MatchLineup& InMatchModel::Lineup() const {
  return LineupOf(w_, M(), side_);
}

int InMatchModel::Club() const {
  return ClubOf(M(), side_);
}

void InMatchModel::SwitchSide() {
  side_ = side_ == kHomeSide ? kAwaySide : kHomeSide;
}

// Reads the humano flag of the club on show, so after SwitchSide whether edits are allowed depends
// on the other club.
bool InMatchModel::Editable() const {
  return w_.clubs[Club()].humano != 0;
}

InMatchHeader InMatchModel::Header() const {
  const Match& m = M();
  InMatchHeader h;
  h.clubs[0] = m.mandante;
  h.clubs[1] = m.visitante;
  for (int side = 0; side < 2; ++side) {
    const tornelio::Club& club = w_.clubs[h.clubs[side]];
    h.names[side] = club.nome.utf8();
    if (club.tecnico >= 0) h.coaches[side] = "Tec: " + w_.coaches[club.tecnico].nome.utf8();
  }
  h.score = std::to_string(m.gols[0]) + " x " + std::to_string(m.gols[1]);
  h.stadium = m.estadio.utf8();
  h.attendance = "Público: " + FormatMoneyGrouped(m.publico);
  h.receipts = "Renda: " + FormatMoneyDollar(m.renda);
  h.clock = std::to_string(ShownMinute(m.tick)) + "'";
  h.period = PeriodOf(m.tick);
  return h;
}

// Keeps this slot's events in their matchEvents order and hands them to EventLines together with
// the home club.
std::vector<ReportLine> InMatchModel::Lines() const {
  std::vector<MatchEvent> events;
  std::copy_if(w_.matchEvents.begin(), w_.matchEvents.end(), std::back_inserter(events),
               [this](const MatchEvent& e) { return e.match == slot_; });
  return EventLines(w_, M().mandante, events);
}

// Possession comes first, as per cent from the shown possession ticks. Then there is one row per
// kCountedReportStats entry, reading the same member of both sides through its member pointer.
std::vector<PanelStat> InMatchModel::Stats() const {
  const Match& m = M();
  const std::array<int32, 2> ticks = ShownPossession(w_, m);
  const PercentPair possession = PercentSplit(ticks[0], ticks[1]);
  std::vector<PanelStat> stats = {{"Posse de Bola", possession.home, possession.away}};
  const ReportStats sides[2] = {StatsOf(m, 0), StatsOf(m, 1)};
  for (const ReportStatField& s : kCountedReportStats)
    stats.push_back({s.name, sides[0].*s.field, sides[1].*s.field});
  return stats;
}

std::string InMatchModel::Formation() const {
  return FormationString(Lineup());
}

std::string InMatchModel::Title() const {
  return w_.clubs[Club()].nome.utf8() + " " + Formation();
}

Shirt InMatchModel::ShirtAt(int shirt) const {
  const MatchLineup& l = Lineup();
  // Bench shirts read reserva by place, with position 0. Pitch shirts map through SlotOfShirt to a
  // zero-based titular index, so shirt 0 reads the last entry, the goalkeeper's.
  if (shirt >= kMatchPitchShirts) return MakeShirt(w_, l.reserva[shirt - kMatchPitchShirts], 0);
  const int index = SlotOfShirt(shirt) - 1;
  Shirt pitchShirt = MakeShirt(w_, l.titular[index], l.posicao[index]);
  // A shirt is marked off the pitch only when it holds a player id above 0 whose emcampo flag is
  // clear.
  pitchShirt.offPitch = pitchShirt.player > 0 && !w_.players[pitchShirt.player].emcampo;
  return pitchShirt;
}

bool InMatchModel::ShirtShown(int shirt) const {
  return shirt < kMatchPitchShirts || Lineup().reserva[shirt - kMatchPitchShirts] > 0;
}

// Starters are searched before the bench, and ids of 0 or below never match, so empty places are
// never returned.
int InMatchModel::ShirtOf(int player) const {
  if (player <= 0) return -1;
  const MatchLineup& l = Lineup();
  for (int i = 0; i < kLineupSlots; ++i)
    if (l.titular[i] == player) return ShirtOfSlot(i + 1);
  for (int i = 0; i < kBenchPlaces; ++i)
    if (l.reserva[i] == player) return kMatchPitchShirts + i;
  return -1;
}

int InMatchModel::Style() const {
  return w_.clubs[Club()].estilo;
}
int InMatchModel::Marking() const {
  return w_.clubs[Club()].marcacao;
}
int InMatchModel::AttackFocus() const {
  return w_.clubs[Club()].ataque;
}

InMatchChange InMatchModel::DropOnShirt(int player, int shirt) const {
  using Kind = InMatchChange::Kind;
  const int from = ShirtOf(player);
  // Any of these gives kNone: a read-only side, a player not in this lineup, a drop on his own
  // shirt, or a target outside 0..17.
  if (!Editable() || from < 0 || from == shirt || shirt < 0 || shirt >= kMatchShirts) return {};
  const bool fromBench = from >= kMatchPitchShirts;
  const bool toBench = shirt >= kMatchPitchShirts;
  if (fromBench && toBench) return {};
  if (!fromBench && !toBench) return {Kind::kSwap, SlotOfShirt(from), SlotOfShirt(shirt)};
  const int bench = fromBench ? from : shirt;
  const int pitch = fromBench ? shirt : from;
  // Whichever end is on the bench gives the place, counted from 1. Bench shirt 12 dropped on pitch
  // shirt 4, or 4 dropped on 12, gives kSubstitute of slot 4 with place 2.
  return {Kind::kSubstitute, SlotOfShirt(pitch), bench - kMatchPitchShirts + 1};
}

InMatchChange InMatchModel::DropOnPitch(int player, PitchPoint point) const {
  const int from = ShirtOf(player);
  // Shirt 0 is the goalkeeper's, which stays in goal.
  if (!Editable() || from <= 0 || from >= kMatchPitchShirts) return {};
  // The code is whatever CodeAt gives for the point; no check of it is made here.
  return {InMatchChange::Kind::kMove, SlotOfShirt(from), CodeAt(point)};
}

std::string InMatchModel::PositionName(int code) {
  return "Posição " + std::to_string(code) + " (" + CodeInfo(code).letter + ")";
}

std::string InMatchModel::Apply(const InMatchChange& change) {
  switch (change.kind) {
    case InMatchChange::Kind::kSwap:
      return Run(cmd::SwapPlayers{slot_, side_, change.lineupSlot, change.other});
    case InMatchChange::Kind::kMove:
      return Run(cmd::MovePlayer{slot_, side_, change.lineupSlot, change.other});
    case InMatchChange::Kind::kSubstitute:
      return Run(cmd::Substitute{slot_, side_, change.lineupSlot, change.other});
    case InMatchChange::Kind::kNone:
      break;
  }
  return {};
}

std::string InMatchModel::SetTactics(int style, int marking, int focus) {
  return Run(cmd::MatchTactics{slot_, side_, style, marking, focus});
}

std::string InMatchModel::Run(const Command& command) {
  const CommandResult result = run_(command);
  if (result.ok) return {};
  // A refusal with no message becomes kActionUnavailable, since an empty string would read as
  // success.
  return result.message.empty() ? std::string(kActionUnavailable) : result.message;
}

// The other two values are reread from the club, so each MatchTactics command carries all three.
std::string InMatchModel::SetStyle(int style) {
  return SetTactics(style, Marking(), AttackFocus());
}
std::string InMatchModel::SetMarking(int marking) {
  return SetTactics(Style(), marking, AttackFocus());
}
std::string InMatchModel::SetAttackFocus(int focus) {
  return SetTactics(Style(), Marking(), focus);
}

}  // namespace tornelio::screens
