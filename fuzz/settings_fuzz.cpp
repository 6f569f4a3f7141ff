// Settings texts from arbitrary bytes. Reading never fails: every option
// ends with a value its screen can show and nothing else of the game state
// changes. Writing one option into the same text must read back the value
// written and keep every other option's value.

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "files/settings.h"
#include "files/settings_ini.h"
#include "files/settings_options.h"
#include "fuzz/fuzz_support.h"

namespace tornelio::fuzz {
namespace {

// The speed an index outside the list gives, and the one of a missing key.
constexpr int32 kOtherIndexSpeedMs = 600;
constexpr int32 kMissingMatchSpeedMs = 800;
constexpr int32 kHighestColour = 0xFFFFFF;

constexpr std::array<std::string_view, 4> kWrittenKeys = {"opsom", "opvelocidade", "cor2",
                                                          "opver61"};
constexpr std::array<std::string_view, 3> kWrittenValues = {"1", "$00FF00", ""};

template <std::size_t N>
bool Listed(const std::array<int32, N>& table, int32 value) {
  return std::find(table.begin(), table.end(), value) != table.end();
}

bool IsFlag(byte value) {
  return value == 0 || value == 1;
}

bool InRange(int32 value, int32 highest) {
  return value >= 0 && value <= highest;
}

// The option fields of `from` copied into `to`.
void CopyOptions(const GameState& from, GameState& to) {
  to.opvelocidade = from.opvelocidade;
  to.opnhvelocidade = from.opnhvelocidade;
  to.opintervalo = from.opintervalo;
  to.op_verpenalty = from.op_verpenalty;
  to.opvertrocatecnicos = from.opvertrocatecnicos;
  to.opsom = from.opsom;
  to.opcontrato = from.opcontrato;
  to.opcornalista = from.opcornalista;
  to.opnegrito = from.opnegrito;
  to.opescalacao = from.opescalacao;
  to.opsalvar = from.opsalvar;
  to.opemails = from.opemails;
  to.opver41 = from.opver41;
  to.opver42 = from.opver42;
  to.opver61 = from.opver61;
  to.opver62 = from.opver62;
  std::copy(std::begin(from.cor), std::end(from.cor), std::begin(to.cor));
}

void CheckOptionValues(const GameState& gs) {
  const int32 speed = gs.opvelocidade;
  Require(
      Listed(kMatchSpeedMs, speed) || speed == kOtherIndexSpeedMs || speed == kMissingMatchSpeedMs,
      "match speed outside its list");
  Require(Listed(kOtherGamesSpeedMs, gs.opnhvelocidade) || gs.opnhvelocidade == kOtherIndexSpeedMs,
          "other games' speed outside its list");
  for (const byte flag : {gs.opintervalo, gs.op_verpenalty, gs.opvertrocatecnicos, gs.opsom,
                          gs.opcontrato, gs.opcornalista, gs.opnegrito, gs.opescalacao}) {
    Require(IsFlag(flag), "a yes/no option is neither");
  }
  Require(InRange(gs.opsalvar, 3) && InRange(gs.opemails, 3), "a list index out of its list");
  for (const int32 view : {gs.opver41, gs.opver42, gs.opver61, gs.opver62})
    Require(InRange(view, 1), "a view option out of its list");
  for (const int32 colour : gs.cor)
    Require(InRange(colour, kHighestColour), "a colour out of range");
}

void CheckRead(std::string_view text) {
  World w = KnownWorld();
  const GameState before = w.gs;
  LoadSettingsFromText(text, w.gs);
  CheckOptionValues(w.gs);
  GameState expected = before;
  CopyOptions(w.gs, expected);
  Require(std::memcmp(&expected, &w.gs, sizeof expected) == 0,
          "reading the settings changed more than the options");
}

void CheckWrite(std::string_view text, std::string_view key, std::string_view value) {
  const std::string written = IniWithValue(text, kSettingsSection, key, value);
  Require(IniValue(written, kSettingsSection, key) == std::optional<std::string>(value),
          "a written option does not read back");
  for (const std::string_view other : kWrittenKeys) {
    if (other == key) continue;
    Require(IniValue(written, kSettingsSection, other) == IniValue(text, kSettingsSection, other),
            "writing one option changed another");
  }
}

}  // namespace

int SettingsTarget(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsBytes(data, size);
  CheckRead(text);
  // The first byte, when there is one, picks the option written and its value.
  const std::uint8_t pick = size > 0 ? data[0] : 0;
  CheckWrite(text, kWrittenKeys[pick % kWrittenKeys.size()],
             kWrittenValues[pick / kWrittenKeys.size() % kWrittenValues.size()]);
  return 0;
}

}  // namespace tornelio::fuzz

TORNELIO_FUZZ_ENTRY(tornelio::fuzz::SettingsTarget)
