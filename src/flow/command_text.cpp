// Commands as one line of text: the command's name, then its fields in
// order, separated by single spaces. Numbers are decimal; a text is written
// with every byte outside [A-Za-z0-9._-] as %XX, and "~" when empty.

#include <array>
#include <charconv>
#include <tuple>
#include <utility>
#include <vector>

#include "flow/commands.h"

namespace tornelio {
namespace {

// Each entry must name the variant alternative at the same index, because CommandText looks names
// up by command.index() and ParseCommand turns a matched position back into that index. A name
// left off the end would become an empty view.
constexpr std::array<std::string_view, std::variant_size_v<Command>> kNames = {
    "buy",      "offer",        "borrow",     "sell",          "unsell",     "auction",
    "lend",     "unlend",       "end-loan",   "buy-loaned",    "contract",   "retire",
    "shirt",    "ticket",       "ticket-ref", "stadium",       "take-loan",  "repay-loan",
    "friendly", "store-lineup", "lineup",     "auto-lineup",   "tactics",    "colours",
    "resign",   "option",       "role",       "watch",         "add-coach",  "remove-coach",
    "swap",     "move",         "sub",        "match-tactics", "read-email", "answer-fine"};

// Each overload ties references to a command's fields in text order. The same tuple drives writing
// from a copy and reading into a default-built command, so writing and parsing cannot disagree on
// field order.
auto Fields(cmd::Buy& c) {
  return std::tie(c.player);
}
auto Fields(cmd::Offer& c) {
  return std::tie(c.player, c.offer);
}
auto Fields(cmd::Borrow& c) {
  return std::tie(c.player);
}
auto Fields(cmd::ListForSale& c) {
  return std::tie(c.player, c.price);
}
auto Fields(cmd::RemoveFromSale& c) {
  return std::tie(c.player);
}
auto Fields(cmd::Auction& c) {
  return std::tie(c.player, c.startPrice);
}
auto Fields(cmd::OfferForLoan& c) {
  return std::tie(c.player);
}
auto Fields(cmd::WithdrawLoanOffer& c) {
  return std::tie(c.player);
}
auto Fields(cmd::EndLoan& c) {
  return std::tie(c.player);
}
auto Fields(cmd::BuyLoaned& c) {
  return std::tie(c.player);
}
auto Fields(cmd::Contract& c) {
  return std::tie(c.player, c.wage, c.length);
}
auto Fields(cmd::Retire& c) {
  return std::tie(c.player, c.name, c.position);
}
auto Fields(cmd::ShirtNumber& c) {
  return std::tie(c.player, c.number);
}
auto Fields(cmd::TicketPrice& c) {
  return std::tie(c.sector, c.delta);
}
// Commands without fields are written as the name alone, and they parse only when no token follows
// it.
auto Fields(cmd::ReferencePrices&) {
  return std::tie();
}
auto Fields(cmd::StadiumWorks& c) {
  return std::tie(c.seats);
}
auto Fields(cmd::TakeLoan&) {
  return std::tie();
}
auto Fields(cmd::RepayLoan&) {
  return std::tie();
}
auto Fields(cmd::Friendly& c) {
  return std::tie(c.opponent, c.day, c.atHome);
}
auto Fields(cmd::StoreLineup& c) {
  return std::tie(c.shirts);
}
auto Fields(cmd::CommitLineup& c) {
  return std::tie(c.shirts);
}
auto Fields(cmd::AutoLineup&) {
  return std::tie();
}
auto Fields(cmd::Tactics& c) {
  // Binding t to the command's own tactics makes the tied references point into the command, not
  // into a temporary.
  ClubTactics& t = c.tactics;
  return std::tie(t.style, t.marking, t.focus, t.captain, t.taker);
}
auto Fields(cmd::Colours& c) {
  return std::tie(c.background, c.text);
}
auto Fields(cmd::Resign&) {
  return std::tie();
}
auto Fields(cmd::Option& c) {
  return std::tie(c.key, c.text);
}
auto Fields(cmd::Role& c) {
  return std::tie(c.player, c.role);
}
auto Fields(cmd::WatchLeague& c) {
  return std::tie(c.league, c.watched);
}
auto Fields(cmd::AddCoach& c) {
  return std::tie(c.name);
}
auto Fields(cmd::RemoveCoach& c) {
  return std::tie(c.coach);
}

auto Fields(cmd::SwapPlayers& c) {
  return std::tie(c.slot, c.side, c.a, c.b);
}
auto Fields(cmd::MovePlayer& c) {
  return std::tie(c.slot, c.side, c.lineupSlot, c.code);
}
auto Fields(cmd::Substitute& c) {
  return std::tie(c.slot, c.side, c.lineupSlot, c.benchPlace);
}
auto Fields(cmd::MatchTactics& c) {
  return std::tie(c.slot, c.side, c.style, c.marking, c.focus);
}
auto Fields(cmd::ReadEmail& c) {
  return std::tie(c.email);
}
auto Fields(cmd::AnswerFine& c) {
  return std::tie(c.email);
}

// Only these bytes are written as they are. Every other byte, including '%' and '~', is escaped,
// which keeps "~" free to mean the empty text.
bool IsPlain(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
         c == '_' || c == '-';
}

// ---- Writing ----

void Write(std::string& out, std::int64_t value) {
  // Each field is prefixed by one space, so a line is the name followed by " value" for every
  // field, and Tokens can split it back on single spaces.
  out += ' ';
  out += std::to_string(value);
}

void Write(std::string& out, int value) {
  Write(out, static_cast<std::int64_t>(value));
}

void Write(std::string& out, bool value) {
  // A bool is written as 0 or 1, and Read accepts no other number for it.
  Write(out, static_cast<std::int64_t>(value ? 1 : 0));
}

void Write(std::string& out, ContractLength value) {
  Write(out, static_cast<std::int64_t>(value));
}

void Write(std::string& out, const std::string& text) {
  out += ' ';
  // An empty text still needs a token, since an empty token would be refused when read.
  if (text.empty()) out += '~';
  for (unsigned char c : text) {
    if (IsPlain(c)) {
      out += static_cast<char>(c);
      continue;
    }
    out += '%';
    // High nibble first, as uppercase hex: a space, byte 32, gives high 2 and low 0 and is written
    // "%20".
    out += "0123456789ABCDEF"[c >> 4];
    out += "0123456789ABCDEF"[c & 0xF];
  }
}

// An array writes each element as its own field, so its length is fixed by the type and no count
// is written.
template <class T, std::size_t N>
void Write(std::string& out, const std::array<T, N>& values) {
  for (const T& v : values)
    Write(out, v);
}

template <class T, std::size_t N>
void Write(std::string& out, const T (&values)[N]) {
  for (const T& v : values)
    Write(out, v);
}

void Write(std::string& out, const SavedLineup& shirts) {
  // The club is written as an int, then every position, then every player; the Read overload for
  // SavedLineup reads them back in the same order.
  Write(out, static_cast<int>(shirts.club));
  Write(out, shirts.positions);
  Write(out, shirts.players);
}

// ---- Reading ----

class Tokens {
 public:
  // Splits on every single space. Two spaces in a row or a trailing space give an empty token,
  // which every Read refuses. The loop condition lets an empty line give one empty token. For
  // example, "buy 12" gives "buy" and "12", while "buy 12 " also leaves an empty token, so AtEnd
  // fails.
  explicit Tokens(std::string_view line) {
    std::size_t start = 0;
    while (start <= line.size()) {
      const std::size_t end = std::min(line.find(' ', start), line.size());
      tokens_.push_back(line.substr(start, end - start));
      start = end + 1;
    }
  }

