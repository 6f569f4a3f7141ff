// The transfer history: every player's newest moves, one club's moves, the
// coaches' hirings with their columns, and the club selector moving between
// the first and the last.

#include "screens/transfer_history/transfer_history_model.h"

#include <gtest/gtest.h>

#include "main_screen_world.h"

namespace tornelio::screens {
namespace {

using testing::AddPlayer;
using testing::MainScreenWorld;
using Mode = TransferHistoryMode;

// "Clube 0", "Clube 1", "Aurora" (2); moves 0→1, 1→2, 2→0 with rising
// prices; two coach hirings.
struct HistoryWorld {
  // Starts from the shared main-screen world, whose clubs 0 to 2 are used below.
  World w = MainScreenWorld();

  // Three transfers appended on consecutive days with prices 1, 2 and 3 million, so list order,
  // date order and price order agree.
  HistoryWorld() {
    w.clubs[2].nome.assignUtf8("Aurora");
    const int moves[][2] = {{0, 1}, {1, 2}, {2, 0}};
    for (int i = 0; i < 3; ++i) {
      // Each player is added to the club he moves to.
      const int player = AddPlayer(w, moves[i][1]);
      w.players[player].nome.assignUtf8("Jogador " + std::to_string(i));
      Transfer t{};
      t.player = player;
      t.date = Today(w) + i;
      t.from = moves[i][0];
      t.to = moves[i][1];
      t.price = 1'000'000 * (i + 1);
      w.transfers.push_back(t);
    }
    w.coaches.assign(2, Coach{});
    w.coaches[0].nome.assignUtf8("Ana");
    w.coaches[1].nome.assignUtf8("Beto");
    // Two coach hirings; the second one appended is expected first in the coaches' rows.
    w.coachHires.push_back({0, 1, 2});
    w.coachHires.push_back({1, 2, 0});
  }
};

TEST(TransferHistoryModel, TheThreeModesShowTheirRowsNewestFirst) {
  HistoryWorld h;
  const TransferHistoryModel all(h.w, Mode::kAllPlayers);
  EXPECT_EQ(all.Title(), "Últimas transferências");
  EXPECT_EQ(all.Subtitle(), "Jogadores - todos");
  EXPECT_EQ(all.Headers(), (std::vector<std::string>{"Data", "Jogador", "Clube de Origem",
                                                     "Clube de Destino", "Valor"}));
  const auto rows = all.Rows();
  ASSERT_EQ(rows.size(), 3u);
  // The newest is transfer 2: Aurora to Clube 0 for $3 000 000.
  EXPECT_EQ(rows[0], (std::vector<std::string>{FormatDate(Today(h.w) + 2), "Jogador 2", "Aurora",
                                               "Clube 0", "$3 000 000"}));
  EXPECT_EQ(rows[2][1], "Jogador 0");

  // A club's rows are moves where it is either the selling or the buying club: 0→1 and 1→2.
  const TransferHistoryModel club(h.w, Mode::kClub, 1);
  EXPECT_EQ(club.Subtitle(), "Jogadores - Clube 1");
  const auto clubRows = club.Rows();
  ASSERT_EQ(clubRows.size(), 2u) << "the move between Aurora and Clube 0 is not Clube 1's";
  EXPECT_EQ(clubRows[0][1], "Jogador 1");
  EXPECT_EQ(clubRows[1][1], "Jogador 0");

  const TransferHistoryModel coaches(h.w, Mode::kCoaches, 1);
  EXPECT_EQ(coaches.Subtitle(), "Técnicos");
  // The club selector is hidden in the coaches' mode.
  EXPECT_FALSE(coaches.SelectorShown());
  EXPECT_EQ(coaches.Headers(),
            (std::vector<std::string>{"Data", "Técnico", "Clube em que foi admitido"}));
  EXPECT_EQ(coaches.Rows(), (std::vector<std::vector<std::string>>{{"2012", "Beto", "Clube 0"},
                                                                   {"2011", "Ana", "Aurora"}}));
}

TEST(TransferHistoryModel, TheAllPlayersModeKeepsTheNewest200) {
  HistoryWorld h;
  // 247 copies of the first transfer are appended, 250 in all, and the last is marked with price
  // 7.
  h.w.transfers.resize(250, h.w.transfers[0]);
  h.w.transfers.back().price = 7;
  const auto rows = TransferHistoryModel(h.w, Mode::kAllPlayers).Rows();
  ASSERT_EQ(rows.size(), 200u);
  // Rows follow the list's order from its end: the last entry leads although its date is older
  // than transfers 1 and 2.
  EXPECT_EQ(rows[0][4], "$7");
  // Club 1 is in transfer 1 and in all 248 copies of transfer 0, making 249.
  EXPECT_EQ(TransferHistoryModel(h.w, Mode::kClub, 1).Rows().size(), 249u)
      << "a club's moves are all shown";
}

TEST(TransferHistoryModel, TheSelectorSwitchesBetweenAClubAndAll) {
  HistoryWorld h;
  TransferHistoryModel model(h.w, Mode::kAllPlayers);
  const auto& choices = model.Choices();
  ASSERT_EQ(choices.size(), 4u);
  EXPECT_EQ(choices[0].name, "Todos");
  EXPECT_EQ(choices[1].name, "Aurora");
  EXPECT_EQ(model.ChoiceIndex(), 0);

  // Choosing Aurora switches to club mode: its moves are 1→2 and 2→0.
  model.Choose(1);
  EXPECT_EQ(model.Mode(), Mode::kClub);
  EXPECT_EQ(model.Subtitle(), "Jogadores - Aurora");
  EXPECT_EQ(model.Rows().size(), 2u);
  EXPECT_EQ(model.ChoiceIndex(), 1);

  model.Choose(0);
  EXPECT_EQ(model.Mode(), Mode::kAllPlayers);
  EXPECT_EQ(model.Rows().size(), 3u);

  // Club 0 sits at choice index 2.
  EXPECT_EQ(TransferHistoryModel(h.w, Mode::kClub, 0).ChoiceIndex(), 2)
      << "the selector shows the club it opened on";
}

}  // namespace
}  // namespace tornelio::screens
