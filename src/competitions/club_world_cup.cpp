/*
 * Sets up and plays the club world championship in the six games of w.clubWorldCup, driven by
 * w.gs.clubWorldCupStage. Set-up takes the South American and European continental winners and
 * draws one club each for Asia, Africa, North America and Oceania. The four drawn clubs are paired
 * in games 0 and 1, and the two winners wait in games 2 and 3. Closing stage 1 fills games 2 and
 * 3, stage 2 builds the final (4) and the third-place game (5), and stage 3 ranks the top four,
 * pays prizes and records titles.
 */
#include "competitions/club_world_cup.h"

#include <array>
#include <string_view>

#include "chronicle/history.h"
#include "competitions/competition_rewards.h"
#include "engine/penalties.h"
#include "world/event_codes.h"

namespace tornelio::competitions {
namespace {

constexpr int kStageOneLoserPlace = 10;
constexpr std::array<std::int64_t, 2> kPrizes = {5'000'000, 3'000'000};
constexpr std::array<int, 3> kRankingPoints = {30, 15, 10};

struct Chance {
  std::string_view country;  // "" = nobody
  int percent;
};

// A continent's draw and the order in which its list heads stand in.
struct ContinentPick {
  std::array<Chance, 5> chances;
  // Tried in order when the draw yields no club, until some country has a list head.
  std::array<std::string_view, 5> fallbacks;
};

constexpr ContinentPick kAsia = {
    {{{"Japão", 30}, {"Arábia Saudita", 25}, {"China", 5}, {"Coréia do Sul", 25}, {"", 15}}},
    {"Japão", "Arábia Saudita", "China", "Coréia do Sul", ""}};
constexpr ContinentPick kAfrica = {
    {{{"Egito", 20},
      {"Marrocos", 20},
      {"Africa do Sul", 10},
      {"Rep. Dem. Congo", 40},
      {"Tunísia", 10}}},
    {"Rep. Dem. Congo", "Egito", "Marrocos", "Africa do Sul", "Tunísia"}};
constexpr ContinentPick kNorthAmericaAfterMexico = {
    {{{"Costa Rica", 50}, {"Canadá", 5}, {"EUA", 45}, {"", 0}, {"", 0}}},
    {"Costa Rica", "Canadá", "EUA", "", ""}};
constexpr ContinentPick kNorthAmerica = {
    {{{"Costa Rica", 20}, {"Canadá", 5}, {"EUA", 10}, {"México", 65}, {"", 0}}},
    {"Costa Rica", "Canadá", "EUA", "", ""}};
constexpr ContinentPick kOceania = {
    {{{"Austrália", 50}, {"Nova Zelândia", 20}, {"", 30}, {"", 0}, {"", 0}}},
    {"Austrália", "Nova Zelândia", "", "", ""}};

int HeadOf(const QualifierTable& lists, std::string_view country) {
  if (country.empty()) return -1;
  const int code = CountryCodeOf(country);
  return code >= 0 ? lists[code].at(1) : -1;
}

int Pick(World& w, const QualifierTable& lists, const ContinentPick& pick) {
  // Each continent's percentages add up to 100, and the roll walks down them. In Asia, a roll of
  // 40 passes Japão (40 ≥ 30), drops to 10 and lands on Arábia Saudita (10 < 25). Landing on "" or
  // on a country without a head leaves -1.
  int roll = w.rng.Random(100);
  int club = -1;
  for (const Chance& c : pick.chances) {
    if (roll < c.percent) {
      club = HeadOf(lists, c.country);
      break;
    }
    roll -= c.percent;
  }
  // A "" fallback gives -1. So if neither Austrália nor Nova Zelândia has a head, Oceania ends
  // with no club and the set-up fails.
  for (std::string_view country : pick.fallbacks) {
    if (club >= 0) break;
    club = HeadOf(lists, country);
  }
  return club;
}

ClubWorldCupGame Game(int a, int b) {
  ClubWorldCupGame g{};
  g.clubA = a;
  g.clubB = b;
  g.winner = -1;
  return g;
}

int Loser(const ClubWorldCupGame& g) {
  return g.winner == g.clubA ? g.clubB : g.clubA;
}

void DecideGame(World& w, ClubWorldCupGame& g) {
  // A winner already set, for example by RecordClubWorldCupGame after a played game, is kept.
  if (g.winner >= 0) return;
  if (g.goalsA != g.goalsB)
    g.winner = g.goalsA > g.goalsB ? g.clubA : g.clubB;
  else
    SettleClubWorldCupShootout(w, g);
}

void CloseFinalStage(World& w) {
  const ClubWorldCupGame& final = w.clubWorldCup[4];
  const ClubWorldCupGame& third = w.clubWorldCup[5];
  const std::array<int, 4> places = {final.winner, Loser(final), third.winner, Loser(third)};
  for (int p = 0; p < 4; ++p) {
    AddClubPosition(w, places[p], p + 1, kEvClubWorld, -1);
    AddChampion(w, kEvClubWorld, places[p], w.clubs[places[p]].pais, p + 1, -1, -1, -1);
    w.clubs[places[p]].inClubWorldCup = 0;
  }
  // Only the top two get a title and a prize (5 000 000 and 3 000 000). The top three get 30, 15
  // and 10 ranking points.
  for (int p = 0; p < 2; ++p) {
    AddTitle(w, kEvClubWorld, places[p], w.clubs[places[p]].tecnico, w.clubs[places[p]].pais, p + 1,
             -1);
    PayLeagueClubPrize(w, places[p], kPrizes[p]);
  }
  for (int p = 0; p < 3; ++p)
    AddRankingPoints(w, places[p], kEvClubWorld, kRankingPoints[p]);
  RecordTopScorer(w, FindCompetition(w, kEvClubWorld, -1, -1, -1, -1));
  AddCoachTitle(w, w.clubs[places[0]].tecnico, kEvClubWorld);
}

}  // namespace

bool SetUpClubWorldCup(World& w, const QualifierTable& lists) {
  const int p1 = ContinentalWinner(w, kEvCont1, kZoneSouthAmerica, w.gs.temporada);
  const int p2 = ContinentalWinner(w, kEvCont1, kZoneEurope, w.gs.temporada);
  // When the South American winner is Mexican, the North American draw uses the table without
  // México.
  const bool mexican = p1 >= 0 && w.clubs[p1].pais == kMexico;
  const int p3 = Pick(w, lists, kAsia);
  const int p4 = Pick(w, lists, kAfrica);
  const int p5 = Pick(w, lists, mexican ? kNorthAmericaAfterMexico : kNorthAmerica);
  const int p6 = Pick(w, lists, kOceania);
  const std::array<int, 6> clubs = {p1, p2, p3, p4, p5, p6};
  // A continent without a club aborts before any game or the stage is written.
  for (int club : clubs) {
    if (club < 0) return false;
  }
  // Either pairing keeps p3 in game 0 and p6 in game 1.
  if (w.rng.Chance(1, 2)) {
    w.clubWorldCup[0] = Game(p3, p4);
    w.clubWorldCup[1] = Game(p5, p6);
  } else {
    w.clubWorldCup[0] = Game(p3, p5);
    w.clubWorldCup[1] = Game(p4, p6);
  }
  const bool libertadoresFirst = w.rng.Chance(1, 2);
  // The continental winners wait with clubB -1, which stage 1 later fills with the winner of game
  // 0 or 1.
  w.clubWorldCup[2] = Game(libertadoresFirst ? p1 : p2, -1);
  w.clubWorldCup[3] = Game(libertadoresFirst ? p2 : p1, -1);
  w.clubWorldCup[4] = Game(-1, -1);
  w.clubWorldCup[5] = Game(-1, -1);
  for (int club : clubs)
    w.clubs[club].inClubWorldCup = 1;
  w.gs.clubWorldCupStage = 1;
  return true;
}

bool SetUpClubWorldCup(World& w) {
  QualifierTable lists{};
  for (int code : OtherContinents()) {
    const int league = FindCountryLeague(w, code);
    // A country with a league uses its played qualifiers. Otherwise UnplayedCountryQualifiers is
    // called, with the flag true from season 2 on.
    lists[code] = league >= 0 ? PlayedCountryQualifiers(w, league, -1)
                              : UnplayedCountryQualifiers(w, code, w.gs.temporada >= 2);
  }
  return SetUpClubWorldCup(w, lists);
}

int SettleClubWorldCupShootout(World& w, ClubWorldCupGame& game) {
  const auto [penaltiesA, penaltiesB] = QuickShootout(w.rng, ShootoutKind::kClubWorldCup);
  RecordClubWorldCupGame(game, game.goalsA, game.goalsB, penaltiesA, penaltiesB);
  return game.winner;
}

void RecordClubWorldCupGame(ClubWorldCupGame& game, int goalsA, int goalsB, int penaltiesA,
                            int penaltiesB) {
  game.goalsA = goalsA;
  game.goalsB = goalsB;
  // A draw goes to the penalties, and equal penalties give the game to clubB.
  const bool aWins = goalsA != goalsB ? goalsA > goalsB : penaltiesA > penaltiesB;
  game.winner = aWins ? game.clubA : game.clubB;
}

void CloseClubWorldCupStage(World& w) {
  auto& games = w.clubWorldCup;
  // A championship that could not be set up has no clubs in its games:
  // there is nothing to close.
  const int stage = w.gs.clubWorldCupStage;
  // Stage s holds games 2(s-1) and 2s-1, so stage 2 checks games 2 and 3. If either has an empty
  // side, the call returns without changes.
  if (stage < 1 || stage > 3) return;
  for (int g = 2 * (stage - 1); g < 2 * stage; ++g) {
    if (games[g].clubA < 0 || games[g].clubB < 0) return;
  }
  switch (w.gs.clubWorldCupStage) {
    case 1:
      for (int g = 0; g < 2; ++g) {
        DecideGame(w, games[g]);
        const int loser = Loser(games[g]);
        w.clubs[loser].inClubWorldCup = 0;
        AddClubPosition(w, loser, kStageOneLoserPlace, kEvClubWorld, -1);
        // The winner of game g becomes the opponent of the continental winner in game 2+g.
        games[2 + g].clubB = games[g].winner;
      }
      break;
    case 2:
      DecideGame(w, games[2]);
      DecideGame(w, games[3]);
      games[4] = Game(games[2].winner, games[3].winner);
      games[5] = Game(Loser(games[2]), Loser(games[3]));
      break;
    case 3:
      DecideGame(w, games[4]);
      DecideGame(w, games[5]);
      CloseFinalStage(w);
      break;
    default:
      break;
  }
}

}  // namespace tornelio::competitions
