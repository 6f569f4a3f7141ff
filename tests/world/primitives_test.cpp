/*
 * Checks the low-level helpers the world code builds on: Windows-1252 and UTF-8 conversion,
 * fixed-capacity code-page strings, half-to-even rounding and money-to-unit conversion, day-count
 * dates, and the seeded random generator. Each test calls one helper directly with hand-picked
 * inputs and compares the result with literal expectations, so the tests share no state and their
 * order does not matter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "world/cp1252.h"
#include "world/date.h"
#include "world/fixed_string.h"
#include "world/money.h"
#include "world/random.h"

namespace tornelio {
namespace {

// ---- Windows-1252 <-> UTF-8 ----

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  // Every byte from 0 to 255, including the few positions Windows-1252 leaves undefined, must come
  // back unchanged.
  std::string all;
  for (int b = 0; b < 256; ++b)
    all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsAccentedLettersAndTheEuroSign) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  };
  const Case cases[] = {
      {"\xE7", "ç"}, {"\xE3", "ã"},  {"\x80", "€"}, {"\xF8", "ø"}, {"S\xE3o Jos\xE9", "São José"},
      {"\x9C", "œ"}, {"abc", "abc"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
  }
}

// A character outside the page becomes exactly one question mark whatever its UTF-8 length: two
// bytes for Ω, three for 你, four for the emoji.
TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("Ωmega"), "?mega");
  EXPECT_EQ(Utf8ToCp1252("a你b"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("gol 😀!"), "gol ?!");  // four-byte sequence, one character
}

TEST(Cp1252, MalformedUtf8NeverSwallowsTheFollowingText) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  };
  // Each byte that cannot start or continue a valid sequence becomes its own question mark and
  // decoding resumes at the next byte, so a cut three-byte sequence before x gives two marks and
  // keeps the x; overlong forms and surrogates are refused the same way.
  const Case cases[] = {
      {"\x80", "?"},    // continuation byte without a lead
      {"a\xC3", "a?"},  // sequence cut at the end
      {"\xC3"
       "A",
       "?A"},  // lead followed by an ordinary character
      {"\xE2\x82"
       "x",
       "??x"},                  // three-byte sequence cut short
      {"\xFF\xFE", "??"},       // bytes that never occur in UTF-8
      {"\xF0\x9F\x98", "???"},  // four-byte sequence cut at the end
      {"\xC0\xAF", "??"},       // overlong "/"
      {"\xE0\x80\xAF", "???"},  // overlong "/" in three bytes
      {"\xED\xA0\x80", "???"},  // a surrogate
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.cp1252;
}

// ---- FixedString ----

TEST(FixedString, LongerTextIsCutToTheCapacityInCharactersOfTheCodePage) {
  FixedString<4> s{};
  // Conversion comes before the cut, so capacity counts code-page bytes: ã is one byte there, and
  // S, ã, o and the space fill the four places.
  s.assignUtf8("São Paulo");  // five UTF-8 bytes for the first four characters
  EXPECT_EQ(s.size(), 4u);
  EXPECT_EQ(s.utf8(), "São ");
  EXPECT_EQ(s.view(), "S\xE3o ");
}

TEST(FixedString, KeepsTheBytesAfterTheLength) {
  FixedString<6> s{};
  s.assign("abcdef");
  // A shorter assign only moves the length; the old tail stays in the buffer, as the six-byte read
  // shows.
  s.assign("xy");
  EXPECT_EQ(s.view(), "xy");
  EXPECT_EQ(std::string(s.bytes, 6), "xycdef");
}

TEST(FixedString, DamagedLengthByteIsReadAsTheCapacity) {
  FixedString<5> s{};
  s.assign("abcde");
  // A length above capacity is clamped on read, so size and view never reach past the five-byte
  // buffer.
  s.len = 200;
  EXPECT_EQ(s.size(), 5u);
  EXPECT_EQ(s.view(), "abcde");
}

// ---- Rounding and money ----

TEST(Money, RoundSendsHalvesToTheEvenNeighbour) {
  // Ties go to the even neighbour in both signs, so 2.5 and -2.5 round toward zero while 1.5 and
  // -1.5 round away from it.
  const std::pair<double, std::int64_t> cases[] = {
      {0.5, 0},  {1.5, 2},  {2.5, 2},    {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
      {0.49, 0}, {2.51, 3}, {-2.51, -3}, {7.0, 7},  {-7.0, -7},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(Round(value), expected) << value;
}

TEST(Money, MoneyToUnitsRoundsHalvesToEvenWithoutLosingPrecision) {
  // The cases imply 10000 money per unit: 15000 is 1.5 units and becomes 2, 25000 is 2.5 and stays
  // 2, 5001 is just over half and becomes 1. For the int64 maximum, dividing by 10000 leaves
  // .5807, which rounds up to 922337203685478.
  const std::pair<Money, std::int64_t> cases[] = {
      {0, 0},
      {4999, 0},
      {5000, 0},
      {5001, 1},
      {15000, 2},
      {25000, 2},
      {-5000, 0},
      {-15000, -2},
      {-25000, -2},
      {-25001, -3},
      {UnitsToMoney(1'234'567), 1'234'567},
      {std::numeric_limits<Money>::max(), 922'337'203'685'478},
      {std::numeric_limits<Money>::min(), -922'337'203'685'478},
  };
  for (const auto& [amount, units] : cases)
    EXPECT_EQ(MoneyToUnits(amount), units) << amount;
}

// ---- Dates ----

TEST(Date, DayCountsStartOn30December1899) {
  // Dates are day counts from 30 December 1899, negative before it; 1 March minus 28 February 2012
  // is 2 because 29 February lies between.
  EXPECT_EQ(MakeDate(1899, 12, 30), 0.0);
  EXPECT_EQ(MakeDate(1899, 12, 29), -1.0);
  EXPECT_EQ(MakeDate(2011, 1, 1), 40544.0);
  EXPECT_EQ(MakeDate(2012, 2, 29), 40968.0);
  EXPECT_EQ(MakeDate(2012, 3, 1) - MakeDate(2012, 2, 28), 2.0);
}

TEST(Date, ConvertsBackToTheCalendarAndFormats) {
  const CivilDate c = ToCivil(MakeDate(2012, 2, 29));
  EXPECT_EQ(c.year, 2012);
  EXPECT_EQ(c.month, 2);
  EXPECT_EQ(c.day, 29);
  EXPECT_EQ(FormatDate(MakeDate(2011, 3, 5)), "05/03/2011");
  EXPECT_EQ(FormatDate(0), "30/12/1899");
}

TEST(Date, WeekdayCountsFromSunday) {
  // Weekday runs from 0 for Sunday to 6 for Saturday and also holds for negative day counts.
  EXPECT_EQ(Weekday(MakeDate(1899, 12, 30)), 6);  // Saturday
  EXPECT_EQ(Weekday(MakeDate(1899, 12, 29)), 5);  // before the epoch
  EXPECT_EQ(Weekday(MakeDate(2011, 1, 1)), 6);
  EXPECT_EQ(Weekday(MakeDate(2011, 1, 2)), 0);
  EXPECT_EQ(Weekday(MakeDate(2012, 2, 29)), 3);
}

// ---- Random generator ----

TEST(Rng, SameSeedGivesTheSameSequence) {
  Rng a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const int x = a.Random(1000);
    EXPECT_EQ(x, b.Random(1000));
    differs |= x != c.Random(1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Rng, RandomCoversExactlyZeroToNMinusOne) {
  Rng rng(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int x = rng.Random(6);
    ASSERT_GE(x, 0);
    ASSERT_LT(x, 6);
    seen.insert(x);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(Rng, RandomOfOneOrLessIsZero) {
  Rng rng(1);
  for (int n : {1, 0, -5})
    EXPECT_EQ(rng.Random(n), 0) << n;
}

TEST(Rng, ChanceEdgeCases) {
  // Chance(k, n) is false for any k of 0 or less and true for any k of n or more; Chance(1, 4)
  // should hit about 250 times in 1000, and the 180 to 320 window leaves room around that.
  Rng rng(3);
  int hits = 0;
  for (int i = 0; i < 1000; ++i) {
    EXPECT_FALSE(rng.Chance(0, 10));
    EXPECT_FALSE(rng.Chance(-1, 10));
    EXPECT_TRUE(rng.Chance(10, 10));
    EXPECT_TRUE(rng.Chance(11, 10));
    hits += rng.Chance(1, 4);
  }
  EXPECT_GT(hits, 180);
  EXPECT_LT(hits, 320);
}

}  // namespace
}  // namespace tornelio
