/*
 * Reads and edits one key of INI-style text while keeping the other lines as they are. SplitLines
 * cuts the text into Line records that keep the raw line and its parsed name and value. FindKey
 * locates the key in the first section of the given name, or the place a new key would go.
 * IniWithValue then rewrites or inserts one line and joins everything with the text's line end.
 */
#include "files/settings_ini.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace tornelio {
namespace {

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && isSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

// One line of the text, without its line end.
struct Line {
  explicit Line(std::string_view raw);

  std::string_view text;
  bool isBlank = false;  // empty or a comment
  bool isSection = false;
  std::string_view name;   // the section name, or the key of a key line
  std::string_view value;  // the value of a key line
};

Line::Line(std::string_view raw) : text(raw) {
  const std::string_view t = Trim(raw);
  // After trimming, an empty line or one starting with ';' or '#' counts as blank. A line with
  // neither brackets nor "=" keeps an empty name, so FindKey never matches it.
  if (t.empty() || t.front() == ';' || t.front() == '#') {
    isBlank = true;
  } else if (t.front() == '[' && t.back() == ']') {
    isSection = true;
    name = Trim(t.substr(1, t.size() - 2));
  } else if (const std::size_t eq = t.find('='); eq != std::string_view::npos) {
    name = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
  }
}

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    // A "\r\n" end also loses its '\r'. A last line without '\n' is still kept.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    lines.emplace_back(raw);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

// Where a key lives: the index of its line, if present, and, if the section
// exists, the index after its last line that is neither blank nor a comment.
struct KeyPlace {
  std::optional<std::size_t> keyLine;
  std::optional<std::size_t> sectionEnd;
};

KeyPlace FindKey(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  KeyPlace place;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.isSection) {
      // Once the wanted section has been seen, the next header ends the search, so a same-named
      // section further down is ignored.
      if (place.sectionEnd) break;  // only the first section of that name counts
      inSection = EqualsIgnoringAsciiCase(line.name, section);
      if (inSection) place.sectionEnd = i + 1;
      continue;
    }
    if (!inSection) continue;
    // Trailing blank and comment lines do not move the end. For "[opcoes]", "b=2", "" the end is
    // 2, so a new key is inserted before the blank line.
    if (!line.isBlank) place.sectionEnd = i + 1;
    if (!line.name.empty() && EqualsIgnoringAsciiCase(line.name, key)) {
      place.keyLine = i;
      return place;
    }
  }
  return place;
}

std::string_view LineEndOf(std::string_view text) {
  // One "\r\n" anywhere makes every written line end with "\r\n"; otherwise, and for empty text,
  // "\n" is used.
  return text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
}

}  // namespace

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

std::optional<std::string> IniValue(std::string_view text, std::string_view section,
                                    std::string_view key) {
  const std::vector<Line> lines = SplitLines(text);
  const KeyPlace place = FindKey(lines, section, key);
  if (!place.keyLine) return std::nullopt;
  return std::string(lines[*place.keyLine].value);
}

std::string IniWithValue(std::string_view text, std::string_view section, std::string_view key,
                         std::string_view value) {
  std::vector<Line> lines = SplitLines(text);
  const KeyPlace place = FindKey(lines, section, key);
  // Line only views its text, so the lines made from these local strings rely on them lasting
  // until out is built.
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  const std::string sectionLine = "[" + std::string(section) + "]";

  if (place.keyLine) {
    // Only the raw text is replaced, because the loop below writes nothing but text.
    lines[*place.keyLine].text = keyLine;
  } else if (place.sectionEnd) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.sectionEnd), Line(keyLine));
  } else {
    lines.push_back(Line(sectionLine));
    lines.push_back(Line(keyLine));
  }

  const std::string_view eol = LineEndOf(text);
  std::string out;
  for (const Line& line : lines) {
    out += line.text;
    out += eol;
  }
  return out;
}

}  // namespace tornelio
