// The main screen's player and head-to-head panels, header and next match.

#include <gtest/gtest.h>

#include "chronicle/news.h"
#include "main_screen_world.h"
#include "screens/main_screen/head_to_head_panel.h"
#include "screens/main_screen/main_header.h"
#include "screens/main_screen/player_actions.h"
#include "screens/main_screen/player_panel.h"
#include "screens/main_screen/season_tallies.h"
#include "world/referees.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::kHuman;
using testing::MainScreenWorld;

// Returns the value of the first line with that label, or "(none)" so that a missing label fails
// the comparison.
std::string LineValue(const PlayerPanel& panel, const std::string& label) {
  for (const PanelLine& line : panel.lines) {
    if (line.label == label) return line.value;
  }
  return "(none)";
}

TEST(PlayerPanel, FiguresOfTheSeason) {
  World w = MainScreenWorld();
  const int p = AddPlayer(w);
  Player& player = w.players[p];
  player.nome.assignUtf8("Zé");
  player.numero = 10;
  player.passe = UnitsToMoney(1234567);
  // The yellow cards stored at index 1 are what the "C.A.:" line shows.
  player.amarelos[1] = 2;
  // Games and goals come from the tallies passed in, not from the player record.
  SeasonTallies tallies;
  tallies.goals[p] = 3;
  tallies.games[p] = 7;
  const PlayerPanel panel = PlayerPanelOf(w, p, tallies);
  EXPECT_EQ(panel.title, "10 - Zé");
  EXPECT_EQ(panel.position, "M");
  EXPECT_EQ(LineValue(panel, "Força:"), "50");
  // The transfer value 1,234,567 is printed with '$' and a space between groups of three digits.
  EXPECT_EQ(LineValue(panel, "Valor Passe:"), "$1 234 567");
  EXPECT_EQ(LineValue(panel, "Salário"), "$1 000");
  EXPECT_EQ(LineValue(panel, "Jogos:"), "7");
  EXPECT_EQ(LineValue(panel, "Gols:"), "3");
  EXPECT_EQ(LineValue(panel, "C.A.:"), "2");
  EXPECT_EQ(LineValue(panel, "Características:"), "Armação/Passe");
  EXPECT_EQ(panel.status, "");
  EXPECT_EQ(panel.country, 29);

  // A shirt number of zero drops the "10 - " prefix and leaves only the name.
  player.numero = 0;
  EXPECT_EQ(PlayerPanelOf(w, p, tallies).title, "Zé");
}

TEST(PlayerPanel, ContractAndAvailabilityLines) {
  struct Case {
    const char* name;
    void (*set)(Player&, Date today);
    PanelLine contract;
    std::string status;
  };
  // The untouched case expects a contract to the day 200 days after today, so a freshly added
  // player's contract and loan end there.
  const Date today = MainScreenWorld().calendar[testing::kToday - 1].date;
  const std::string todayText = FormatDate(today);
  const std::string later = FormatDate(today + 200);
  const Case cases[] = {
      {"under contract", [](Player&, Date) {}, {"Contrato:", "Contrato até " + later}, ""},
      {"ends today",
       [](Player& p, Date t) { p.fimcontrato = t; },
       {"Contrato:", "Contrato até " + todayText},
       ""},
      {"ended",
       [](Player& p, Date t) { p.fimcontrato = t - 1; },
       {"Contrato:", "Jogador com contrato expirado"},
       ""},
      {"borrowed",
       [](Player& p, Date) { p.emprestimo = 2; },
       {"Contrato:", "Emprestado até " + later},
       ""},
      {"just arrived",
       [](Player& p, Date) { p.recemchegado = 1; },
       {"", "Jogador só disponível no próximo jogo"},
       ""},
      {"three yellows",
       [](Player& p, Date) {
         // With three yellows the status names the cards and one game, even though the suspension
         // count is 2; without them the count itself is printed.
         p.amarelos[1] = 3;
         p.suspensao[1] = 2;
       },
       {"Contrato:", "Contrato até " + later},
       "Suspenso por 1 jogo: 3 cartões amarelos"},
      {"suspended",
       [](Player& p, Date) { p.suspensao[1] = 2; },
       {"Contrato:", "Contrato até " + later},
       "Suspenso por 2 jogo(s)"},
      {"injured",
       [](Player& p, Date t) { p.voltacontusao = t + 200; },
       {"Contrato:", "Contrato até " + later},
       "Contundido até " + later},
  };
  // Each case gets a fresh world so that one setter's change does not carry into the next case.
  for (const Case& c : cases) {
    World w = MainScreenWorld();
    const int p = AddPlayer(w);
    c.set(w.players[p], Today(w));
    const PlayerPanel panel = PlayerPanelOf(w, p, {});
    // Only the last panel line is checked, because the contract or availability line comes last.
    EXPECT_EQ(panel.lines.back().label, c.contract.label) << c.name;
    EXPECT_EQ(panel.lines.back().value, c.contract.value) << c.name;
    EXPECT_EQ(panel.status, c.status) << c.name;
  }
}

