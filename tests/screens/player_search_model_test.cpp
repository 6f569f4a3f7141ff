// The player search screen: each box's "Qualquer" matching every player,
// the boxes' choices read as filters, the cells of the players found, the
// status line and the "Passe" sort.

#include "screens/player_search/player_search_model.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"
#include "world/money.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::MainScreenWorld;

// Checks the player search model against a world of three players. The default form's filters all
// equal kAny, and searching with it finds all three players. Box indexes in a SearchForm pass into
// SearchFilters, and each found row carries formatted text cells. Search fills Found and Status
// from a form, while FiltersOf only translates a form into filters. ClickValueHeader reorders the
// current results by passe and keeps that order for the next Search. FoundPlayersOf flattens
// results into player indexes so a whole order can be compared in one expectation.
std::vector<int> FoundPlayersOf(const PlayerSearchModel& m) {
  std::vector<int> players;
  for (const FoundPlayer& f : m.Found())
    players.push_back(f.player);
  return players;
}

// Three players of club 1 valued 300 000, 50 000 and 2 000 000 (index
// order); the Brazilian league is played.
struct SearchWorld {
  // Each test builds its own SearchWorld, so changes made to s.w in one test never reach another.
  World w = MainScreenWorld();
  int players[3];

  SearchWorld() {
    // The values are in units and pass through UnitsToMoney. Their index order is 300 000, 50 000,
    // 2 000 000, which is neither ascending nor descending, so each sort direction visibly
    // reorders them: up gives 1, 0, 2 and down gives 2, 0, 1.
    const std::int64_t values[] = {300'000, 50'000, 2'000'000};
    for (int i = 0; i < 3; ++i) {
      players[i] = AddPlayer(w, 1);
      w.players[players[i]].passe = UnitsToMoney(values[i]);
    }
    // Only the third player gets posicao 4, estrela, avenda and a name, so a name search can
    // single him out.
    w.players[players[2]].posicao = 4;
    w.players[players[2]].estrela = 1;
    w.players[players[2]].avenda = 1;
    w.players[players[2]].nome.assignUtf8("Zico");
    // A single league whose countryCode is kBrasil is what LeagueCountryChoices lists as just
    // "Brasil".
    w.clubs[1].pais = kBrasil;
    CountryLeague league{};
    league.countryCode = kBrasil;
    w.countryLeagues = {league};
  }
};

TEST(PlayerSearchModel, TheFirstFormMatchesEveryPlayer) {
  SearchWorld s;
  PlayerSearchModel m(s.w);
  const SearchFilters f = m.FiltersOf(PlayerSearchModel::DefaultForm());
  for (int filter : {f.position, f.ageRange, f.strengthRange, f.valueRange, f.characteristic1,
                     f.characteristic2, f.nationality, f.side, f.playingInCountry})
    EXPECT_EQ(filter, kAny);
  // Before any Search the status is an empty string, not a zero count.
  EXPECT_EQ(m.Status(), "");
  m.Search(PlayerSearchModel::DefaultForm());
  EXPECT_EQ(FoundPlayersOf(m), (std::vector<int>{s.players[0], s.players[1], s.players[2]}));
  EXPECT_EQ(m.Status(), "3 jogadores encontrados");
}

