#pragma once
// Generated clubs and national teams as the game's team-file records.

#include "files/team_file.h"
#include "model.h"

namespace tornelio::gendb {

ClubFile ToClubFile(const GenClub& club);
NationalTeamFile ToNationalTeamFile(const GenNationalTeam& team);

}  // namespace tornelio::gendb
