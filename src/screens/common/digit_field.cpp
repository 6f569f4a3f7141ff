/*
 * Turns a digits-only text of at most maxDigits characters into a number, and gives nothing
 * otherwise.
 */
#include "screens/common/digit_field.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace tornelio::screens {

std::optional<std::int64_t> DigitFieldValue(std::string_view text, std::size_t maxDigits) {
  const bool digits = std::all_of(
      text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  if (text.empty() || text.size() > maxDigits || !digits) return std::nullopt;
  std::int64_t value = 0;
  // Only digits get this far, so from_chars reads the whole text; "0042" gives 42.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace tornelio::screens
