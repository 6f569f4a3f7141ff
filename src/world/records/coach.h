#pragma once
// Coaches, national teams, Brazilian states and ticket-price rows.

#include "world/fixed_string.h"
#include "world/layout.h"

namespace tornelio {

struct Coach {
  FixedString<25> nome;
  byte pad26[2];
  int32 clube;  // -1 = without a club
  int32 clubeanterior;
  int32 divisao;
  int32 pontos;         // national ranking points
  int32 pontosmundial;  // world ranking points
  byte convidavel;
  byte humano;
  byte pad50[2];
  int32 contratado;
  int32 reserved56;
  int32 pais;
  byte empregado;
  byte pad65[3];
  int32 titulos[15];  // titles per competition code
};

TORNELIO_RECORD_SIZE(Coach, 128);
TORNELIO_OFFSET(Coach, clube, 28);
TORNELIO_OFFSET(Coach, clubeanterior, 32);
TORNELIO_OFFSET(Coach, divisao, 36);
TORNELIO_OFFSET(Coach, pontos, 40);
TORNELIO_OFFSET(Coach, pontosmundial, 44);
TORNELIO_OFFSET(Coach, convidavel, 48);
TORNELIO_OFFSET(Coach, humano, 49);
TORNELIO_OFFSET(Coach, contratado, 52);
TORNELIO_OFFSET(Coach, pais, 60);
TORNELIO_OFFSET(Coach, empregado, 64);
TORNELIO_OFFSET(Coach, titulos, 68);

struct NationalTeam {
  int32 pais;
  int32 continente;
  FixedString<30> tecnico;
  byte pad39;
  int32 nivel;
  int32 clube;  // index of the national team's record in Clubs
};

TORNELIO_RECORD_SIZE(NationalTeam, 48);
TORNELIO_OFFSET(NationalTeam, continente, 4);
TORNELIO_OFFSET(NationalTeam, tecnico, 8);
TORNELIO_OFFSET(NationalTeam, nivel, 40);
TORNELIO_OFFSET(NationalTeam, clube, 44);

inline constexpr int kStateCount = 27;

struct State {
  int32 grupos[5][6];  // played levels, then the entry pool; -1 = empty
  int32 numgrupos;     // played levels 1..4; 0 = not played
  int32 finalLeg1Winner;
  int32 finalLeg1Runner;
  int32 finalLeg2Winner;
  int32 finalLeg2Runner;
  int32 finalist1;
  int32 finalist2;
  byte temhumano;
  byte disputado;
  byte playedToday;
  byte pad151;
};

TORNELIO_RECORD_SIZE(State, 152);
TORNELIO_OFFSET(State, numgrupos, 120);
TORNELIO_OFFSET(State, finalLeg1Winner, 124);
TORNELIO_OFFSET(State, finalLeg1Runner, 128);
TORNELIO_OFFSET(State, finalLeg2Winner, 132);
TORNELIO_OFFSET(State, finalLeg2Runner, 136);
TORNELIO_OFFSET(State, finalist1, 140);
TORNELIO_OFFSET(State, finalist2, 144);
TORNELIO_OFFSET(State, temhumano, 148);
TORNELIO_OFFSET(State, disputado, 149);
TORNELIO_OFFSET(State, playedToday, 150);

// Four sector prices G, A, Cd, Cm; rows by division 0..4.
struct TicketPriceRow {
  int32 setor[4];
};

TORNELIO_RECORD_SIZE(TicketPriceRow, 16);

}  // namespace tornelio
