/*
 * Maps settings keys to the GameState fields of the options screen. List bindings convert between
 * a field and a zero-based list index, and check bindings point at a byte flag. FindListBinding
 * and FindCheckBinding search these constexpr tables linearly by key and return nullptr for a key
 * that is not in them.
 */
#include "ui/options/option_bindings.h"

#include <algorithm>
#include <array>

#include "files/settings_options.h"

namespace tornelio::ui {
namespace {

// Any nonzero flag reads as item 1, so a stored 2 still shows the second item ("yes"), and writing
// it back stores 1.
int YesNoIndex(byte flag) {
  return flag ? 1 : 0;
}

// The speed lists store the milliseconds of the chosen index.
constexpr std::array kListBindings = {
    ListBinding{"opvelocidade",
                [](const GameState& gs) { return SpeedIndexOf(kMatchSpeedMs, gs.opvelocidade); },
                [](GameState& gs, int i) { gs.opvelocidade = kMatchSpeedMs[i]; }},
    ListBinding{
        "opnhvelocidade",
        [](const GameState& gs) { return SpeedIndexOf(kOtherGamesSpeedMs, gs.opnhvelocidade); },
        [](GameState& gs, int i) { gs.opnhvelocidade = kOtherGamesSpeedMs[i]; }},
    ListBinding{"opsalvar", [](const GameState& gs) { return static_cast<int>(gs.opsalvar); },
                [](GameState& gs, int i) { gs.opsalvar = i; }},
    ListBinding{"op_verpenalty", [](const GameState& gs) { return YesNoIndex(gs.op_verpenalty); },
                [](GameState& gs, int i) { gs.op_verpenalty = static_cast<byte>(i); }},
    ListBinding{"opvertrocatecnicos",
                [](const GameState& gs) { return YesNoIndex(gs.opvertrocatecnicos); },
                [](GameState& gs, int i) { gs.opvertrocatecnicos = static_cast<byte>(i); }},
    ListBinding{"opintervalo", [](const GameState& gs) { return YesNoIndex(gs.opintervalo); },
                [](GameState& gs, int i) { gs.opintervalo = static_cast<byte>(i); }},
    ListBinding{"opemails", [](const GameState& gs) { return static_cast<int>(gs.opemails); },
                [](GameState& gs, int i) { gs.opemails = i; }},
};

// Each entry holds a pointer to a byte member; callers read and write the flag as gs.*flag.
constexpr std::array kCheckBindings = {
    CheckBinding{"opsom", &GameState::opsom},
    CheckBinding{"opnegrito", &GameState::opnegrito},
    CheckBinding{"opcornalista", &GameState::opcornalista},
    CheckBinding{"opcontrato", &GameState::opcontrato},
};

// std::ranges::find compares each element's key, projected through &Binding::key, with the given
// string_view and stops at the first match; the end iterator becomes nullptr.
template <typename Binding, std::size_t N>
const Binding* FindByKey(const std::array<Binding, N>& bindings, std::string_view key) {
  const auto found = std::ranges::find(bindings, key, &Binding::key);
  return found == bindings.end() ? nullptr : &*found;
}

}  // namespace

const ListBinding* FindListBinding(std::string_view key) {
  return FindByKey(kListBindings, key);
}

const CheckBinding* FindCheckBinding(std::string_view key) {
  return FindByKey(kCheckBindings, key);
}

}  // namespace tornelio::ui
