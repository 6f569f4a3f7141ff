/*
 * Builds small worlds for the market tests. MakeMarketWorld sets season 1, day kToday, a calendar
 * numbered from day 1 and no human clubs, and fills player index 0 with a clubless player. AddClub
 * and AddPlayer append records and keep the club count, the human turn order, squad counts and
 * wage bills in step. A test therefore calls MakeMarketWorld first and adds each club before its
 * players; AddSquad and AddLeague build on these.
 */
#include "market_world.h"

#include "market/player_value.h"
#include "world/squad.h"

namespace tornelio::market_test {

World MakeMarketWorld(int formato, std::uint64_t seed) {
  World w(seed);
  w.gs.formato = formato;
  w.gs.temporada = 1;
  w.gs.currentDay = kToday;
  w.gs.humanClub = -1;
  for (int d = 1; d <= kCalendarDays; ++d) {
    w.calendar[d - 1].dayNumber = d;
    w.calendar[d - 1].date = MakeDate(2011, 1, 1) + d - 1;
    w.calendar[d - 1].eventCode = -1;
  }
  for (int32& club : w.gs.humanClubs)
    club = -1;
  // Because index 0 is taken, every added player has an index of at least 1; the selling tests
  // count the human's players from 1.
  w.players.push_back(Player{});
  w.players[0].clube = -1;
  return w;
}

Date TodayOf(const World& w) {
  return Today(w);
}

int AddClub(World& w, const ClubSetup& setup) {
  Club c{};
  c.nome.assignUtf8("Clube " + std::to_string(w.clubs.size()));
  c.pais = setup.pais;
  c.divisao = setup.divisao;
  c.nivel = setup.nivel;
  c.reputacao = setup.reputacao;
  c.humano = setup.human ? 1 : 0;
  c.dinheiro = UnitsToMoney(setup.cash);
  c.tecnico = -1;
  c.batedor = -1;
  w.clubs.push_back(c);
  w.clubAccounts.push_back(ClubAccount{});
  w.gs.numclubesliga = static_cast<int32>(w.clubs.size());
  const int index = static_cast<int>(w.clubs.size()) - 1;
  if (setup.human) {
    // Human clubs join humanClubs in the order they are added, and the first one becomes
    // humanClub.
    w.gs.humanClubs[w.gs.humanClubCount++] = index;
    if (w.gs.humanClub < 0) w.gs.humanClub = index;
  }
  return index;
}

int AddPlayer(World& w, int club, int position, int strength, int age, const std::string& name) {
  Player p{};
  p.nome.assignUtf8(name);
  p.clube = club;
  p.posicao = position;
  p.forca = strength;
  p.idade = age;
  // Nationality is copied from the club's country, so the club has to exist before its players.
  p.nacionalidade = w.clubs[club].pais;
  p.energia = 100;
  p.moral = 3;
  p.caracteristica1 = position == 0 ? 2 : 9;
  p.caracteristica2 = p.caracteristica1;
  p.voltacontusao = MakeDate(2010, 1, 1);
  p.fimcontrato = MakeDate(2011, 12, 31);
  // Value and wage are computed after club, position, strength and age are set; the asking price
  // starts equal to the value.
  p.passe = UnitsToMoney(PlayerValue(w, p));
  p.salario = UnitsToMoney(PlayerWage(w, p));
  p.preco = p.passe;
  w.players.push_back(p);
  // Recounts the squad and the wage bill after the push, so the new player is included.
  RecountSquad(w, club);
  RecomputeWageBill(w, club);
  return static_cast<int>(w.players.size()) - 1;
}

void AddSquad(World& w, int club, const std::array<int, 5>& perPosition, int strength) {
  for (int position = 0; position < 5; ++position)
    for (int n = 0; n < perPosition[position]; ++n)
      AddPlayer(w, club, position, strength);
}

int AddLeague(World& w, int country, int first, int count, int perDivision) {
  CountryLeague league{};
  for (auto& row : league.divisionClubs)
    for (int32& slot : row)
      slot = -1;
  league.countryCode = country;
  league.clubCount = count;
  // Rounds up: 20 clubs at 20 per division make 1 division, and 25 make 2.
  league.divisionCount = (count + perDivision - 1) / perDivision;
  for (int i = 0; i < count; ++i)
    league.divisionClubs[i / perDivision][i % perDivision] = first + i;
  w.countryLeagues.push_back(league);
  return static_cast<int>(w.countryLeagues.size()) - 1;
}

}  // namespace tornelio::market_test
