/*
 * Keeps a club's derived squad figures in step with the player table. The roster lookup gives a
 * club's player indices; the recount, wage-bill and set-piece routines read those players and
 * write the results into the club or its account. The overloads without a squad argument fetch the
 * squad themselves, while callers already holding one pass it to skip a second lookup.
 * Availability is judged against the current calendar day's event code and date.
 */
#include "world/squad.h"

#include "world/player_rules.h"
#include "world/player_tables.h"

namespace tornelio {
namespace {

struct DayOfPlay {
  int competition;
  Date date;
};

// Before the calendar is built availability is judged for friendlies at the
// calendar's epoch: players fresh from the files (no return date) are all
// available.
DayOfPlay CurrentDay(const World& w) {
  const int day = w.gs.currentDay;
  // Days are 1-based, so day 1 reads calendar element 0. A day of 0 or one past kCalendarDays
  // gives competition 0 and date 0.0.
  if (day < 1 || day > kCalendarDays) return {0, 0.0};
  const CalendarDay& slot = w.calendar[day - 1];
  return {slot.eventCode, slot.date};
}

}  // namespace

std::vector<int> SquadOf(const World& w, int club) {
  return w.rosters.Of(w.players, club);
}

std::vector<std::vector<int>> SquadsByClub(const World& w) {
  // Builds new vectors from only the first clubs.size() lists of the shared roster result, indexed
  // by club; any lists past that count are left out.
  const std::vector<std::vector<int>>& all = w.rosters.All(w.players, w.clubs.size());
  return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(w.clubs.size())};
}

void RecountSquad(World& w, int club, const std::vector<int>& squad) {
  Club& c = w.clubs[club];
  const DayOfPlay day = CurrentDay(w);
  // Every count is reset before the loop, so a recount replaces the old figures instead of adding
  // to them. A position outside 0..kPositionCount-1 counts toward numjogadores but toward no
  // position bucket.
  c.numjogadores = static_cast<int32>(squad.size());
  c.disponiveis = 0;
  for (int32& count : c.porposicao)
    count = 0;
  for (int i : squad) {
    const Player& p = w.players[i];
    if (p.posicao >= 0 && p.posicao < kPositionCount) ++c.porposicao[p.posicao];
    if (IsAvailable(p, day.competition, day.date)) ++c.disponiveis;
  }
}

void RecountSquad(World& w, int club) {
  RecountSquad(w, club, SquadOf(w, club));
}

void RecomputeWageBill(World& w, int club, const std::vector<int>& squad) {
  // National teams follow the clubs and keep no accounts.
  if (club < 0 || static_cast<std::size_t>(club) >= w.clubAccounts.size()) return;
  // The wages are summed in 64 bits and narrowed to int32 only when stored in the account.
  std::int64_t bill = 0;
  for (int i : squad)
    bill += MoneyToUnits(w.players[i].salario);
  w.clubAccounts[club].wagebill = static_cast<int32>(bill);
}

void RecomputeWageBill(World& w, int club) {
  RecomputeWageBill(w, club, SquadOf(w, club));
}

void ChooseSetPieceTaker(World& w, int club, const std::vector<int>& squad) {
  // Finalização, Armação, Passe; -1 takes any starter.
  constexpr int kTakerCharacteristics[] = {9, 4, 11, -1};
  // Each characteristic is tried over the whole squad before the next one is tried. If no starter
  // has 9 but some have 4, the first of those in squad order becomes batedor. Only players with
  // escalacao 1 qualify, so with no starters batedor is left unchanged.
  for (int characteristic : kTakerCharacteristics) {
    for (int i : squad) {
      const Player& p = w.players[i];
      if (p.escalacao != 1) continue;
      if (characteristic >= 0 && p.caracteristica1 != characteristic) continue;
      w.clubs[club].batedor = i;
      return;
    }
  }
}

void RepairCharacteristics(World& w, int club) {
  const auto valid = [](int c) { return c >= 0 && c < kCharacteristicCount; };
  for (int index : SquadOf(w, club)) {
    Player& p = w.players[index];
    const bool keeper = p.posicao == kGoleiro;
    // Only values outside 0..kCharacteristicCount-1 are replaced: keepers get 0 and 1, other
    // players get 13 and 11, and valid values are kept.
    if (!valid(p.caracteristica1)) p.caracteristica1 = keeper ? 0 : 13;
    if (!valid(p.caracteristica2)) p.caracteristica2 = keeper ? 1 : 11;
  }
}

}  // namespace tornelio
