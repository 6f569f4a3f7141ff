#pragma once
// A whole new game in one call: the game-mode choices, the league clubs, the
// human coaches' clubs, the database loading and the world set-up, as the
// set-up screens run them one after the other. The command-line tool calls
// this; the screens call the steps themselves.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "setup/database_loading.h"
#include "setup/game_mode.h"
#include "setup/world_setup.h"
#include "world/world.h"

namespace tornelio {

enum class GameMode { kReal, kCustom };

// A human coach and the short name (`nome`, UTF-8) of the club he takes.
struct HumanCoachChoice {
  std::string name;
  std::string club;
};

struct NewGameOptions {
  std::filesystem::path dataDir;       // holds "teams/"
  std::filesystem::path settingsFile;  // "tornelio.ini"; missing keys take their defaults
  std::optional<std::uint64_t> seed;   // none: seeded from the clock
  GameMode mode = GameMode::kReal;

  // Real mode: the marked countries (each must be offered); their leagues
  // are created in the grid's order, whatever the order given here. No main
  // country: Brasil when offered, else the first offered country.
  std::vector<int> countries;
  std::optional<int> mainCountry;

  // Custom championship: the countries whose clubs play in it.
  std::vector<int> customCountries;

  int format = 10;  // clubs per division: 10 or 20
  // The competitions ticked; each is checked as on the screen, so the second
  // continental cup or a national-team tournament checks the first. States
  // are played with Brasil as main country only; the custom championship
  // reads the cup alone.
  CompetitionBoxes competitions;

  std::vector<HumanCoachChoice> coaches;  // one to six, in turn order
};

struct NewGameResult {
  std::unique_ptr<World> world;  // null when error is set
  std::string error;             // the game's message, or what is wrong with the options
  FirstScreen first{};
};

// Builds the world of a new game. Every refusal leaves `world` null: a bad
// option, no country marked ("Selecione pelo menos uma liga"), fewer than 42
// clubs in the custom championship, a club short name that names no club or
// several (the message lists the candidates), a club taken twice ("Este time
// já é de um treinador humano").
NewGameResult BuildNewGame(const NewGameOptions& options, const ProgressCallback& progress = {});

// The countries the game-mode screen offers as leagues, with their counts.
std::vector<OfferedLeague> ListOfferedLeagues(const std::filesystem::path& dataDir);

}  // namespace tornelio
