// The long soak: a new game played for many seasons by the automatic coach,
// the world's rules checked after every match day and the saved game
// round-tripped at every season's start. At the seasons it is asked to
// measure it prints, after the season's first match day and on its last,
// what grows with a long game: the saved game's size and its largest
// tables, the processor time to save and to load it and that the game took
// for the season before (the checks left out), and the peak memory. Stops
// at the first broken day and prints what broke. Run by hand: it takes
// minutes.
#include <fmt/format.h>
#include <sys/resource.h>
#include <time.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "files/saved_game.h"
#include "files/saved_game_format.h"
#include "files/team_file.h"
#include "flow/headless_play.h"
#include "flow/world_invariants.h"
#include "game/soak_configs.h"
#include "setup/new_game.h"
#include "world/countries.h"
#include "world/saved_tables.h"

namespace {

using namespace tornelio;

constexpr std::string_view kAllLeagues = "TodasAsLigas";
constexpr int kTablesShown = 4;

struct Args {
  std::string dataDir = "data";
  std::string config = std::string(kAllLeagues);
  int seasons = 50;
  std::vector<int> measured = {1, 10, 25, 50};
  std::uint64_t seed = 1;
};

// Every league the database offers, Brasil first, every competition.
NewGameOptions AllLeagues(const Args& a) {
  NewGameOptions o;
  o.dataDir = a.dataDir;
  o.settingsFile = std::filesystem::temp_directory_path() / "tornelio-soak-nenhum.ini";
  o.format = 20;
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

NewGameResult BuildGame(const Args& a) {
  if (a.config == kAllLeagues) {
    NewGameOptions o = AllLeagues(a);
    o.seed = a.seed;
    return BuildWithCoach(o);
  }
  for (const testing::GameConfig& config : testing::SoakConfigs(a.dataDir)) {
    if (config.name != a.config) continue;
    NewGameOptions o = config.options;
    o.seed = a.seed;
    return BuildNewGame(o);
  }
  return {};
}

// The processor time of the program: the machine may be shared, so wall
// time says little about the game's own cost.
double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long PeakMemoryKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// The largest saved tables, by their share of the file.
std::string LargestTables(const World& w) {
  std::vector<std::pair<std::size_t, std::string>> tables;
  ForEachSavedTable(w, [&](std::string_view name, const auto& table) {
    tables.emplace_back(table.size() * sizeof(table[0]), std::string(name));
  });
  std::sort(tables.rbegin(), tables.rend());
  std::string text;
  for (int i = 0; i < kTablesShown && i < static_cast<int>(tables.size()); ++i)
    text += fmt::format(" {} {:.0f}k", tables[i].second, tables[i].first / 1024.0);
  return text;
}

// One line of figures for `w`: invariants, the save's size, save and load
// times through a real file, the season's time and the peak memory.
void Measure(const World& w, const std::string& when, double seasonSeconds,
             const std::filesystem::path& folder) {
  std::vector<std::string> broken = CheckWorldInvariants(w);
  World saved = w;
  const std::filesystem::path file = folder / "soak.s11";
  const double saveStart = CpuSeconds();
  const SaveOutcome save = SaveGameToFile(saved, file);
  const double saveSeconds = CpuSeconds() - saveStart;
  World loaded(0);
  const double loadStart = CpuSeconds();
  const SaveOutcome load = LoadGameFromFile(loaded, file);
  const double loadSeconds = CpuSeconds() - loadStart;
  if (!save.ok || !load.ok)
    broken.push_back("salvar/carregar falhou: " + save.message + load.message);
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  std::printf(
      "%-30s falhas %zu | arquivo %7.2f MB | salvar %6.3f s | carregar %6.3f s CPU | temporada "
      "%6.1f s | pico %6.1f MB |%s\n",
      when.c_str(), broken.size(), error ? 0.0 : size / 1048576.0, saveSeconds, loadSeconds,
      seasonSeconds, PeakMemoryKb() / 1024.0, LargestTables(w).c_str());
  for (const std::string& line : broken)
    std::printf("    %s\n", line.c_str());
  std::fflush(stdout);
}

int Run(const Args& a) {
  NewGameResult game = BuildGame(a);
  if (!game.world) {
    std::fprintf(stderr, "o jogo \"%s\" não pôde ser criado com a base em %s\n", a.config.c_str(),
                 a.dataDir.c_str());
    return 1;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("tornelio-soak-{}", a.config);
  std::filesystem::create_directories(folder);
  const std::set<int> measured(a.measured.begin(), a.measured.end());
  World& w = *game.world;
  AutomaticCoach coach;
  GameSession session(w, coach.Decisions());
  session.Begin(game.first);
  if (measured.count(1)) Measure(w, "temporada 1, primeiro dia", 0.0, folder);

  std::vector<std::string> broken;
  int season = 1;
  double seasonStart = CpuSeconds();
  double checking = 0.0;           // the season's time spent checking, left out of it
  std::unique_ptr<World> lastDay;  // the latest match day of a measured season
  const auto seasonTime = [&](double now) { return now - seasonStart - checking; };
  PlayHeadless(
      w, session, coach, {.seasons = a.seasons},
      [&](const World& world, const PlayResult& sofar, double) {
        const double callStart = CpuSeconds();
        if (world.gs.temporada != season) {
          const double took = seasonTime(callStart);
          if (lastDay) {
            Measure(*lastDay, fmt::format("temporada {}, último dia", season), took, folder);
            lastDay.reset();
          }
          season = world.gs.temporada;
          seasonStart = callStart;
          checking = 0.0;
          const std::string trip = CheckSaveRoundTrip(world);
          if (!trip.empty()) broken.push_back(trip);
          if (measured.count(season))
            Measure(world, fmt::format("temporada {}, primeiro dia", season), took, folder);
          std::printf("temporada %d: %d dias, %lld jogos, %.1f s\n", season, sofar.days,
                      sofar.matches, took);
          std::fflush(stdout);
        }
        if (measured.count(season)) lastDay = std::make_unique<World>(world);
        broken = CheckWorldInvariants(world);
        for (const std::string& line : CheckDayPlayed(world, world.gs.phase))
          broken.push_back(line);
        if (!broken.empty())
          broken.insert(broken.begin(),
                        fmt::format("{} (temporada {}, fase {})", FormatDate(Today(world)),
                                    world.gs.temporada, world.gs.phase));
        checking += CpuSeconds() - callStart;
        return broken.empty();
      });
  if (lastDay)
    Measure(*lastDay, fmt::format("temporada {}, último dia", season), seasonTime(CpuSeconds()),
            folder);
  std::filesystem::remove_all(folder);
  for (const std::string& line : broken)
    std::fprintf(stderr, "%s\n", line.c_str());
  return broken.empty() ? 0 : 1;
}

std::vector<std::string> ConfigNames(const std::string& dataDir) {
  std::vector<std::string> names = {std::string(kAllLeagues)};
  for (const testing::GameConfig& config : testing::SoakConfigs(dataDir))
    names.push_back(config.name);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Joga muitas temporadas sem telas e confere as regras do mundo a cada dia"};
  Args a;
  app.add_option("--data", a.dataDir, "Pasta de dados (contém teams/)");
  app.add_option("--config", a.config,
                 "Jogo a jogar: TodasAsLigas ou uma configuração dos testes de resistência "
                 "(DezClubesTudo, VinteClubesTudo, BrasilEstaduais, Personalizado…)");
  app.add_option("--seasons", a.seasons, "Temporadas a jogar")->check(CLI::PositiveNumber);
  app.add_option("--measure", a.measured, "Temporadas medidas no primeiro e no último dia");
  app.add_option("--seed", a.seed, "Semente do gerador aleatório");
  CLI11_PARSE(app, argc, argv);
  const std::vector<std::string> names = ConfigNames(a.dataDir);
  if (std::find(names.begin(), names.end(), a.config) == names.end()) {
    std::fprintf(stderr, "configuração desconhecida: %s\n", a.config.c_str());
    return 1;
  }
  return Run(a);
}
