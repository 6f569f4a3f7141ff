// The statistics and history screens: the season's lists after the first
// league day, the champions at the end of the first season.
#include "ui/history/history_screenshots.h"

#include "career/history_queries.h"
#include "ui/champions/champions_screen.h"
#include "ui/club_fixtures/club_fixtures_screen.h"
#include "ui/club_history/club_history_screen.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/head_to_head/head_to_head_screen.h"
#include "ui/player_history/player_history_screen.h"
#include "ui/scorers/scorers_screen.h"

namespace tornelio::ui {
namespace {

// A screen built on a copy of the game played up to `to`.
template <typename Make>
void AddPlayedScreenshot(const char* name, PlayTo to, Make make) {
  RegisterScreenshot(QString::fromUtf8(name), [make, to](ScreenshotEnv& env) -> QWidget* {
    if (env.world == nullptr) return nullptr;
    return OnCopy(*env.world, to, [&env, &make](WorldCopy& copy) {
      return static_cast<QWidget*>(make(copy.world(), env.dataDir));
    });
  });
}

// The first league club that won a title in the game.
int FirstChampionClub(const World& w) {
  for (const Champion& c : w.champions)
    if (c.clube >= 0 && c.clube < w.gs.numclubesliga) return c.clube;
  return 0;
}

}  // namespace

void AddHistoryScreenshots() {
  AddPlayedScreenshot(
      "artilheiros", PlayTo::kFirstLeagueResults,
      [](const World& w, const std::filesystem::path& dir) { return new ScorersScreen(w, dir); });
  AddPlayedScreenshot(
      "campeoes", PlayTo::kSecondSeasonSummary,
      [](const World& w, const std::filesystem::path& dir) { return new ChampionsScreen(w, dir); });
  AddPlayedScreenshot("jogos_do_time", PlayTo::kFirstLeagueResults,
                      [](const World& w, const std::filesystem::path& dir) {
                        return new ClubFixturesScreen(w, w.gs.humanClubs[0], dir);
                      });
  // The coach's club and its first opponent of the season.
  AddPlayedScreenshot("confrontos", PlayTo::kSecondSeasonSummary,
                      [](const World& w, const std::filesystem::path&) {
                        const int club = w.gs.humanClubs[0];
                        int opponent = -1;
                        for (const HeadToHead& m : w.confrontos)
                          if (opponent < 0 && (m.homeClub == club || m.awayClub == club))
                            opponent = m.homeClub == club ? m.awayClub : m.homeClub;
                        return new HeadToHeadScreen(w, club, opponent);
                      });
  // The first club champion of the game, with a title on its shelves.
  AddPlayedScreenshot("retrospecto", PlayTo::kSecondSeasonSummary,
                      [](const World& w, const std::filesystem::path&) {
                        return new ClubHistoryScreen(w, FirstChampionClub(w));
                      });
  AddPlayedScreenshot(
      "trofeus", PlayTo::kSecondSeasonSummary, [](const World& w, const std::filesystem::path&) {
        return new ClubHistoryScreen(w, FirstChampionClub(w), ClubHistoryScreen::Page::kTrophies);
      });
  // The best scorer of the game, who has played a match.
  AddPlayedScreenshot("historico_jogador", PlayTo::kFirstLeagueResults,
                      [](const World& w, const std::filesystem::path& dir) {
                        const std::vector<ScorerRow> best = AllTimeScorers(w);
                        return new PlayerHistoryScreen(w, best.empty() ? 1 : best.front().player,
                                                       dir);
                      });
}

}  // namespace tornelio::ui
