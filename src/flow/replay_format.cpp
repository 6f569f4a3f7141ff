/*
 * Turns recording text into entries and back. ParseRecording checks the header, cuts the rest at
 * line breaks and passes each line to ParseLine, which picks the kind from the keyword. ParseBody
 * then reads the space-separated tokens into the entry's name, numbers, hashes or command, and the
 * first bad line ends the reading. EntryText writes an entry with the same keywords and single
 * spaces, in the form the parser reads.
 */
#include "flow/replay_format.h"

#include <array>
#include <charconv>

#include "files/saved_table_hashes.h"

namespace tornelio {
namespace {

// These keywords are in the order of ReplayEntry::Kind: ParseLine turns a keyword's index into the
// kind and EntryText indexes back by the kind, so both must keep the same order.
constexpr std::array<std::string_view, 9> kKeywords = {"start", "seed", "session", "step",    "cmd",
                                                       "ans",   "day",  "end",     "in-match"};

using Kind = ReplayEntry::Kind;

// Cuts at every single space and keeps empty pieces: "" gives one empty token, "a  b" gives "a",
// "", "b", and a trailing space leaves a last empty token that every number parse refuses. The
// result is never empty, so tokens[0] always exists.
std::vector<std::string_view> Split(std::string_view text) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    tokens.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

// The whole token must be a decimal integer that fits in 64 bits: "12x" stops early and a value
// out of range sets an error, so both are refused.
bool ParseNumber(std::string_view token, std::int64_t& value) {
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  return !token.empty() && error == std::errc{} && end == token.data() + token.size();
}

bool ParseNumbers(const std::vector<std::string_view>& tokens, std::size_t from,
                  std::vector<std::int64_t>& out) {
  for (std::size_t i = from; i < tokens.size(); ++i) {
    std::int64_t value = 0;
    if (!ParseNumber(tokens[i], value)) return false;
    out.push_back(value);
  }
  return true;
}

// Unlike ParseNumbers, this asks for at least one hash: with `from` at or past the end it returns
// false.
bool ParseHashes(const std::vector<std::string_view>& tokens, std::size_t from,
                 std::vector<std::uint64_t>& out) {
  for (std::size_t i = from; i < tokens.size(); ++i) {
    std::uint64_t hash = 0;
    if (!ParseHashText(tokens[i], hash)) return false;
    out.push_back(hash);
  }
  return from < tokens.size();
}

// The body of a line after its keyword; "" when it is fine, else what is
// wrong with it.
std::string ParseBody(std::string_view body, ReplayEntry& e) {
  const std::vector<std::string_view> tokens = Split(body);
  switch (e.kind) {
    case Kind::kStart:
      return tokens.size() == 1 && ParseHashes(tokens, 0, e.hashes) ? "" : "hash inválido";
    case Kind::kSeed:
      return tokens.size() == 1 && ParseNumbers(tokens, 0, e.numbers) ? "" : "número inválido";
    case Kind::kSession:
      // Takes any count of numbers, but an empty body still yields one empty token and is refused.
      return ParseNumbers(tokens, 0, e.numbers) ? "" : "número inválido";
    case Kind::kStep:
      e.name = std::string(tokens[0]);
      return !e.name.empty() && ParseNumbers(tokens, 1, e.numbers) ? "" : "número inválido";
    case Kind::kCommand:
      e.command = ParseCommand(body);
      return e.command ? "" : "comando inválido";
    case Kind::kAnswer:
      e.name = std::string(tokens[0]);
      return !e.name.empty() && ParseNumbers(tokens, 1, e.numbers) ? "" : "número inválido";
    case Kind::kDay: {
      std::int64_t day = 0;
      if (tokens.size() < 3 || !ParseNumber(tokens[0], day)) return "número inválido";
      e.numbers.push_back(day);
      e.name = std::string(tokens[1]);
      return ParseHashes(tokens, 2, e.hashes) ? "" : "hash inválido";
    }
    case Kind::kEnd:
      return ParseHashes(tokens, 0, e.hashes) ? "" : "hash inválido";
    case Kind::kInMatch: {
      if (tokens.size() < 3 || !ParseNumbers({tokens[0], tokens[1]}, 0, e.numbers))
        return "número inválido";
      // The command is the body after both numbers and their two spaces: for "3 45 <command>" it
      // starts at 1 + 2 + 2 = 5.
      e.command = ParseCommand(body.substr(tokens[0].size() + tokens[1].size() + 2));
      return e.command && InMatchSide(*e.command) ? "" : "comando inválido";
    }
  }
  return "registro desconhecido";
}

// The keyword runs to the first space. A line with no space is all keyword with an empty body, and
// an empty line has an empty keyword that matches none.
std::string ParseLine(std::string_view line, ReplayEntry& e) {
  const std::size_t space = line.find(' ');
  const std::string_view keyword = line.substr(0, space);
  const std::string_view body = space == line.npos ? "" : line.substr(space + 1);
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    if (kKeywords[k] != keyword) continue;
    e.kind = static_cast<Kind>(k);
    return ParseBody(body, e);
  }
  return "registro desconhecido \"" + std::string(keyword) + "\"";
}

void AppendNumbers(std::string& out, const std::vector<std::int64_t>& numbers) {
  for (std::int64_t n : numbers)
    out += " " + std::to_string(n);
}

void AppendHashes(std::string& out, const std::vector<std::uint64_t>& hashes) {
  for (std::uint64_t h : hashes)
    out += " " + HashText(h);
}

}  // namespace