TEST(PlayerSearchModel, TheBoxesChoicesAreTheFilters) {
  SearchWorld s;
  PlayerSearchModel m(s.w);
  EXPECT_EQ(PlayerSearchModel::PositionChoices().back(), "Qualquer");
  EXPECT_EQ(PlayerSearchModel::PositionChoices()[3], "Meio Campo");
  EXPECT_EQ(PlayerSearchModel::NationalityChoices().size(), 203u);
  EXPECT_EQ(PlayerSearchModel::SideChoices(),
            (std::vector<std::string>{"Direito", "Esquerdo", "Qualquer"}));
  EXPECT_EQ(m.LeagueCountryChoices(), (std::vector<std::string>{"Brasil"}));

  SearchForm form = PlayerSearchModel::DefaultForm();
  form.position = 4;
  form.value = 3;  // "1 milhão => 3 milhões"
  form.nationality = kBrasil;
  form.side = 1;
  form.playingIn = true;
  // country is an index into LeagueCountryChoices, so 0 picks the only league. The filter then
  // holds that league's country code, kBrasil, not the index.
  form.country = 0;
  const SearchFilters f = m.FiltersOf(form);
  EXPECT_EQ(f.position, 4);
  EXPECT_EQ(f.valueRange, 3);
  EXPECT_EQ(f.nationality, kBrasil);
  EXPECT_EQ(f.side, 1);
  EXPECT_EQ(f.playingInCountry, kBrasil);

  // Unticking playingIn drops the country filter to kAny even though country is still 0.
  form.playingIn = false;
  EXPECT_EQ(m.FiltersOf(form).playingInCountry, kAny);
  // With the game's country set to kCustomChampionship the playing-in box is hidden. A hidden box
  // counts as kAny whatever the form holds; the test builds a new model on the changed world to
  // check this.
  s.w.gs.countryCode = kCustomChampionship;
  form.playingIn = true;
  const PlayerSearchModel custom(s.w);
  EXPECT_FALSE(custom.PlayingInShown());
  EXPECT_EQ(custom.FiltersOf(form).playingInCountry, kAny) << "hidden in a custom championship";
}

TEST(PlayerSearchModel, FoundPlayersCellsAndStatus) {
  SearchWorld s;
  PlayerSearchModel m(s.w);
  SearchForm form = PlayerSearchModel::DefaultForm();
  // The lower-case "zi" finds "Zico", so the name match ignores case.
  form.name = "zi";
  form.forSaleOnly = true;
  m.Search(form);
  ASSERT_EQ(m.Found().size(), 1u);
  const FoundPlayer& f = m.Found()[0];
  EXPECT_EQ(f.name, "Zico");
  EXPECT_EQ(f.clubName, "Clube 1");
  EXPECT_EQ(f.position, "Atacante");
  EXPECT_EQ(f.side, "D");
  // Money cells group thousands with spaces: 2 000 000 units shows as "2 000 000".
  EXPECT_EQ(f.value, "2 000 000");
  // SearchWorld never sets wages, so this is the wage AddPlayer gives.
  EXPECT_EQ(f.wage, "1 000");
  EXPECT_EQ(f.characteristics, "Arm/Pas");
  EXPECT_EQ(f.characteristicsHint, "Armação/Passe");
  EXPECT_EQ(f.countryName, "Brasil");
  EXPECT_TRUE(f.star);
  EXPECT_TRUE(f.forSale);
  // The count keeps the plural "jogadores" even for one player; zero players get a separate
  // message instead.
  EXPECT_EQ(m.Status(), "1 jogadores encontrados");

  form.name = "xyz";
  m.Search(form);
  EXPECT_EQ(m.Status(), "Nenhum jogador encontrado");
}

TEST(PlayerSearchModel, PasseSortsUpThenDownAndKeepsItsOrderForTheNextSearch) {
  SearchWorld s;
  PlayerSearchModel m(s.w);
  m.Search(PlayerSearchModel::DefaultForm());
  // The first click sorts up, cheapest first: 50 000, 300 000, 2 000 000.
  m.ClickValueHeader();
  EXPECT_EQ(m.Order(), ValueOrder::kUp);
  EXPECT_EQ(FoundPlayersOf(m), (std::vector<int>{s.players[1], s.players[0], s.players[2]}));
  // A second click turns the order down.
  m.ClickValueHeader();
  EXPECT_EQ(FoundPlayersOf(m), (std::vector<int>{s.players[2], s.players[0], s.players[1]}));
  // A third click goes back to kUp rather than to index order.
  m.ClickValueHeader();
  EXPECT_EQ(m.Order(), ValueOrder::kUp);
  // A fresh search keeps the chosen order, so its results come out already sorted up instead of in
  // index order.
  m.Search(PlayerSearchModel::DefaultForm());
  EXPECT_EQ(FoundPlayersOf(m), (std::vector<int>{s.players[1], s.players[0], s.players[2]}));
}

}  // namespace
}  // namespace tornelio::screens
