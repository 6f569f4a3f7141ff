// The long soak: a new game on a team database played for many seasons by
// the automatic coach, the world's rules checked after every match day and
// the saved game round-tripped at every season's start. Stops at the first
// broken day and prints what broke. Run by hand: it takes minutes.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include <vector>

#include "files/team_file.h"
#include "flow/headless_play.h"
#include "flow/world_invariants.h"
#include "setup/new_game.h"
#include "world/countries.h"

namespace {

using namespace tornelio;

struct Args {
  std::string dataDir = "data";
  int seasons = 50;
  int format = 20;
  std::uint64_t seed = 1;
};

NewGameOptions AllOn(const Args& a) {
  NewGameOptions o;
  o.dataDir = a.dataDir;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-soak-nenhum.ini";
  o.seed = a.seed;
  o.format = a.format;
  for (const OfferedLeague& league : ListOfferedLeagues(a.dataDir))
    o.countries.push_back(league.countryCode);
  o.mainCountry = kBrasil;
  o.competitions = kEveryCompetition;
  return o;
}

// The first Brazilian club the set-up accepts for the human coach.
NewGameResult BuildWithCoach(NewGameOptions o) {
  for (const auto& entry : std::filesystem::directory_iterator(o.dataDir / "teams")) {
    const auto header = ReadClubHeader(entry.path());
    if (!header || header->pais != kBrasil || !UsableForLeague(*header)) continue;
    o.coaches = {{"Soak", header->nome.utf8()}};
    NewGameResult result = BuildNewGame(o);
    if (result.world) return result;
  }
  return {};
}

int Run(const Args& a) {
  NewGameResult game = BuildWithCoach(AllOn(a));
  if (!game.world) {
    std::fprintf(stderr, "nenhum jogo pôde ser criado com a base em %s\n", a.dataDir.c_str());
    return 1;
  }
  World& w = *game.world;
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(game.first);
  std::vector<std::string> broken;
  int lastSeason = w.gs.temporada;
  PlayHeadless(w, session, coach, {.seasons = a.seasons},
               [&](const World& world, const PlayResult& sofar, double) {
                 broken = CheckWorldInvariants(world);
                 for (const std::string& line : CheckDayPlayed(world, world.gs.phase))
                   broken.push_back(line);
                 if (world.gs.temporada != lastSeason) {
                   lastSeason = world.gs.temporada;
                   const std::string trip = CheckSaveRoundTrip(world);
                   if (!trip.empty()) broken.push_back(trip);
                   std::printf("temporada %d: %d dias, %lld jogos\n", lastSeason, sofar.days,
                               sofar.matches);
                   std::fflush(stdout);
                 }
                 if (!broken.empty())
                   broken.insert(broken.begin(),
                                 fmt::format("{} (temporada {}, fase {})", FormatDate(Today(world)),
                                             world.gs.temporada, world.gs.phase));
                 return broken.empty();
               });
  for (const std::string& line : broken)
    std::fprintf(stderr, "%s\n", line.c_str());
  return broken.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Joga muitas temporadas sem telas e confere as regras do mundo a cada dia"};
  Args a;
  app.add_option("--data", a.dataDir, "Pasta de dados (contém teams/)");
  app.add_option("--seasons", a.seasons, "Temporadas a jogar")->check(CLI::PositiveNumber);
  app.add_option("--format", a.format, "Clubes por divisão: 10 ou 20")
      ->check(CLI::IsMember({10, 20}));
  app.add_option("--seed", a.seed, "Semente do gerador aleatório");
  CLI11_PARSE(app, argc, argv);
  return Run(a);
}
