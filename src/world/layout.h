#pragma once
// Compile-time checks of the byte layout of world records. Saved games and
// team files are byte dumps of these records, so every size and every named
// offset is part of a file format.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "records are stored little-endian and dumped as they are in memory");

#define TORNELIO_RECORD_SIZE(T, n)                                              \
  static_assert(sizeof(T) == (n), #T " must be " #n " bytes");                 \
  static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>, \
                #T " must be a plain record")

#define TORNELIO_OFFSET(T, field, n) \
  static_assert(offsetof(T, field) == (n), #T "." #field " must lie at offset " #n)

namespace tornelio {
using int32 = std::int32_t;
using byte = std::uint8_t;
}  // namespace tornelio
