/*
 * Turns UTF-8 display names into ASCII file-name slugs and crest initials. Both go through
 * FoldedAscii, which converts to Windows-1252 and replaces accented bytes through a table, so
 * accented letters count as plain letters afterwards.
 */
#include "slug.h"

#include <cctype>
#include <string_view>

#include "world/cp1252.h"

namespace tornelio::gendb {
namespace {

// Windows-1252 letters 0xC0..0xFF without their accents.
constexpr std::string_view kFolded =
    "AAAAAAACEEEEIIII"
    "DNOOOOOxOUUUUYTs"
    "aaaaaaaceeeeiiii"
    "dnooooo/ouuuuyty";

char Fold(unsigned char c) {
  // Bytes from 0xC0 up index the table, the four bytes tested below become 's' or 'z', and every
  // other byte passes unchanged.
  if (c >= 0xC0) return kFolded[c - 0xC0];
  if (c == 0x8A || c == 0x9A) return 's';
  if (c == 0x8E || c == 0x9E) return 'z';
  return static_cast<char>(c);
}

std::string FoldedAscii(std::string_view utf8) {
  std::string text = Utf8ToCp1252(utf8);
  for (char& c : text)
    c = Fold(static_cast<unsigned char>(c));
  return text;
}

bool IsAlnum(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string Slug(std::string_view utf8) {
  std::string slug;
  for (char c : FoldedAscii(utf8)) {
    // A run of other characters becomes one underscore, none is added at the start and a trailing
    // one is trimmed, so "  Clube -- X " gives "clube_x" and a name without letters or digits
    // gives "".
    if (IsAlnum(c)) {
      slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!slug.empty() && slug.back() != '_') {
      slug += '_';
    }
  }
  while (!slug.empty() && slug.back() == '_')
    slug.pop_back();
  return slug;
}

std::string Initials(std::string_view utf8) {
  const std::string text = FoldedAscii(utf8);
  std::string initials;
  bool wordStart = true;
  for (char c : text) {
    // Small words such as "de" or "do" give no initial.
    if (wordStart && std::isupper(static_cast<unsigned char>(c)) && initials.size() < 3)
      initials += c;
    wordStart = !IsAlnum(c);
  }
  // Fewer than two capitals, as in "Atlético", falls back to the first three letters or digits in
  // upper case: "ATL".
  if (initials.size() >= 2) return initials;
  std::string letters;
  for (char c : text) {
    if (IsAlnum(c) && letters.size() < 3)
      letters += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return letters;
}

}  // namespace tornelio::gendb
