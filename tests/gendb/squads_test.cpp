// Every club file is valid by the game's rules and holds a plausible,
// fictional squad.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "generated_database.h"
#include "world/cp1252.h"
#include "world/player_tables.h"

namespace tornelio::testing {
namespace {

// Filled slots plus per-position totals and starter totals, built once per club so the tests need
// not rescan empty slots.
struct SquadView {
  std::vector<int> slots;  // the filled slots
  std::array<int, kPositionCount> perPosition{};
  std::array<int, kPositionCount> startersPerPosition{};
};

SquadView View(const ClubSquad& squad) {
  SquadView view;
  for (int s = 0; s < kClubSlots; ++s) {
    if (IsEmptySlot(squad.nome[s])) continue;
    view.slots.push_back(s);
    const int position = squad.posicao[s];
    // A slot with an out-of-range position stays in slots, so the per-slot checks report it, but
    // is not counted so the arrays are never overrun.
    if (position >= kPositionCount) continue;
    ++view.perPosition[position];
    if (squad.titular[s] != 0) ++view.startersPerPosition[position];
  }
  return view;
}

// A stored name holds only characters that round-trip and no placeholder
// '?' of a character the code page lacks.
template <std::size_t N>
void ExpectCleanText(const FixedString<N>& text, std::size_t maxLength,
                     const std::filesystem::path& file) {
  EXPECT_FALSE(text.empty()) << file;
  EXPECT_LE(text.size(), maxLength) << file << ": " << text.utf8();
  // Searches the raw stored bytes: a '?' there marks a character the code page could not hold.
  EXPECT_EQ(text.view().find('?'), std::string_view::npos) << file << ": " << text.utf8();
}

TEST(GeneratedClubs, EveryFileIsReadableAndValid) {
  ASSERT_GT(Database().clubs.size(), 2000u);
  EXPECT_EQ(Database().unreadableClubFiles, 0);
  // Only the first file's size is checked.
  EXPECT_EQ(std::filesystem::file_size(Database().clubs.front().file), kClubFileSize);
  for (const ClubEntry& entry : Database().clubs) {
    const ClubHeader& header = entry.club.header;
    const std::string stem = entry.file.stem().string();
    EXPECT_EQ(header.versao, kTeamFileVersion) << entry.file;
    EXPECT_EQ(header.valido, 1) << entry.file;
    // The stored flag must match the validity recomputed from the squad, not merely be 1.
    EXPECT_EQ(header.valido, ClubSquadValidity(entry.club.squad)) << entry.file;
    EXPECT_TRUE(UsableForLeague(header)) << entry.file;
    EXPECT_LE(header.nivel, 25) << entry.file;
    EXPECT_LE(header.reputacao, 5) << entry.file;
    EXPECT_GE(header.reputacao, 0) << entry.file;
    EXPECT_LT(header.estado, 27) << entry.file;
    // The file name, arquivo and escudo must agree; the picture tests find crests, shirts and
    // mini-crests by escudo.
    EXPECT_EQ(header.arquivo.view(), stem);
    EXPECT_EQ(header.escudo.view(), stem);
    EXPECT_NE(header.corfundo, header.cortexto) << entry.file;
    ExpectCleanText(header.nome, 25, entry.file);
    ExpectCleanText(header.nomecompleto, 25, entry.file);
    ExpectCleanText(header.estadio, 30, entry.file);
    ExpectCleanText(header.tecnico, 25, entry.file);
  }
}

TEST(GeneratedClubs, ShortNamesAreUniqueWithinACountry) {
  // Keyed by country and name, so two countries may share a short name but one country may not;
  // emplace returns false on a repeat.
  std::set<std::pair<int, std::string>> names;
  for (const ClubEntry& entry : Database().clubs) {
    const auto& header = entry.club.header;
    EXPECT_TRUE(names.emplace(header.pais, std::string(header.nome.view())).second)
        << header.nome.utf8();
  }
}

TEST(GeneratedClubs, SquadsHaveAPlausibleShape) {
  std::array<int, kPositionCount> totals{};
  int players = 0, leftFooted = 0, stars = 0;
  for (const ClubEntry& entry : Database().clubs) {
    SCOPED_TRACE(entry.file.string());
    const ClubSquad& squad = entry.club.squad;
    const SquadView view = View(squad);
    EXPECT_GE(view.slots.size(), 22u);
    EXPECT_LE(view.slots.size(), 25u);
    // A keeper and a back four with a 4-4-2 or a 4-3-3 in front of it.
    const auto& starters = view.startersPerPosition;
    EXPECT_EQ(starters[kGoleiro], 1);
    EXPECT_EQ(starters[kLateral], 2);
    EXPECT_EQ(starters[kZagueiro], 2);
    // With the keeper and two full-backs and two centre-backs, both shapes add up to eleven
    // starters.
    EXPECT_TRUE((starters[kMeioCampo] == 4 && starters[kAtacante] == 2) ||
                (starters[kMeioCampo] == 3 && starters[kAtacante] == 3));
    EXPECT_GE(view.perPosition[kGoleiro], 2);

    // Player names are unique within a club only.
    std::set<std::string> names;
    for (int s : view.slots) {
      ExpectCleanText(squad.nome[s], 20, entry.file);
      EXPECT_TRUE(names.insert(std::string(squad.nome[s].view())).second)
          << "twice: " << squad.nome[s].utf8();
      EXPECT_GE(squad.idade[s], 17);
      EXPECT_LE(squad.idade[s], 37);
      EXPECT_LT(squad.posicao[s], kPositionCount);
      EXPECT_TRUE(CharacteristicFitsPosition(squad.caracteristica1[s], squad.posicao[s]));
      EXPECT_TRUE(CharacteristicFitsPosition(squad.caracteristica2[s], squad.posicao[s]));
      EXPECT_LE(squad.lado[s], 1);
      EXPECT_LE(squad.estrela[s], 1);
      EXPECT_LT(squad.nacionalidade[s], 202);
      EXPECT_EQ(squad.extra[s], 0);
      ++players;
      // Since lado and estrela are at most 1, summing them counts left-footed players and stars.
      leftFooted += squad.lado[s];
      stars += squad.estrela[s];
    }
    for (int p = 0; p < kPositionCount; ++p)
      totals[p] += view.perPosition[p];
  }
  // About 3 G, 4 L, 5 Z, 7 M and 5 A per club.
  const double clubs = static_cast<double>(Database().clubs.size());
  const std::array<double, kPositionCount> expected = {3, 4, 5, 7, 5};
  for (int p = 0; p < kPositionCount; ++p)
    EXPECT_NEAR(totals[p] / clubs, expected[p], 0.75) << "position " << p;
  EXPECT_NEAR(static_cast<double>(leftFooted) / players, 0.25, 0.06);
  // Stars must number between half and twice the club count overall.
  EXPECT_GT(stars, static_cast<int>(clubs / 2)) << "a few stars";
  EXPECT_LT(stars, static_cast<int>(clubs * 2));
}

TEST(GeneratedClubs, StrongerClubsHaveMoreStarsAndABetterReputation) {
  struct Band {
    int clubs = 0, stars = 0, reputation = 0;
  };
  Band strong, weak;
  for (const ClubEntry& entry : Database().clubs) {
    const auto& header = entry.club.header;
    // Clubs of level 9 to 19 are skipped, so the bands compare level 20 and up with level 8 and
    // below.
    if (header.nivel > 8 && header.nivel < 20) continue;
    Band& band = header.nivel >= 20 ? strong : weak;
    ++band.clubs;
    band.reputation += header.reputacao;
    for (int s = 0; s < kClubSlots; ++s) {
      if (!IsEmptySlot(entry.club.squad.nome[s])) band.stars += entry.club.squad.estrela[s];
    }
  }
  ASSERT_GT(strong.clubs, 0);
  ASSERT_GT(weak.clubs, 0);
  // Cross-multiplied so the averages compare without division: 300 stars in 100 strong clubs
  // against 100 in 200 weak ones gives 60000 > 30000, strong averaging more than three times weak.
  EXPECT_GT(strong.stars * weak.clubs, 3 * weak.stars * strong.clubs);
  EXPECT_GT(strong.reputation * weak.clubs, 3 * weak.reputation * strong.clubs);
}

// Club names are made of invented towns; none of them may spell a famous
// club.
TEST(GeneratedClubs, NoClubCarriesTheNameOfAFamousClub) {
  const std::string famous[] = {
      "Flamengo",    "Corinthians", "Palmeiras",   "Fluminense", "Botafogo", "Vasco",
      "Cruzeiro",    "Boca",        "River Plate", "Barcelona",  "Madrid",   "Milan",
      "Juventus",    "Bayern",      "Dortmund",    "Ajax",       "Benfica",  "Porto",
      "Liverpool",   "Chelsea",     "Arsenal",     "Manchester", "Celtic",   "Peñarol",
      "Galatasaray", "Feyenoord",   "Anderlecht",  "Marseille",  "Napoli",   "Lazio",
      "Santos",      "Colo-Colo",   "Zenit",       "Olympiacos", "Besiktas"};
  for (const ClubEntry& entry : Database().clubs) {
    for (const auto* text : {&entry.club.header.nome, &entry.club.header.nomecompleto}) {
      // Both names are searched as UTF-8 substrings, so "Peñarol" matches byte for byte and a name
      // merely containing a famous word also fails.
      const std::string name = text->utf8();
      for (const std::string& word : famous)
        EXPECT_EQ(name.find(word), std::string::npos) << name;
    }
  }
}

}  // namespace
}  // namespace tornelio::testing
