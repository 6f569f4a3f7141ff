#pragma once
// The tables of `tornelio-cli show`, each built from the game's own
// queries.

#include <optional>
#include <string>

#include "cli/show_sheet.h"
#include "world/world.h"

namespace tornelio::cli {

struct ShowOptions {
  std::optional<std::string> club;
  std::optional<std::string> country;
  std::optional<int> division;
};

// A division's standings, ranked by the league rule (positions are stored
// in the loaded world, which is not saved).
Sheet LeagueTableSheet(World& w, const ShowOptions& o);

// The season's scorers of a division, most goals first.
Sheet TopScorersSheet(World& w, const ShowOptions& o);

// The season's fixtures of the club named by `o.club`, by date.
Sheet ClubFixturesSheet(World& w, const ShowOptions& o);

// The squad of the club named by `o.club`, goalkeepers first.
Sheet SquadSheet(World& w, const ShowOptions& o);

// Champion, runner-up and top scorer of every competition and season.
Sheet ChampionsSheet(World& w, const ShowOptions& o);

// The newest moves of the transfer market, newest first.
Sheet TransfersSheet(World& w, const ShowOptions& o);

}  // namespace tornelio::cli
