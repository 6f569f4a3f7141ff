/*
 * Parses the embedded name files into per-region name parts and two reserved sets, then validates
 * them. FromEmbedded feeds each file to Parse and runs Check only after all files are read. Each
 * file becomes one region named after the file, except the reserved file, which only adds reserved
 * people and towns. Errors stop loading with a runtime_error naming the file and line, or the
 * region and the bad text.
 */
#include "name_library.h"

#include <functional>
#include <stdexcept>

#include "embedded_names.h"
#include "world/cp1252.h"

namespace tornelio::gendb {
namespace {

constexpr std::string_view kReservedFile = "reserved";

std::string_view Trim(std::string_view text) {
  // Carriage returns are stripped along with spaces, so files with CRLF line ends parse the same.
  const auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

std::vector<std::string> SplitItems(std::string_view list) {
  std::vector<std::string> items;
  while (!list.empty()) {
    const auto comma = list.find(',');
    const auto item = Trim(list.substr(0, comma));
    // Empty items are dropped, so "a, ,b," yields {"a", "b"}.
    if (!item.empty()) items.emplace_back(item);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return items;
}

ClubPattern ParseClubPattern(const std::string& item) {
  const auto bar = item.find('|');
  // "Esporte Clube {T}|{T}" splits into full and short forms. Without a bar, both forms are the
  // whole item.
  if (bar == std::string::npos) return {item, item};
  return {item.substr(0, bar), item.substr(bar + 1)};
}

// Texts are stored in Windows-1252; a character it lacks would turn into '?'.
bool FitsCodePage(std::string_view utf8) {
  // Round-tripping through the code page and comparing with the input catches any character that
  // was replaced.
  return Cp1252ToUtf8(Utf8ToCp1252(utf8)) == utf8;
}

void Append(std::vector<std::string>& to, std::vector<std::string> items) {
  to.insert(to.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
}

}  // namespace

NameLibrary NameLibrary::FromEmbedded() {
  NameLibrary library;
  for (const EmbeddedFile& file : EmbeddedNameFiles())
    library.Parse(file.name, file.text);
  library.Check();
  return library;
}

const RegionNames& NameLibrary::Region(std::string_view region) const {
  const auto found = regions_.find(region);
  if (found == regions_.end())
    throw std::out_of_range("região de nomes desconhecida: " + std::string(region));
  return found->second;
}

void NameLibrary::Parse(std::string_view file, std::string_view text) {
  RegionNames region;
  using Handler = std::function<void(std::vector<std::string>)>;
  // The handlers fill the local `region` by reference. Repeated keys append to the same list,
  // except `order`, where the last line wins.
  const std::map<std::string_view, Handler> handlers = {
      {"first", [&](auto items) { Append(region.first, std::move(items)); }},
      {"last", [&](auto items) { Append(region.last, std::move(items)); }},
      {"town_start", [&](auto items) { Append(region.townStart, std::move(items)); }},
      {"town_end", [&](auto items) { Append(region.townEnd, std::move(items)); }},
      {"stadium", [&](auto items) { Append(region.stadiums, std::move(items)); }},
      {"club",
       [&](auto items) {
         for (const auto& item : items)
           region.clubs.push_back(ParseClubPattern(item));
       }},
      {"order",
       [&](auto items) {
         // The order is family-first only when the line lists exactly "family_first". Any other
         // value, or no order line at all, keeps first name first.
         region.familyNameFirst = items == std::vector<std::string>{"family_first"};
       }},
      {"person", [&](auto items) { reservedPeople_.insert(items.begin(), items.end()); }},
      {"town", [&](auto items) { reservedTowns_.insert(items.begin(), items.end()); }},
  };

  int lineNumber = 0;
  while (!text.empty()) {
    const auto newline = text.find('\n');
    const auto line = Trim(text.substr(0, newline));
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    // Line numbers count blank and comment lines too, so they match the file as written, starting
    // at 1.
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    const auto colon = line.find(':');
    const auto handler = colon == std::string_view::npos
                             ? handlers.end()
                             : handlers.find(Trim(line.substr(0, colon)));
    // A line with no colon, or with a key not in the table, is rejected instead of skipped.
    if (handler == handlers.end()) {
      throw std::runtime_error("linha inválida em " + std::string(file) +
                               ".txt:" + std::to_string(lineNumber));
    }
    handler->second(SplitItems(line.substr(colon + 1)));
  }
  // The reserved file's parts other than people and towns are discarded here.
  if (file != kReservedFile) regions_.emplace(file, std::move(region));
}

void NameLibrary::Check() const {
  for (const auto& [name, region] : regions_) {
    const auto fail = [&](const std::string& what) {
      throw std::runtime_error("nomes da região " + name + ": " + what);
    };
    // Every region needs all six lists non-empty, because NameMaker picks from each of them
    // without checking.
    if (region.first.empty() || region.last.empty() || region.townStart.empty() ||
        region.townEnd.empty() || region.clubs.empty() || region.stadiums.empty()) {
      fail("falta uma das partes");
    }
    for (const auto* list :
         {&region.first, &region.last, &region.townStart, &region.townEnd, &region.stadiums}) {
      for (const auto& item : *list) {
        if (!FitsCodePage(item)) fail("\"" + item + "\" não cabe no código de página 1252");
      }
    }
    for (const auto& pattern : region.clubs) {
      // A pattern without {T} in both forms would not depend on the town, so many clubs could end
      // up with the same name.
      if (pattern.full.find("{T}") == std::string::npos ||
          pattern.shortName.find("{T}") == std::string::npos) {
        fail("padrão de clube sem {T}: " + pattern.full);
      }
      if (!FitsCodePage(pattern.full) || !FitsCodePage(pattern.shortName)) {
        fail("\"" + pattern.full + "\" não cabe no código de página 1252");
      }
    }
  }
}

}  // namespace tornelio::gendb
