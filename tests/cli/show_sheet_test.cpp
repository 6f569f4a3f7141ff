/*
 * Pins the two renderings of a Sheet: the padded text table from SheetText and the object form
 * from SheetJson.
 */
#include "cli/show_sheet.h"

#include <gtest/gtest.h>

namespace tornelio::cli {
namespace {

// Each column is a label, a JSON key, an alignment (left when omitted) and an optional suffix
// added to each cell in the text form.
Sheet Scorers(std::vector<std::vector<Json>> rows) {
  return {"Artilheiros",
          {{"Jogador", "jogador"},
           {"Gols", "gols", Align::kRight},
           {"Pos", "posicao", Align::kRight, "º"}},
          std::move(rows)};
}

// Accented texts take one column per character, not per byte.
TEST(SheetText, PadsColumnsByCharacters) {
  // A column's width is the longest of its label and its cells, counted in characters. "Ânderson"
  // is 8, so Jogador is 8 wide, and Pos stays 3 because "1º" is 2. With two blanks between
  // columns, the rule is 8+2+4+2+3 = 19 dashes.
  const Sheet sheet = Scorers({{"Zé", 12, 1}, {"Ânderson", 3, 2}});
  EXPECT_EQ(SheetText(sheet),
            "Artilheiros\n"
            "\n"
            "Jogador   Gols  Pos\n"
            "-------------------\n"
            "Zé          12   1º\n"
            "Ânderson     3   2º\n");
}

TEST(SheetText, EmptySheetSaysSoAndTrailingBlanksAreCut) {
  Sheet sheet = Scorers({});
  sheet.columns = {{"Gols", "gols", Align::kRight}, {"Clube", "clube"}};
  sheet.rows = {{7, "A"}};
  // The last column is not padded: "A" stays one character although "Clube" is five.
  EXPECT_EQ(SheetText(sheet), "Artilheiros\n\nGols  Clube\n-----------\n   7  A\n");
  sheet.rows.clear();
  // With no rows, the title, header and rule still print, followed by the kNoRows line.
  EXPECT_EQ(SheetText(sheet),
            "Artilheiros\n\nGols  Clube\n-----------\n" + std::string(kNoRows) + "\n");
}

TEST(SheetJson, KeepsTheCellTypesUnderTheColumnKeys) {
  const Json json = SheetJson(Scorers({{"Zé", 12, 1}}));
  EXPECT_EQ(json["titulo"], "Artilheiros");
  ASSERT_EQ(json["linhas"].size(), 1u);
  // Cells keep their JSON types, and the º suffix is not added.
  EXPECT_EQ(json["linhas"][0], Json({{"jogador", "Zé"}, {"gols", 12}, {"posicao", 1}}));
}

}  // namespace
}  // namespace tornelio::cli