std::string AtLine(int line, std::string_view what) {
  return "linha " + std::to_string(line) + ": " + std::string(what);
}

ParsedRecording ParseRecording(std::string_view text) {
  ParsedRecording parsed;
  const std::string header = std::string(kReplayHeader) + "\n";
  // The header must be the exact first line with its line break; text that ends right after it is
  // a recording with no entries.
  if (text.substr(0, header.size()) != header) {
    parsed.error = "cabeçalho desconhecido (esperado \"" + std::string(kReplayHeader) + "\")";
    return parsed;
  }
  std::size_t at = header.size();
  for (int line = 2; at < text.size(); ++line) {
    const std::size_t end = text.find('\n', at);
    // A last line without its line break is refused even when its content would parse.
    if (end == text.npos) {
      parsed.error = AtLine(line, "linha incompleta");
      return parsed;
    }
    ReplayEntry entry;
    entry.line = line;
    const std::string problem = ParseLine(text.substr(at, end - at), entry);
    // Reading stops at the first bad line; the entries read before it stay in `entries` beside the
    // error.
    if (!problem.empty()) {
      parsed.error = AtLine(line, problem);
      return parsed;
    }
    parsed.entries.push_back(std::move(entry));
    at = end + 1;
  }
  return parsed;
}

std::string EntryText(const ReplayEntry& e) {
  // This is the inverse of ParseBody. Cmd and in-match dereference `command`, and day reads
  // numbers.at(0), which throws std::out_of_range on an empty list, so each entry must carry what
  // its kind needs.
  std::string out(kKeywords[static_cast<std::size_t>(e.kind)]);
  switch (e.kind) {
    case Kind::kStart:
    case Kind::kEnd:
      AppendHashes(out, e.hashes);
      break;
    case Kind::kSeed:
    case Kind::kSession:
      AppendNumbers(out, e.numbers);
      break;
    case Kind::kStep:
    case Kind::kAnswer:
      out += " " + e.name;
      AppendNumbers(out, e.numbers);
      break;
    case Kind::kCommand:
      out += " " + CommandText(*e.command);
      break;
    case Kind::kInMatch:
      AppendNumbers(out, e.numbers);
      out += " " + CommandText(*e.command);
      break;
    case Kind::kDay:
      out += " " + std::to_string(e.numbers.at(0)) + " " + e.name;
      AppendHashes(out, e.hashes);
      break;
  }
  return out;
}

}  // namespace tornelio