TEST(SeasonTallies, SumsEveryCompetitionOfTheClubsPlayers) {
  World w = MainScreenWorld();
  const int mine = AddPlayer(w);
  const int other = AddPlayer(w, 1);
  // The player's two goal rows, 2 and 3, sum to 5 even though the second names another club. Goals
  // and games of other are not counted for the human club, so its tally is 0.
  w.seasonGoals = {{mine, 2, 1, kHuman}, {mine, 3, 2, 1}, {other, 5, 1, 1}};
  w.seasonGames = {{mine, 4, 1, kHuman}, {mine, 1, 2, kHuman}};
  const SeasonTallies t = CollectSeasonTallies(w, kHuman);
  EXPECT_EQ(t.GoalsOf(mine), 5) << "goals scored for an earlier club count too";
  EXPECT_EQ(t.GamesOf(mine), 5);
  EXPECT_EQ(t.GoalsOf(other), 0);
}

TEST(HeadToHeadPanel, CountsAndTheLastMeeting) {
  World w = MainScreenWorld();
  HeadToHeadPanel panel = HeadToHeadPanelOf(w, kHuman, 1);
  // With no meetings the title counts zero, the last-game line is the first-meeting text, and the
  // full list cannot be opened.
  EXPECT_EQ(panel.title, "Histórico de Confrontos  0 jogos (0 empates)");
  EXPECT_EQ(panel.lastGame, kFirstMeetingText);
  EXPECT_FALSE(panel.canListAll);

  // A single meeting uses the singular forms "jogo" and "empate".
  w.confrontos = {{kHuman, 1, 1, 1, 1, 1}};
  panel = HeadToHeadPanelOf(w, kHuman, 1);
  EXPECT_EQ(panel.title, "Histórico de Confrontos  1 jogo (1 empate)");

  // A record with the two clubs reversed still counts for this pair, while the record with club 2
  // is left out. Goals against are 4: the 1 of the 1-1 draw plus the 3 of the 3-0 defeat.
  w.confrontos.push_back({1, kHuman, 3, 0, 2, 1});
  w.confrontos.push_back({2, kHuman, 5, 0, 2, 1});  // another opponent
  panel = HeadToHeadPanelOf(w, kHuman, 1);
  EXPECT_EQ(panel.title, "Histórico de Confrontos  2 jogos (1 empate)");
  EXPECT_EQ(panel.own.lost, 1);
  EXPECT_EQ(panel.own.goalsAgainst, 4);
  EXPECT_EQ(panel.opponent.won, 1);
  EXPECT_EQ(panel.lastGame, "2012 - Clube 1 3 x 0 Clube 0");
  EXPECT_TRUE(panel.canListAll);
}

TEST(MainHeader, GradientRunsToAShade) {
  struct Case {
    Rgb background;
    Rgb end;
  };
  // Light backgrounds lose 35 on red and green and 65 on blue; dark ones gain 35 and 55. For
  // example, 250,10,10 averages 90, so it gains: red 285 clamps to 255, and green and blue become
  // 45 and 65. In the last case blue is 40 - 65 = -25, which clamps to 0.
  const Case cases[] = {
      {{200, 200, 200}, {165, 165, 135}},  // light: darker
      {{128, 128, 128}, {93, 93, 63}},     // average 128 counts as light
      {{127, 127, 127}, {162, 162, 182}},  // dark: lighter
      {{250, 10, 10}, {255, 45, 65}},      // average 90, red clamped
      {{255, 255, 40}, {220, 220, 0}},     // blue clamped at 0
  };
  for (const Case& c : cases)
    EXPECT_EQ(GradientEnd(c.background), c.end) << c.background.r << "," << c.background.b;
}

