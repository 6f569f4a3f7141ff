#pragma once
// File names from display names: plain lower-case ASCII.

#include <string>
#include <string_view>

namespace tornelio::gendb {

// "Esporte Clube Pedralândia" → "esporte_clube_pedralandia".
std::string Slug(std::string_view utf8);

// Up to three capital letters for a crest: "Esporte Clube Pedralândia" →
// "ECP"; a single word gives its first three letters.
std::string Initials(std::string_view utf8);

}  // namespace tornelio::gendb
