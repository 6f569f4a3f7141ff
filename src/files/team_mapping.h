#pragma once
// How the columns of the team files become world records when a new game
// loads the database. Strength, value, wage and contract are not part of the
// files: the loading sets them afterwards, so they are left zero here.

#include <string_view>

#include "files/team_file.h"
#include "world/date.h"
#include "world/random.h"
#include "world/records/club.h"
#include "world/records/coach.h"
#include "world/records/player.h"

namespace tornelio {

// The player of club-file slot `slot` (0-based) for the club record
// `clubIndex`. Characteristics above 13 become 0, and an outfield player's
// characteristic 0 becomes a random outfield one (4..11), drawn separately
// for each of the two.
Player PlayerFromClubSlot(const ClubFile& file, int slot, int clubIndex, Rng& rng);

// The player of national-team slot `slot` (0-based) for the national team's
// club record `clubIndex`: columns taken as they are, nationality from the
// file's country, not injured after `today`.
Player PlayerFromNationalSlot(const NationalTeamFile& file, int slot, int clubIndex, Date today);

// Identity, look, country, state and reputation of a league or extra club.
// Every club of the custom championship gets the country code 202. The coach
// name (header.tecnico) goes to the club's Coaches record.
void ApplyClubHeader(Club& club, const ClubHeader& header, bool customChampionship);

// The club record of a national team: named after its country
// (`countryName`, UTF-8), without a coach record.
void ApplyNationalTeamFile(Club& club, const NationalTeamFile& file, std::string_view countryName);

// The NationalTeams record of a file whose club record is `clubIndex`;
// `continent` is the continent class the loading computes for the country.
NationalTeam NationalTeamFromFile(const NationalTeamFile& file, int continent, int clubIndex);

}  // namespace tornelio