  bool Next(std::string_view& token) {
    if (next_ >= tokens_.size()) return false;
    token = tokens_[next_++];
    return true;
  }

  bool AtEnd() const { return next_ == tokens_.size(); }

 private:
  std::vector<std::string_view> tokens_;
  std::size_t next_ = 0;
};

template <class Integer>
bool ReadInteger(Tokens& in, Integer& value) {
  std::string_view token;
  if (!in.Next(token) || token.empty()) return false;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  return error == std::errc{} && end == token.data() + token.size();
}

bool Read(Tokens& in, int& value) {
  return ReadInteger(in, value);
}

bool Read(Tokens& in, std::int64_t& value) {
  return ReadInteger(in, value);
}

bool Read(Tokens& in, bool& value) {
  int number = 0;
  if (!ReadInteger(in, number) || (number != 0 && number != 1)) return false;
  value = number == 1;
  return true;
}

bool Read(Tokens& in, ContractLength& value) {
  int number = 0;
  // Accepts 0 up to the value of kTwoYears.
  const int last = static_cast<int>(ContractLength::kTwoYears);
  if (!ReadInteger(in, number) || number < 0 || number > last) return false;
  value = static_cast<ContractLength>(number);
  return true;
}

// Only uppercase digits are accepted, as Write produces, so each text has one encoding and "%2a"
// is refused.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Read(Tokens& in, std::string& text) {
  std::string_view token;
  if (!in.Next(token) || token.empty()) return false;
  text.clear();
  if (token == "~") return true;
  for (std::size_t i = 0; i < token.size(); ++i) {
    if (IsPlain(static_cast<unsigned char>(token[i]))) {
      text += token[i];
      continue;
    }
    // A '%' needs two more characters after it: for "%41", i is 0 and i + 2 is 2, which is below
    // the size 3, so it passes.
    if (token[i] != '%' || i + 2 >= token.size()) return false;
    const int high = HexDigit(token[i + 1]);
    const int low = HexDigit(token[i + 2]);
    if (high < 0 || low < 0) return false;
    text += static_cast<char>(high * 16 + low);
    // Skips the two hex digits just consumed.
    i += 2;
  }
  return true;
}

template <class T, std::size_t N>
bool Read(Tokens& in, std::array<T, N>& values) {
  for (T& v : values)
    if (!Read(in, v)) return false;
  return true;
}

template <class T, std::size_t N>
bool Read(Tokens& in, T (&values)[N]) {
  for (T& v : values)
    if (!Read(in, v)) return false;
  return true;
}

bool Read(Tokens& in, SavedLineup& shirts) {
  int club = 0;
  if (!Read(in, club)) return false;
  shirts.club = club;
  return Read(in, shirts.positions) && Read(in, shirts.players);
}

template <std::size_t I>
std::optional<Command> ParseAs(Tokens& in) {
  // The command starts value-initialized, and every field is then overwritten from the tokens.
  std::variant_alternative_t<I, Command> command{};
  const bool ok =
      std::apply([&in](auto&... field) { return (Read(in, field) && ...); }, Fields(command));
  // Leftover tokens mean the line carries more fields than the command has, so it is refused.
  if (!ok || !in.AtEnd()) return std::nullopt;
  return Command(std::in_place_index<I>, std::move(command));
}

template <std::size_t... I>
std::optional<Command> ParseByIndex(std::size_t index, Tokens& in, std::index_sequence<I...>) {
  using Parser = std::optional<Command> (*)(Tokens&);
  // One parser per alternative, indexed by the variant index; the index always comes from a
  // matched kNames position, so it is below the table size.
  constexpr Parser kParsers[] = {&ParseAs<I>...};
  return kParsers[index](in);
}

}  // namespace

std::string CommandText(const Command& command) {
  std::string out(kNames[command.index()]);
  std::visit(
      [&out](auto c) {
        std::apply([&out](const auto&... field) { (Write(out, field), ...); }, Fields(c));
      },
      command);
  return out;
}

// The first token is the name. A name not in kNames, or an empty line, gives nullopt.
std::optional<Command> ParseCommand(std::string_view line) {
  Tokens in(line);
  std::string_view name;
  if (!in.Next(name)) return std::nullopt;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name)
      return ParseByIndex(i, in, std::make_index_sequence<std::variant_size_v<Command>>{});
  }
  return std::nullopt;
}

}  // namespace tornelio
