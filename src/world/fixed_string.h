#pragma once
// A text of fixed capacity as stored in the world records and data files:
// one length byte followed by N bytes of Windows-1252 characters. The bytes
// after the length are kept as they stand, so records read from a file are
// written back byte for byte.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "world/cp1252.h"

namespace tornelio {

template <std::size_t N>
struct FixedString {
  static_assert(N >= 1 && N <= 255, "the length byte holds at most 255");

  std::uint8_t len;
  char bytes[N];

  static constexpr std::size_t capacity() { return N; }

  // The stored text in Windows-1252. A length byte above the capacity (a
  // damaged file) is read as the full capacity, never past it.
  std::string_view view() const { return {bytes, std::min<std::size_t>(len, N)}; }
  std::size_t size() const { return view().size(); }
  bool empty() const { return size() == 0; }

  // Stores Windows-1252 text, cut to the capacity.
  void assign(std::string_view cp1252) {
    const std::size_t n = std::min(cp1252.size(), N);
    std::memcpy(bytes, cp1252.data(), n);
    len = static_cast<std::uint8_t>(n);
  }

  std::string utf8() const { return Cp1252ToUtf8(view()); }
  void assignUtf8(std::string_view utf8) { assign(Utf8ToCp1252(utf8)); }

  bool operator==(std::string_view cp1252) const { return view() == cp1252; }
};

}  // namespace tornelio
