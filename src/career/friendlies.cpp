/*
 * Lets a human coach book friendlies on the calendar's friendly days. FriendlyDates lists open
 * dates up to FriendlyDateLimit. ProposeFriendly checks the opponent's answer in a fixed order and
 * quotes a fee from the division or level tables. BookFriendly then charges the fee and appends a
 * Friendlies row and a fixture. OfferPreSeasonFriendlies runs the booking screen for each human
 * club with a club, pointing gs.humanClub at each one in turn.
 */
#include "career/friendlies.h"

#include <algorithm>
#include <array>

#include "club/finances.h"
#include "competitions/fixtures.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

constexpr int kLastDay = kCalendarDays;

// The fee of a club of the human club's country, by its division 0..4.
struct Fee {
  std::int64_t home;
  std::int64_t away;
};
// Indexed by the opponent's division clamped to 0..4, so a division of 7 pays the division-4 fee.
constexpr std::array<Fee, 5> kFeeByDivision = {
    {{20000, 10000}, {150000, 50000}, {100000, 40000}, {40000, 20000}, {15000, 10000}}};

// The fee of a foreign club by the top of its level band; above 25 free.
struct LevelFee {
  int maxLevel;
  Fee fee;
};
// The first band whose maxLevel is at least the opponent's nivel sets the fee: nivel 12 pays
// {80000, 20000}, while nivel 26 or below 1 pays nothing.
constexpr std::array<LevelFee, 4> kFeeByLevel = {
    {{10, {60000, 20000}}, {15, {80000, 20000}}, {20, {200000, 80000}}, {25, {300000, 100000}}}};

// A club of reputation `famous` refuses human clubs below `needed`.
struct Refusal {
  int famous;
  int needed;
};
// Only exact reputations refuse: a reputation-5 club turns down a human club with reputation 2,
// while clubs of reputation 3 or 6 never refuse.
constexpr std::array<Refusal, 2> kRefusals = {{{5, 3}, {4, 2}}};

bool OpenOn(const Friendly& f, Date date) {
  return !f.encerrado && f.data == date;
}

bool HasFriendlyOnDate(const World& w, int club, Date date) {
  return std::any_of(w.friendlies.begin(), w.friendlies.end(), [&](const Friendly& f) {
    // Closed rows and rows on other dates don't count.
    return OpenOn(f, date) && (f.mandante == club || f.visitante == club);
  });
}

// Calendar days run 1..kLastDay and sit at calendar[day - 1].
Date DateOfDay(const World& w, int day) {
  return w.calendar[day - 1].date;
}

bool Refuses(const Club& opponent, const Club& human) {
  return std::any_of(kRefusals.begin(), kRefusals.end(), [&](const Refusal& r) {
    return opponent.reputacao == r.famous && human.reputacao < r.needed;
  });
}

Fee FeeOf(const Club& human, const Club& opponent) {
  // Clubs of the human club's country are priced by division whatever their nivel; foreign clubs
  // by nivel only.
  if (opponent.pais == human.pais) {
    const int division =
        std::clamp(opponent.divisao, 0, static_cast<int>(kFeeByDivision.size()) - 1);
    return kFeeByDivision[division];
  }
  if (opponent.nivel < 1) return {0, 0};
  for (const LevelFee& band : kFeeByLevel)
    if (opponent.nivel <= band.maxLevel) return band.fee;
  return {0, 0};
}

// A human-coached opponent plays for free, so its fee never stands in the
// way of the booking.
std::int64_t ChargedFee(const World& w, int club, int opponent, bool atHome) {
  return w.clubs[opponent].humano ? 0 : FriendlyFee(w, club, opponent, atHome);
}

std::string ClubName(const World& w, int club) {
  return w.clubs[club].nome.utf8();
}

}  // namespace

bool ClubHasFriendlyOn(const World& w, int club, int day) {
  return HasFriendlyOnDate(w, club, DateOfDay(w, day));
}

bool FriendlyBookedOn(const World& w, int day) {
  return ClubHasFriendlyOn(w, w.gs.humanClub, day);
}

void CancelClubFriendlies(World& w, int club) {
  for (Friendly& f : w.friendlies) {
    // Rows already closed are left as they are.
    if (f.encerrado || (f.mandante != club && f.visitante != club)) continue;
    f.encerrado = 1;
    // Besides closing the row, both sides are cleared to -1, so it names no club afterwards.
    f.mandante = -1;
    f.visitante = -1;
  }
}

FriendlyLimit FriendlyDateLimit(const World& w, bool preSeason) {
  // Outside pre-season the limit is the last calendar day, with no note.
  if (!preSeason) return {kLastDay, {}};
  for (int day = 1; day <= kLastDay; ++day) {
    const int code = w.calendar[day - 1].eventCode;
    // Whichever league or state day comes first ends pre-season; with neither, the limit is the
    // last day.
    if (code == kEvLeague)
      return {day, "Camp. nacional se inicia em " + FormatDate(DateOfDay(w, day))};
    if (code == kEvState)
      return {day, "Camp. estadual se inicia em " + FormatDate(DateOfDay(w, day))};
  }
  return {kLastDay, {}};
}

