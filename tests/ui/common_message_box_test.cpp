/*
 * Tests Ask, Inform and ShowError through AnswerNextModal, which answers the box they open by
 * button text and records its title, text and buttons. Ask is checked for each answer: "Sim" gives
 * true, "Não" false, and an empty press, which matches no button and so rejects the box, also
 * false.
 */
#include <gtest/gtest.h>

#include "common_modal_helpers.h"
#include "ui/common/message_box.h"

namespace tornelio::ui {
namespace {

using tornelio::testing::AnswerNextModal;

struct AskCase {
  const char* press;
  bool expected;
};

// An empty press would print as nothing, so it is named "closed" in test names and messages.
void PrintTo(const AskCase& c, std::ostream* out) {
  *out << (*c.press ? c.press : "closed");
}

class AskTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(AskTest, AnswersByButton) {
  // The answer is queued before Ask because Ask blocks in the box's modal loop; the queued timer
  // fires inside that loop.
  const auto seen = AnswerNextModal(GetParam().press);
  EXPECT_EQ(Ask(nullptr, "Deseja apagar mesmo o arquivo?"), GetParam().expected);
  EXPECT_EQ(seen->title, "Confirmação");
  EXPECT_EQ(seen->text, "Deseja apagar mesmo o arquivo?");
  EXPECT_EQ(seen->buttons, (QStringList{"Sim", "Não"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, AskTest,
                         ::testing::Values(AskCase{"Sim", true}, AskCase{"Não", false},
                                           // Closing the box without a button.
                                           AskCase{"", false}));

TEST(InformTest, ShowsTextWithOk) {
  const auto seen = AnswerNextModal("OK");
  Inform(nullptr, "Pronto");
  EXPECT_TRUE(seen->answered);
  EXPECT_EQ(seen->text, "Pronto");
  EXPECT_EQ(seen->buttons, QStringList{"OK"});
}

TEST(ShowErrorTest, ShowsErrorTitle) {
  const auto seen = AnswerNextModal("OK");
  ShowError(nullptr, "Erro ao carregar o arquivo");
  EXPECT_EQ(seen->title, "Erro");
  EXPECT_EQ(seen->text, "Erro ao carregar o arquivo");
}

}  // namespace
}  // namespace tornelio::ui
