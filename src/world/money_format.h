#pragma once
// The three ways every screen writes an amount of money units.

#include <cstdint>
#include <string>

namespace tornelio {

inline constexpr std::int64_t kThousand = 1'000;
inline constexpr std::int64_t kMillion = 1'000'000;

// Long form in words: 1 250 000 -> "1 milhão 250 mil", 5 600 -> "5 mil",
// 0 -> "0 mil", 999 -> "999"; a trailing "000 mil" is dropped, leaving the
// blank before it (3 000 000 -> "3 milhões ").
std::string FormatMoneyWords(std::int64_t amount);

// Compact form in thousands: 45 000 -> "45 k", 2 500 000 -> "2 500 k";
// negatives, amounts below 10 000 and from 1 000 000 000 are plain numbers.
std::string FormatMoneyShort(std::int64_t amount);

// Digits in groups of three separated by blanks: -1234567 -> "-1 234 567".
std::string FormatMoneyGrouped(std::int64_t amount);

// "$" followed by the grouped form, as the finance and stadium screens show
// amounts.
std::string FormatMoneyDollar(std::int64_t amount);

}  // namespace tornelio