std::vector<int> FriendlyDates(const World& w, int club, bool preSeason) {
  const FriendlyLimit limit = FriendlyDateLimit(w, preSeason);
  const Date today = Today(w);
  const Date last = DateOfDay(w, limit.day);
  std::vector<int> days;
  for (int day = 1; day <= kLastDay; ++day) {
    const CalendarDay& d = w.calendar[day - 1];
    // Dates, not day numbers, are compared: only friendly days strictly after today and no later
    // than the limit's date qualify. In pre-season the limit day is itself a league or state day,
    // so the last bookable date falls before it.
    if (d.eventCode != kEvFriendly || d.date <= today || d.date > last) continue;
    if (!HasFriendlyOnDate(w, club, d.date)) days.push_back(day);
  }
  return days;
}

std::vector<int> FriendlyOpponents(const World& w, int club) {
  std::vector<int> clubs;
  for (int c = 0; c < w.gs.numclubesliga + w.gs.numclubesextra; ++c)
    if (c != club) clubs.push_back(c);
  // Names compare as UTF-8 bytes, so names starting with an accented letter sort after all plain
  // ASCII ones; the stable sort keeps index order among equal names.
  std::stable_sort(clubs.begin(), clubs.end(),
                   [&](int a, int b) { return w.clubs[a].nome.utf8() < w.clubs[b].nome.utf8(); });
  return clubs;
}

std::int64_t FriendlyFee(const World& w, int club, int opponent, bool atHome) {
  const Fee fee = FeeOf(w.clubs[club], w.clubs[opponent]);
  return atHome ? fee.home : fee.away;
}

FriendlyProposal ProposeFriendly(const World& w, int club, int opponent, int day, bool atHome) {
  const Club& human = w.clubs[club];
  const Club& other = w.clubs[opponent];
  const std::string name = ClubName(w, opponent);
  // The checks run as date taken, refusal, money, then confirmation, so a refusing club whose date
  // is taken reports the date.
  if (HasFriendlyOnDate(w, opponent, DateOfDay(w, day)))
    return {FriendlyAnswer::kDateTaken, 0, {name + " já tem amistoso nesta data"}};
  const std::int64_t fee = ChargedFee(w, club, opponent, atHome);
  if (Refuses(other, human)) return {FriendlyAnswer::kRefused, 0, {name + " rejeitou o amistoso."}};
  // kNoMoney carries the fee so the screen can quote it.
  if (human.dinheiro < UnitsToMoney(fee))
    return {FriendlyAnswer::kNoMoney,
            fee,
            {"dinheiro insuficiente para a cota de " + FormatMoneyWords(fee)}};
  // Against a human-coached club the fee is 0 and the text mentions no money.
  if (other.humano)
    return {FriendlyAnswer::kConfirm,
            0,
            {"Este será um amistoso entre dois times humanos, clique em sim para que seja "
             "marcado."}};
  return {FriendlyAnswer::kConfirm,
          fee,
          {"O clube " + name + " quer uma cota de " + FormatMoneyWords(fee),
           "O dinheiro será descontado imediatamente. Confirmar o amistoso?"}};
}

int BookFriendly(World& w, int club, int opponent, int day, bool atHome) {
  // The fee is taken again from ChargedFee without repeating ProposeFriendly's checks;
  // value-initialising the row leaves it open.
  AddCash(w.clubs[club], -ChargedFee(w, club, opponent, atHome));
  Friendly row{};
  row.mandante = atHome ? club : opponent;
  row.visitante = atHome ? opponent : club;
  row.data = DateOfDay(w, day);
  w.friendlies.push_back(row);
  // The fixture gets the same home side and date as the row.
  AppendFixture(w, row.mandante, row.visitante, -1, row.data, -1, -1, -1, kEvFriendly);
  return static_cast<int>(w.friendlies.size()) - 1;
}

void OfferPreSeasonFriendlies(World& w, FriendlyDecisions& decisions) {
  // With no human club, or with autoContinue on, the question is never asked.
  if (w.gs.humanClubCount < 1 || w.gs.autoContinue) return;
  if (!decisions.WantPreSeasonFriendlies(w)) return;
  const int current = w.gs.humanClub;
  for (int i = 0; i < w.gs.humanClubCount; ++i) {
    if (w.gs.humanClubs[i] < 0) continue;  // a coach without a club books nothing
    // BookPreSeasonFriendlies works on gs.humanClub, hence this swap and the restore after the
    // loop.
    w.gs.humanClub = w.gs.humanClubs[i];
    decisions.BookPreSeasonFriendlies(w);
  }
  w.gs.humanClub = current;
}

}  // namespace tornelio
