/*
 * Builds the built-in referee table at compile time from a list of names and two grades, adding
 * each row's scope by its position, and hands entries out by 1-based number. Any number outside
 * 1..kRefereeCount gets one shared empty entry. Referee is the only entry point, and the
 * references it returns point into static storage, so they stay valid for the program's whole
 * life.
 */
#include "world/referees.h"

#include <array>

namespace tornelio {
namespace {

// A row of the source list before its scope is attached; the grades keep the ranges given in the
// header.
struct RefereeRow {
  std::string_view nome;
  int tecnica;
  int rigor;
};

// In number order 1..42: the domestic referees, then the international ones.
constexpr std::array<RefereeRow, kRefereeCount> kRows = {{
    {"Aurélio Bastos Tavares", 3, 3},
    {"Clóvis Peixoto Nogueira", 3, 3},
    {"Evandro Lacerda Pinto", 3, 4},
    {"Genival Montenegro Sá", 3, 5},
    {"Hermínio Falcão Duarte", 4, 4},
    {"Ildebrando Quintela", 5, 2},
    {"Jairo Valadares Couto", 5, 4},
    {"Lindomar Arruda Belo", 5, 5},
    {"Moacyr Teixeira Brandão", 4, 3},
    {"Nivaldo Sampaio Rego", 5, 3},
    {"Otacílio Bezerra Lins", 3, 3},
    {"Raimundo Pestana Vilar", 3, 5},
    {"Sebastião Corrêa Viana", 3, 5},
    {"Tarcísio Amaral Frota", 3, 5},
    {"Ubiratan Gusmão Leal", 3, 2},
    {"Valdecir Paranhos", 3, 4},
    {"Wanderley Cardim Rocha", 4, 4},
    {"Zózimo Albuquerque Neto", 5, 4},
    {"Adalberto Mesquita Lobo", 3, 3},
    {"Benedito Farias Coimbra", 5, 3},
    {"Cleiton Assunção Prado", 5, 5},
    {"Dorival Bittencourt Maia", 3, 5},
    {"Edivaldo Queiroz Fontes", 3, 2},
    {"Florisvaldo Rangel", 5, 4},
    {"Gilmar Távora Seixas", 4, 4},
    {"Esteban Iturralde Mora", 5, 4},
    {"Matthias Vollrath", 4, 2},
    {"Gianfranco Lusardi", 5, 3},
    {"Rodrigo Almirón Vera", 5, 3},
    {"Henrik Østergaard", 5, 3},
    {"Pascal Delorme", 5, 5},
    {"Tomasz Wierzbicki", 4, 5},
    {"Aurelio Campodónico", 5, 4},
    {"Sebastián Ugarte Ríos", 5, 4},
    {"Niall Brennagh", 5, 3},
    {"Radomir Stankov", 4, 4},
    {"Joaquín Echeverría Paz", 5, 4},
    {"Lars-Erik Halvorsen", 4, 4},
    {"Ferdinando Scarpelli", 4, 5},
    {"Ignacio Valdebenito", 4, 5},
    {"Karel Hrubec", 4, 5},
    {"Florin Dragomirescu", 4, 2},
}};

// Scope comes from position alone. Index i below kDomesticRefereeCount (25) gets kDomesticScope,
// so index 24 (number 25) is the last domestic referee and index 25 (number 26) is the first
// international one.
constexpr std::array<BuiltInReferee, kRefereeCount> BuildReferees() {
  std::array<BuiltInReferee, kRefereeCount> referees{};
  for (int i = 0; i < kRefereeCount; ++i) {
    const bool domestic = i < kDomesticRefereeCount;
    referees[i] = {kRows[i].nome, kRows[i].tecnica, kRows[i].rigor,
                   domestic ? kDomesticScope : kInternationalScope};
  }
  return referees;
}

constexpr auto kReferees = BuildReferees();
// Value-initialized, so it has an empty name view, zero grades and zero scope.
constexpr BuiltInReferee kNoReferee{};

}  // namespace

// Number 1 reads element 0 and number 42 reads element 41. Zero, negative numbers and numbers from
// 43 up fall to kNoReferee instead of indexing out of range.
const BuiltInReferee& Referee(int number) {
  return number >= 1 && number <= kRefereeCount ? kReferees[number - 1] : kNoReferee;
}

}  // namespace tornelio
