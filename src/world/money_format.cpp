/*
 * Writes money unit counts as text by slicing the decimal digits of std::to_string. Head keeps the
 * leading digits, and Group picks a three-digit block counted from the end. The word form picks a
 * scale by magnitude, so the digits below a thousand are never shown once an amount reaches 1 000.
 */
#include "world/money_format.h"

#include <string_view>

namespace tornelio {
namespace {

constexpr std::int64_t kBillion = 1'000'000'000;

// The text without its last `drop` characters.
std::string Head(const std::string& text, std::size_t drop) {
  return text.substr(0, text.size() - drop);
}

// The three characters that start `fromEnd` characters before the end.
std::string Group(const std::string& text, std::size_t fromEnd) {
  return text.substr(text.size() - fromEnd, 3);
}

std::string Thousands(const std::string& d) {
  return Head(d, 3) + " mil";
}

std::string Millions(const std::string& d, std::string_view unit) {
  // Example: 1250000 gives Head "1" and Group(d, 6) "250", so the result is "1 milhão 250 mil".
  // For negatives the sign stays in the head: -1500000 gives "-1 milhão 500 mil".
  return Head(d, 6) + std::string(unit) + Group(d, 6) + " mil";
}

std::string Billions(const std::string& d, std::string_view unit) {
  // Example: 2345678901 gives "2 bilhões 345 milhões 678 mil", and the last three digits are
  // dropped.
  return Head(d, 9) + std::string(unit) + Group(d, 9) + " milhões " + Group(d, 6) + " mil";
}

std::string PositiveWords(std::int64_t amount, const std::string& d) {
  if (amount == 0) return "0 mil";
  if (amount < kThousand) return d;
  if (amount < kMillion) return Thousands(d);
  if (amount < 2 * kMillion) return Millions(d, " milhão ");
  if (amount < kBillion) return Millions(d, " milhões ");
  if (amount < 2 * kBillion) return Billions(d, " bilhão ");
  return Billions(d, " bilhões ");
}

// Negatives keep their sign in the leading part; from -100 000 000 on, and
// above -1 000, they are written as plain numbers.
std::string NegativeWords(std::int64_t amount, const std::string& d) {
  if (amount > -kThousand || amount <= -100 * kMillion) return d;
  if (amount > -kMillion) return Thousands(d);
  if (amount > -2 * kMillion) return Millions(d, " milhão ");
  return Millions(d, " milhões ");
}

}  // namespace

std::string FormatMoneyWords(std::int64_t amount) {
  const std::string d = std::to_string(amount);
  std::string text = amount < 0 ? NegativeWords(amount, d) : PositiveWords(amount, d);
  constexpr std::string_view kEmptyThousands = "000 mil";
  // 1000000000 gives "1 bilhão 000 milhões 000 mil", which becomes "1 bilhão 000 milhões ". "0
  // mil" is kept because it does not end in "000 mil".
  if (text.ends_with(kEmptyThousands)) text.resize(text.size() - kEmptyThousands.size());
  return text;
}

std::string FormatMoneyShort(std::int64_t amount) {
  const std::string d = std::to_string(amount);
  if (amount < 10 * kThousand || amount >= kBillion) return d;
  if (amount < kMillion) return Head(d, 3) + " k";
  // 2500000 gives Head "2" and Group "500", so the result is "2 500 k".
  return Head(d, 6) + " " + Group(d, 6) + " k";
}

std::string FormatMoneyGrouped(std::int64_t amount) {
  const std::string d = std::to_string(amount);
  const std::size_t sign = amount < 0 ? 1 : 0;
  std::string text = d.substr(0, sign);
  const std::size_t digits = d.size() - sign;
  for (std::size_t i = 0; i < digits; ++i) {
    // A blank goes before each digit with a multiple of three digits left after it. For the 7
    // digits of -1234567 that is before i = 1 and i = 4, giving "-1 234 567".
    if (i > 0 && (digits - i) % 3 == 0) text += ' ';
    text += d[sign + i];
  }
  return text;
}

std::string FormatMoneyDollar(std::int64_t amount) {
  return "$" + FormatMoneyGrouped(amount);
}

}  // namespace tornelio
