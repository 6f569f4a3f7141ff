// The match's question screens for the screenshots command, each on a copy
// of the generated game whose first league day was played: the human club's
// match of that day, with its lineups and players on the pitch.
#include "ui/match/penalty_screenshots.h"

#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "engine/match_engine.h"
#include "screens/main_screen/main_header.h"
#include "ui/common/screenshots.h"
#include "ui/common/world_copy.h"
#include "ui/match/injury_replacement_screen.h"
#include "ui/match/penalty_face_screen.h"
#include "ui/match/penalty_shootout_screen.h"
#include "ui/match/penalty_take_screen.h"
#include "ui/match/penalty_takers_screen.h"
#include "ui/match/referee_card.h"
#include "world/squad.h"

namespace tornelio::ui {
namespace {

// The human club's match of the day, its side in it.
struct HumanMatch {
  int slot = 0;
  int side = kHomeSide;
};

HumanMatch FindHumanMatch(const World& w) {
  const int club = w.gs.humanClubs[0];
  for (int s = 1; s < static_cast<int>(w.jogos.size()); ++s) {
    if (w.jogos[s].mandante == club) return {s, kHomeSide};
    if (w.jogos[s].visitante == club) return {s, kAwaySide};
  }
  return {};
}

// The squad players not on the pitch on the bench, as at kick-off.
void RefillBench(World& w, MatchLineup& lineup, int club) {
  std::fill(std::begin(lineup.reserva), std::end(lineup.reserva), -1);
  int place = 0;
  for (int p : SquadOf(w, club))
    if (!w.players[p].emcampo && place < kBenchPlaces) lineup.reserva[place++] = p;
}

// A kick of the day's match, narrated with a fixed generator so the picture
// stays the same.
PenaltyKick SampleKick(const World& w, const HumanMatch& m, int side) {
  const Match& match = w.jogos[m.slot];
  PenaltyKick kick;
  kick.match = m.slot;
  kick.takingClub = ClubOf(match, side);
  kick.defendingClub = ClubOf(match, 3 - side);
  kick.humanTakes = side == m.side;
  kick.taker = FacingPenaltyTaker(w, LineupOf(w, match, side), kick.takingClub);
  kick.keeper = PenaltyKeeper(w, LineupOf(w, match, 3 - side));
  kick.scored = true;
  Rng rng(5);
  kick.narration = NarratePenalty(rng, w, kick);
  return kick;
}

template <typename Make>
void RegisterOnPlayedDay(const char* name, Make make) {
  RegisterScreenshot(QString::fromLatin1(name), [make](ScreenshotEnv& env) {
    return OnCopy(*env.world, PlayTo::kFirstLeagueResults, [&env, &make](WorldCopy& copy) {
      World& w = copy.world();
      return static_cast<QWidget*>(make(w, FindHumanMatch(w), env.dataDir));
    });
  });
}

}  // namespace

void AddPenaltyScreenshots() {
  using Path = std::filesystem::path;
  RegisterOnPlayedDay("substituicao_contusao", [](World& w, const HumanMatch& m, const Path&) {
    MatchLineup& lineup = LineupOf(w, w.jogos[m.slot], m.side);
    const int club = w.gs.humanClubs[0];
    RefillBench(w, lineup, club);
    const InjuryReplacementRequest request =
        InjuryReplacementChoice(w, lineup, club, lineup.titular[5]);
    return new InjuryReplacementScreen(w, request);
  });
  RegisterOnPlayedDay("penalti_bater", [](World& w, const HumanMatch& m, const Path& dataDir) {
    const Match& match = w.jogos[m.slot];
    const std::vector<int> candidates = OnPitchByPositionCode(w, LineupOf(w, match, m.side));
    auto* screen = new PenaltyTakeScreen(w, ClubOf(match, m.side), candidates, dataDir);
    const PenaltyKick kick = SampleKick(w, m, m.side);
    const auto row = std::find(candidates.begin(), candidates.end(), kick.taker);
    screen->list()->selectRow(static_cast<int>(row - candidates.begin()));
    screen->ShowFirstStage(kick.narration);
    return screen;
  });
  RegisterOnPlayedDay("penalti_defender", [](World& w, const HumanMatch& m, const Path& dataDir) {
    return new PenaltyFaceScreen(w, SampleKick(w, m, 3 - m.side), dataDir);
  });
  RegisterOnPlayedDay("penaltis_ordem", [](World& w, const HumanMatch& m, const Path& dataDir) {
    const int club = w.gs.humanClubs[0];
    auto* screen = new PenaltyTakersScreen(dataDir);
    screen->Load(w, club, OnPitchByPositionCode(w, LineupOf(w, w.jogos[m.slot], m.side)));
    // Three takers chosen, the fourth row selected.
    for (int i = 0; i < 3; ++i) {
      screen->players()->selectRow(screen->players()->rowCount() - 1);
      screen->moveButton()->click();
    }
    screen->players()->selectRow(3);
    return screen;
  });
  RegisterOnPlayedDay("penaltis_disputa", [](World& w, const HumanMatch& m, const Path& dataDir) {
    const Match& match = w.jogos[m.slot];
    Shootout shootout(ComputerShootoutTakers(w, LineupOf(w, match, kHomeSide)),
                      ComputerShootoutTakers(w, LineupOf(w, match, kAwaySide)), m.slot);
    auto* screen = new PenaltyShootoutScreen(w, m.slot, dataDir);
    Rng rng(3);
    for (int kick = 0; kick < 7 && !shootout.finished(); ++kick)
      screen->AddKick(w, shootout.Kick(rng));
    return screen;
  });
  // The referee of the human club's next match, else the first of the day.
  RegisterScreenshot(QStringLiteral("arbitro"), [](ScreenshotEnv& env) {
    const World& w = *env.world;
    int number = screens::NextMatchOf(w, w.gs.humanClubs[0]).referee;
    if (!screens::HasRefereeCard(number)) number = w.gs.arbitrosNacionais[0];
    return new RefereeCardScreen(screens::BuildRefereeCard(number));
  });
}

}  // namespace tornelio::ui