TEST(MainHeader, VeryLightBackgroundDrawsEnergyInTheTextColour) {
  Club club{};
  // 0xE7 is 231 on each channel, above 230, so the energy is drawn in the text colour.
  club.corfundo = 0xE7E7E7;
  EXPECT_TRUE(HeaderColoursOf(club).energyInText);
  club.corfundo = 0xE7E6E7;  // green 230 is not above 230
  EXPECT_FALSE(HeaderColoursOf(club).energyInText);
}

// An unread item exactly 14 days old stays unread; one of 15 is marked read.
// The turn's load marks old news read; showing the header marks nothing.
TEST(MainHeader, UnreadCountLeavesOutReadNewsAndMarksNothing) {
  World w = MainScreenWorld();
  const Date today = Today(w);
  // The items are 14 and 15 days old and unread, plus one 30 days old already read, so the header
  // counts two.
  for (int age : {14, 15, 30}) {
    Email e{};
    e.clube = kHuman;
    e.data = today - age;
    e.lido = age == 30 ? 1 : 0;
    w.emails.push_back(e);
  }
  EXPECT_EQ(MainHeaderOf(w, kHuman).texts.unread, "2 notícias não lidas");
  // This is the 15-day item, which the turn's load would mark read; building the header leaves it
  // unread.
  EXPECT_EQ(w.emails[1].lido, 0);
}

TEST(NextMatch, OpponentPositionFromTheSecondRound) {
  World w = MainScreenWorld();
  w.clubs[kHuman].pais = 29;
  // The opponent's third place is shown only once the league round reaches 2; in round 1 the line
  // is the name alone.
  w.clubs[1].compPosition[1] = 3;
  Fixture f{};
  f.homeClub = 1;
  f.awayClub = kHuman;
  f.competition = 1;
  f.date = Today(w);
  w.fixtures.push_back(f);
  w.gs.leagueRound = 1;
  w.gs.leagueTurn = 1;
  NextMatch next = NextMatchOf(w, kHuman);
  EXPECT_EQ(next.opponent, 1);
  EXPECT_EQ(next.text.substr(0, next.text.find('\n')), "Clube 1");
  w.gs.leagueRound = 2;
  next = NextMatchOf(w, kHuman);
  EXPECT_EQ(next.text.substr(0, next.text.find('\n')), "Clube 1 - 3º colocado");
}

// The day's referees go to the group's fixtures in order: the second
// fixture of Brasil's league gets the second domestic referee; a club of
// another country the second international one.
TEST(NextMatch, RefereeOfTheCoachsFixture) {
  World w = MainScreenWorld(5);
  for (int i = 0; i < 6; ++i) {
    // National referees are 1 to 6 and international ones 26 to 31, so the value returned shows
    // which list and which place was used.
    w.gs.arbitrosNacionais[i] = i + 1;
    w.gs.arbitrosInternacionais[i] = i + 26;
  }
  auto add = [&w](int home, int away, int key, int competition) {
    Fixture f{};
    f.homeClub = home;
    f.awayClub = away;
    f.key = key;
    f.competition = competition;
    f.date = Today(w);
    w.fixtures.push_back(f);
  };
  add(3, 4, 29, 1);
  add(2, 1, 97, 1);  // another country's group
  add(3, 4, 29, 2);  // another competition
  add(kHuman, 1, 29, 1);
  w.clubs[kHuman].pais = 29;
  // The human club's fixture is the second one with key 29 in competition 1, after 3-4. The
  // competition 2 fixture is not counted, so the second national referee, 2, is used.
  EXPECT_EQ(RefereeOfMatch(w, kHuman), 2);
  EXPECT_EQ(NextMatchOf(w, kHuman).refereeHint, "Árbitro: " + std::string(Referee(2).nome));
  w.clubs[kHuman].pais = 97;
  // With country 97 the same fixture takes the second international referee, 27.
  EXPECT_EQ(RefereeOfMatch(w, kHuman), 27);
  EXPECT_EQ(RefereeOfMatch(w, 2), 26) << "first of its own group";
  w.fixtures.clear();
  // With no fixture today there is no referee, so the hint is empty.
  EXPECT_EQ(NextMatchOf(w, kHuman).refereeHint, "");
}

}  // namespace
}  // namespace tornelio::screens
