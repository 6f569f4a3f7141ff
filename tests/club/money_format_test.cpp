/*
 * Checks four money formatters against tables of amounts and expected texts: words with mil,
 * milhão and bilhão; thousands with a "k" suffix; digits grouped by three; and grouping behind a
 * dollar sign. The three parameterized suites share FormatCase and its PrintTo. The tables cover
 * the edges where each format changes shape: zero, each power of a thousand, the int32 maximum and
 * negative amounts.
 */
#include "world/money_format.h"

#include <gtest/gtest.h>

namespace tornelio {
namespace {

// One amount and the exact text expected for it, trailing spaces included.
struct FormatCase {
  std::int64_t amount;
  const char* text;
};

// Failing cases are named by their amount in the test output.
void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.amount;
}

class WordsTest : public testing::TestWithParam<FormatCase> {};

TEST_P(WordsTest, WritesTheAmountInWords) {
  EXPECT_EQ(FormatMoneyWords(GetParam().amount), GetParam().text);
}

// The table shows the following. Zero reads "0 mil". Amounts under 1'000 are bare digits. Lower
// parts are truncated (5'600 gives "5 mil"). Whole millions keep a trailing space. With billions,
// the millions are padded to three digits ("000 milhões"). A minus sign goes on the leading part.
// At -100'000'000 the text is the bare number.
INSTANTIATE_TEST_SUITE_P(
    Amounts, WordsTest,
    testing::Values(
        FormatCase{0, "0 mil"}, FormatCase{1, "1"}, FormatCase{999, "999"},
        FormatCase{1'000, "1 mil"}, FormatCase{5'600, "5 mil"}, FormatCase{45'999, "45 mil"},
        FormatCase{999'999, "999 mil"}, FormatCase{1'000'000, "1 milhão "},
        FormatCase{1'250'000, "1 milhão 250 mil"}, FormatCase{1'999'999, "1 milhão 999 mil"},
        FormatCase{2'345'678, "2 milhões 345 mil"}, FormatCase{12'000'000, "12 milhões "},
        FormatCase{999'999'999, "999 milhões 999 mil"},
        FormatCase{1'234'567'890, "1 bilhão 234 milhões 567 mil"},
        FormatCase{2'000'000'000, "2 bilhões 000 milhões "},
        FormatCase{2'147'483'647, "2 bilhões 147 milhões 483 mil"}, FormatCase{-1, "-1"},
        FormatCase{-999, "-999"}, FormatCase{-1'000, "-1 mil"}, FormatCase{-5'000, "-5 mil"},
        FormatCase{-999'999, "-999 mil"}, FormatCase{-1'500'000, "-1 milhão 500 mil"},
        FormatCase{-2'000'000, "-2 milhões "}, FormatCase{-99'999'999, "-99 milhões 999 mil"},
        FormatCase{-100'000'000, "-100000000"}));

// Below 10'000 the short form is bare digits. From 10'000 to 999'999'999 it is whole thousands
// grouped by three plus " k". 1'000'000'000 and a negative amount fall back to bare digits.
class ShortTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ShortTest, WritesTheAmountInThousands) {
  EXPECT_EQ(FormatMoneyShort(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ShortTest,
    testing::Values(FormatCase{0, "0"}, FormatCase{9'999, "9999"}, FormatCase{10'000, "10 k"},
                    FormatCase{45'000, "45 k"}, FormatCase{99'999, "99 k"},
                    FormatCase{100'000, "100 k"}, FormatCase{999'999, "999 k"},
                    FormatCase{1'000'000, "1 000 k"}, FormatCase{2'500'000, "2 500 k"},
                    FormatCase{12'345'678, "12 345 k"}, FormatCase{123'456'789, "123 456 k"},
                    FormatCase{999'999'999, "999 999 k"}, FormatCase{1'000'000'000, "1000000000"},
                    FormatCase{-45'000, "-45000"}));

// A space goes between each group of three digits, also for amounts above the int32 range.
// Negatives keep the minus in front of the first group.
class GroupedTest : public testing::TestWithParam<FormatCase> {};

TEST_P(GroupedTest, GroupsTheDigitsByThree) {
  EXPECT_EQ(FormatMoneyGrouped(GetParam().amount), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Amounts, GroupedTest,
                         testing::Values(FormatCase{0, "0"}, FormatCase{999, "999"},
                                         FormatCase{1'000, "1 000"}, FormatCase{123'456, "123 456"},
                                         FormatCase{1'234'567, "1 234 567"},
                                         FormatCase{2'147'483'647, "2 147 483 647"},
                                         FormatCase{12'345'678'901, "12 345 678 901"},
                                         FormatCase{-999, "-999"}, FormatCase{-5'000, "-5 000"},
                                         FormatCase{-123'456, "-123 456"}));

// The dollar sign comes before the minus, as in "$-400 000".
TEST(DollarFormat, PutsTheSignBeforeTheGroupedAmount) {
  EXPECT_EQ(FormatMoneyDollar(325'000), "$325 000");
  EXPECT_EQ(FormatMoneyDollar(-400'000), "$-400 000");
}

}  // namespace
}  // namespace tornelio
