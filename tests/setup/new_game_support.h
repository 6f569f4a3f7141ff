#pragma once
// A small team database written into a scratch folder, for the new-game and
// loading tests: clubs per country with chosen levels, national teams, and
// an empty settings location.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "files/team_file.h"
#include "files/team_test_support.h"
#include "setup/new_game.h"

namespace tornelio::testing {

// Positions of an 18-player squad: 2 G, 4 L, 4 Z, 5 M, 3 A; the first 11
// slots (one goalkeeper) start.
inline constexpr std::array<int, 18> kSquadPositions = {0, 1, 2, 2, 1, 3, 3, 3, 4,
                                                        4, 3, 0, 1, 1, 2, 2, 3, 4};

class TestDatabase {
 public:
  const std::filesystem::path& dir() const { return dir_.path(); }
  std::filesystem::path settingsFile() const { return dir_ / "tornelio.ini"; }

  // Writes one club file "<prefix><n>.t11"; returns its file stem.
  std::string AddClub(int country, const std::string& name, int level, int state = 0) {
    ClubFile club = NewClubFile();
    club.header.pais = static_cast<byte>(country);
    club.header.nivel = static_cast<byte>(level);
    club.header.estado = state;
    club.header.nome.assignUtf8(name);
    club.header.tecnico.assignUtf8("Técnico " + name);
    for (std::size_t s = 0; s < kSquadPositions.size(); ++s) {
      club.squad.nome[s].assignUtf8(name.substr(0, 8) + " J" + std::to_string(s));
      club.squad.posicao[s] = static_cast<byte>(kSquadPositions[s]);
      club.squad.titular[s] = s < 11 ? 1 : 0;
      club.squad.idade[s] = 25;
      club.squad.nacionalidade[s] = static_cast<byte>(country);
      club.squad.caracteristica1[s] = s == 0 ? 1 : 5;
    }
    club.header.valido = ClubSquadValidity(club.squad);
    const std::string stem = "c" + std::to_string(1000 + count_++);
    club.header.arquivo.assign(stem);
    std::filesystem::create_directories(dir() / "teams");
    EXPECT_TRUE(WriteClubFile(dir() / "teams" / (stem + ".t11"), club));
    return stem;
  }

  // The options of a new game of this database's clubs of `country`.
  NewGameOptions OneCountryGame(int country, std::uint64_t seed,
                                std::vector<HumanCoachChoice> coaches) const {
    NewGameOptions options;
    options.dataDir = dir();
    options.settingsFile = settingsFile();
    options.seed = seed;
    options.countries = {country};
    options.coaches = std::move(coaches);
    return options;
  }

  // `count` clubs named "<name> 1".."<name> count", levels cycling 1..20.
  void AddClubs(int country, const std::string& name, int count, int level = 0) {
    for (int i = 1; i <= count; ++i)
      AddClub(country, name + " " + std::to_string(i), level ? level : 1 + i % 20);
  }

  void AddInvalidClub(int country) {
    ClubFile club = NewClubFile();
    club.header.pais = static_cast<byte>(country);
    club.header.nome.assign("Vazio");
    std::filesystem::create_directories(dir() / "teams");
    EXPECT_TRUE(WriteClubFile(dir() / "teams" / ("z" + std::to_string(count_++) + ".t11"), club));
  }

  void AddNationalTeam(int country, int level) {
    NationalTeamFile team = NewNationalTeamFile();
    team.pais = country;
    team.nivel = level;
    team.numjogadores = 18;
    for (std::size_t s = 0; s < kSquadPositions.size(); ++s) {
      team.nome[s].assign("Selecao J" + std::to_string(s));
      team.posicao[s] = kSquadPositions[s];
      team.titular[s] = s < 11 ? 1 : 0;
      team.idade[s] = 27;
    }
    team.valido = NationalTeamValidity(team);
    std::filesystem::create_directories(dir() / "teams" / "selecoes");
    EXPECT_TRUE(WriteNationalTeamFile(
        dir() / "teams" / "selecoes" / (std::to_string(country) + ".s11"), team));
  }

 private:
  TempDir dir_;
  int count_ = 0;
};

}  // namespace tornelio::testing
