#pragma once
// Conversion between Windows code page 1252, the encoding of every text in
// records and data files, and UTF-8, the encoding of the screens and the
// command-line tool.

#include <string>
#include <string_view>

namespace tornelio {

std::string Cp1252ToUtf8(std::string_view cp1252);

// Characters that code page 1252 cannot hold, and malformed UTF-8 bytes,
// become '?'.
std::string Utf8ToCp1252(std::string_view utf8);

}  // namespace tornelio
