// The day flow's screens for the screenshots command, each on its own copy
// of the generated game played on to the day it needs.
#include "ui/day/day_screenshots.h"

#include <QComboBox>

#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/day/lineup_screen.h"
#include "ui/day/match_report_screen.h"
#include "ui/day/notice_screens.h"
#include "ui/day/round_results_screen.h"
#include "ui/day/season_summary_screen.h"
#include "ui/day/shirt_button.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// The league's first clubs after the human one, for notices whose lines the
// generated game has not produced yet.
std::vector<int> OtherClubs(const World& w, int count) {
  // Walks the clubs in index order, skipping the human's first club and any club whose tecnico is
  // negative, and stops at count. It may return fewer clubs when too few qualify. For example,
  // with count 6, human club 0 and every club coached, it returns clubs 1 to 6.
  std::vector<int> clubs;
  for (int c = 0; c < static_cast<int>(w.clubs.size()) && static_cast<int>(clubs.size()) < count;
       ++c)
    if (c != w.gs.humanClubs[0] && w.clubs[c].tecnico >= 0) clubs.push_back(c);
  return clubs;
}

std::string ClubName(const World& w, int club) {
  return w.clubs[club].nome.utf8();
}

void AddNoticeScreenshots() {
  RegisterScreenshot(QStringLiteral("campeoes_estaduais"), [](ScreenshotEnv& env) {
    const World& w = *env.world;
    const std::vector<int> clubs = OtherClubs(w, 6);
    std::vector<competitions::StateChampionLine> lines;
    const char* states[] = {"Paulista", "Carioca", "Mineiro"};
    // Consecutive clubs are paired as champion and runner-up, one state per pair and at most three
    // pairs. With six clubs, the pairs (0,1), (2,3) and (4,5) go to Paulista, Carioca and Mineiro.
    // An odd last club is dropped. The scorer line names the first player of the champion's squad
    // with a fixed goal count.
    for (int i = 0; i + 1 < static_cast<int>(clubs.size()) && i / 2 < 3; i += 2)
      lines.push_back({states[i / 2], ClubName(w, clubs[i]), ClubName(w, clubs[i + 1]),
                       w.players[SquadOf(w, clubs[i]).front()].nome.utf8() + " (" +
                           ClubName(w, clubs[i]) + ") - 9 gols"});
    return MakeStateChampions(w, lines, nullptr);
  });
  RegisterScreenshot(QStringLiteral("demitido"), [](ScreenshotEnv& env) {
    // Sacking the human coach changes the world, so it runs on a copy played to the start rather
    // than on env.world.
    return OnCopy(*env.world, PlayTo::kStart, [&env](WorldCopy& copy) {
      World& w = copy.world();
      QDialog* notice =
          MakeSacked(w, SackHumanCoach(w, w.gs.humanClubs[0], false), env.dataDir, nullptr);
      return static_cast<QWidget*>(notice);
    });
  });
  RegisterScreenshot(QStringLiteral("demissoes_rodada"), [](ScreenshotEnv& env) {
    const World& w = *env.world;
    std::vector<RoundSacking> sackings;
    const std::vector<int> clubs = OtherClubs(w, 4);
    // Each pair of clubs yields one sacking, built from the first club, the first club's coach and
    // the second club's coach. The last field counts the pairs from 0. With four clubs this gives
    // two sackings.
    for (std::size_t i = 0; i + 1 < clubs.size(); i += 2)
      sackings.push_back({clubs[i], w.clubs[clubs[i]].tecnico, w.clubs[clubs[i + 1]].tecnico,
                          static_cast<int>(i / 2)});
    return MakeRoundSackings(w, sackings, env.dataDir, nullptr);
  });
  RegisterScreenshot(QStringLiteral("falecimento"), [](ScreenshotEnv& env) {
    const World& w = *env.world;
    // MakePlayerDeath takes the world as const, so the shared world is used directly. The first
    // player of the human's squad is the subject.
    return MakePlayerDeath(w, SquadOf(w, w.gs.humanClubs[0]).front(), nullptr);
  });
}

}  // namespace

void AddDayScreenshots() {
  AddNoticeScreenshots();
  RegisterScreenshot(QStringLiteral("escalar_time"), [](ScreenshotEnv& env) {
    return OnCopy(*env.world, PlayTo::kStart, [&env](WorldCopy& copy) {
      World& w = copy.world();
      auto* screen =
          new LineupScreen(w, w.gs.humanClubs[0], screens::DetachedRunner(w), {}, env.dataDir);
      // Goes through the same slot a user choice would. Item 0 of the box is blank, so index 4
      // chooses the fourth formation name.
      emit screen->formationBox()->activated(4);
      // The goalkeeper in midfield shows the out-of-position marks.
      emit screen->shirt(5)->playerDropped(screen->model().ShirtAt(0).player, 5);
      return screen;
    });
  });
  RegisterScreenshot(QStringLiteral("resultados_rodada"), [](ScreenshotEnv& env) {
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env](WorldCopy& copy) {
      return new RoundResultsScreen(copy.world(), {}, env.dataDir);
    });
  });
  RegisterScreenshot(QStringLiteral("relatorio_jogo"), [](ScreenshotEnv& env) {
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env](WorldCopy& copy) {
      World& w = copy.world();
      // Opens the last report in relatorios, which must hold at least one entry after the first
      // league results.
      return new MatchReportScreen(w, static_cast<int>(w.relatorios.size()) - 1, env.dataDir);
    });
  });
  RegisterScreenshot(QStringLiteral("fim_temporada"), [](ScreenshotEnv& env) {
    return OnCopy(*env.world, PlayTo::kSeasonSummary, [&env](WorldCopy& copy) {
      return new SeasonSummaryScreen(copy.world(), copy.summary(), {}, env.dataDir);
    });
  });
}

}  // namespace tornelio::ui
