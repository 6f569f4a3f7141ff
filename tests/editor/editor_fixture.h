#pragma once
// A small team folder for the editor tests: two clubs of Brazil and the
// national team of Brazil, written as the database would hold them.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_database.h"
#include "editor/squad_slots.h"
#include "files/team_test_support.h"
#include "world/countries.h"

namespace tornelio::editor::testing {

using tornelio::testing::ReadBytes;
using tornelio::testing::TempDir;

// Fills the club's first slots with one goalkeeper and `outfield` others.
inline void FillSquad(ClubFile& club, int outfield, int nationality = kBrasil) {
  for (int s = 0; s <= outfield; ++s) {
    SlotPlayer player;
    player.nome = "Jogador " + std::to_string(s + 1);
    player.posicao = s == 0 ? 0 : 1 + s % 4;
    player.caracteristica1 = s == 0 ? 2 : 4 + s % 10;
    player.caracteristica2 = player.caracteristica1;
    player.idade = 20 + s;
    player.nacionalidade = nationality;
    StoreSlot(club, s, player, {});
  }
}

inline ClubFile FixtureClub(std::string_view name, int outfield) {
  ClubFile club = NewClubFile();
  club.header.pais = kBrasil;
  club.header.nivel = 12;
  club.header.nome.assignUtf8(name);
  club.header.nomecompleto.assignUtf8(std::string(name) + " Futebol Clube");
  club.header.tecnico.assignUtf8("Técnico");
  club.header.estadio.assignUtf8("Estádio");
  FillSquad(club, outfield);
  return club;
}

// Field-by-field equality of two club files. ClubFile itself ends in three
// bytes of alignment padding that no copy or read has to keep, so one
// memcmp over the whole struct compares garbage.
inline bool SameClubFile(const ClubFile& a, const ClubFile& b) {
  return std::memcmp(&a.header, &b.header, sizeof(ClubHeader)) == 0 &&
         std::memcmp(&a.squad, &b.squad, sizeof(ClubSquad)) == 0;
}

class EditorFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder_ / "teams" / "selecoes");
    tornelio::WriteClubFile(folder_ / "teams" / "Alfa.t11", FixtureClub("Alfa", 13));
    tornelio::WriteClubFile(folder_ / "teams" / "Beta.t11", FixtureClub("Beta", 11));
    NationalTeamFile brasil = NewNationalTeamFile();
    brasil.pais = kBrasil;
    brasil.nivel = 20;
    brasil.tecnico.assignUtf8("Treinador");
    tornelio::WriteNationalTeamFile(folder_ / "teams" / "selecoes" / "29.s11", brasil);
    database_ = LoadEditorDatabase(folder_.path());
  }

  std::filesystem::path ClubPath(int club) const {
    return ClubFilePath(database_.dataRoot, database_.clubs[club]);
  }

  static constexpr TeamRef kAlfa{TeamKind::kClub, 0};
  static constexpr TeamRef kBeta{TeamKind::kClub, 1};
  static constexpr TeamRef kBrasilTeam{TeamKind::kNationalTeam, kBrasil};

  TempDir folder_;
  EditorDatabase database_;
};

}  // namespace tornelio::editor::testing
