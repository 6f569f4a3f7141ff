/*
 * Maps a state index to its name, two-letter code and adjective, all taken from one constant
 * table. The three accessors share a single bounds-checked lookup. An index out of range gives an
 * empty view instead of failing.
 */
#include "world/brazil_states.h"

#include <array>

namespace tornelio {
namespace {

struct StateTexts {
  std::string_view name;
  std::string_view code;
  std::string_view adjective;
};

// Entries are ordered by their two-letter code, so index 0 is Acre and index 25 is {"São Paulo",
// "SP", "Paulista"}. Each index must keep pointing at the same state as in the States table.
constexpr std::array<StateTexts, kStateCount> kStates = {{
    {"Acre", "AC", "Acreano"},
    {"Alagoas", "AL", "Alagoano"},
    {"Amazonas", "AM", "Amazonense"},
    {"Amapá", "AP", "Amapaense"},
    {"Bahia", "BA", "Baiano"},
    {"Ceará", "CE", "Cearense"},
    {"Distrito Federal", "DF", "Brasiliense"},
    {"Espírito Santos", "ES", "Capixaba"},
    {"Goiás", "GO", "Goiano"},
    {"Maranhão", "MA", "Maranhense"},
    {"Minas Gerais", "MG", "Mineiro"},
    {"Mato Grosso Sul", "MS", "Sul-matogrossense"},
    {"Mato Grosso", "MT", "Matogrossense"},
    {"Pará", "PA", "Paraense"},
    {"Paraíba", "PB", "Paraibano"},
    {"Pernambuco", "PE", "Pernambucano"},
    {"Piauí", "PI", "Piauiense"},
    {"Paraná", "PR", "Paranaense"},
    {"Rio de Janeiro", "RJ", "Carioca"},
    {"Rio Grande Norte", "RN", "Potiguar"},
    {"Rondonia", "RO", "Rondonense"},
    {"Roraima", "RR", "Roraimense"},
    {"Rio Grande Sul", "RS", "Gaúcho"},
    {"Santa Catarina", "SC", "Catarinense"},
    {"Sergipe", "SE", "Sergipano"},
    {"São Paulo", "SP", "Paulista"},
    {"Tocantins", "TO", "Tocantinense"},
}};

// Returns null for any index outside 0..kStateCount-1, such as -1 or 27, and each accessor turns
// that null into an empty view.
const StateTexts* Find(int state) {
  return state >= 0 && state < kStateCount ? &kStates[state] : nullptr;
}

}  // namespace

std::string_view StateName(int state) {
  const StateTexts* s = Find(state);
  return s ? s->name : std::string_view{};
}

std::string_view StateCode(int state) {
  const StateTexts* s = Find(state);
  return s ? s->code : std::string_view{};
}

std::string_view StateAdjective(int state) {
  const StateTexts* s = Find(state);
  return s ? s->adjective : std::string_view{};
}

}  // namespace tornelio
