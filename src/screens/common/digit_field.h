#pragma once
// A number field of the dialogs that takes digits only: the typed text as a
// number, or nothing when it is empty, too long or holds anything else.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tornelio::screens {

std::optional<std::int64_t> DigitFieldValue(std::string_view text, std::size_t maxDigits);

}  // namespace tornelio::screens
