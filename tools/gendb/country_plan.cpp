#include "country_plan.h"

namespace tornelio::gendb {
namespace {

// Countries with a league adjective get more than 21 clubs so the game offers
// their league: 86 or more for the ten biggest (four divisions of 20 and
// outsiders), 44..80 for the others (two or three divisions of 20, four of
// 10, always with clubs left outside). Every other country stays at 21 or
// fewer; the ones the game fetches extra clubs from get at least their
// quota (10 or more).
constexpr CountryPlan kPlans[] = {
    {29, 252, 24, 25},  // Brasil (see the states below)
    {97, 90, 25, 23},   // Inglaterra
    {65, 88, 25, 24},   // Espanha
    {104, 88, 25, 23},  // Itália
    {3, 88, 25, 24},    // Alemanha
    {72, 88, 23, 23},   // França
    {11, 90, 23, 24},   // Argentina
    {154, 86, 22, 22},  // Portugal
    {85, 86, 22, 22},   // Holanda
    {131, 86, 21, 19},  // México
    {162, 70, 20, 19},  // Rússia
    {192, 66, 20, 18},  // Turquia
    {195, 64, 20, 21},  // Uruguai
    {46, 64, 19, 19},   // Colômbia
    {107, 64, 18, 17},  // Japão
    {42, 62, 19, 19},   // Chile
    {193, 56, 19, 18},  // Ucrânia
    {150, 56, 19, 19},  // Paraguai
    {43, 60, 16, 14},   // China
    {60, 54, 18, 18},   // Equador
    {78, 52, 18, 18},   // Grécia
    {151, 52, 17, 16},  // Peru
    {179, 50, 17, 18},  // Suécia
    {62, 48, 18, 16},   // Escócia
    {198, 48, 16, 15},  // Venezuela
    {180, 46, 18, 18},  // Suiça
    {26, 46, 16, 14},   // Bolivia
    // Extra clubs of countries without a league.
    {21, 18, 18, 19},   // Bélgica
    {68, 18, 16, 17},   // EUA
    {159, 16, 18, 19},  // Rep. Tcheca
    {160, 16, 17, 18},  // Romênia
    {171, 16, 17, 18},  // Sérvia
    {15, 16, 16, 17},   // Áustria
    {52, 16, 18, 20},   // Croácia
    {152, 16, 16, 18},  // Polônia
    {9, 14, 16, 15},    // Arábia Saudita
    {14, 14, 15, 16},   // Austrália
    {57, 14, 16, 15},   // Egito
    {129, 14, 15, 16},  // Marrocos
    {1, 14, 14, 15},    // Africa do Sul
    {49, 14, 15, 17},   // Coréia do Sul
    {31, 14, 15, 16},   // Bulgaria
    {88, 14, 15, 16},   // Hungria
    {142, 14, 15, 17},  // Noruega
    {54, 14, 17, 19},   // Dinamarca
    {51, 12, 14, 15},   // Costa Rica
    {38, 12, 13, 13},   // Canadá
    {190, 12, 14, 15},  // Tunísia
    {141, 12, 13, 18},  // Nigéria
    {76, 12, 13, 14},   // Georgia
    {27, 12, 14, 16},   // Bosnia
    {157, 12, 14, 15},  // Rep. Dem. Congo
    {59, 12, 14, 14},   // Emirados Árabes
    {143, 10, 11, 12},  // Nova Zelândia
    {148, 10, 8, 0},    // Papua Nova Guiné
    // National teams whose players all play abroad.
    {63, 0, 0, 17},   // Eslováquia
    {100, 0, 0, 17},  // Irlanda
    {64, 0, 0, 16},   // Eslovênia
    {145, 0, 0, 16},  // País de Gales
    {10, 0, 0, 16},   // Argélia
    {75, 0, 0, 17},   // Gana
    {36, 0, 0, 17},   // Camarões
    {50, 0, 0, 18},   // Costa do Marfim
    {169, 0, 0, 17},  // Senegal
    {39, 0, 0, 14},   // Catar
    {98, 0, 0, 16},   // Irã
    {48, 0, 0, 12},   // Coréia do Norte
    {99, 0, 0, 13},   // Iraque
    {86, 0, 0, 14},   // Honduras
    {106, 0, 0, 13},  // Jamaica
    {147, 0, 0, 13},  // Panamá
};

// Index = state (Acre .. Tocantins). Every state has at least six clubs;
// the big ones have enough for several state levels of six.
constexpr std::array<StatePlan, 27> kStates = {{
    {6, 10},   // Acre
    {6, 13},   // Alagoas
    {6, 13},   // Amazonas
    {6, 10},   // Amapá
    {12, 19},  // Bahia
    {6, 17},   // Ceará
    {6, 12},   // Distrito Federal
    {6, 12},   // Espírito Santos
    {6, 17},   // Goiás
    {6, 12},   // Maranhão
    {18, 23},  // Minas Gerais
    {6, 11},   // Mato Grosso Sul
    {6, 12},   // Mato Grosso
    {6, 15},   // Pará
    {6, 12},   // Paraíba
    {12, 19},  // Pernambuco
    {6, 11},   // Piauí
    {12, 20},  // Paraná
    {24, 23},  // Rio de Janeiro
    {6, 12},   // Rio Grande Norte
    {6, 10},   // Rondonia
    {6, 10},   // Roraima
    {18, 23},  // Rio Grande Sul
    {12, 18},  // Santa Catarina
    {6, 11},   // Sergipe
    {30, 24},  // São Paulo
    {6, 10},   // Tocantins
}};

}  // namespace

std::span<const CountryPlan> CountryPlans() {
  return kPlans;
}

const std::array<StatePlan, 27>& BrazilStatePlans() {
  return kStates;
}

}  // namespace tornelio::gendb
