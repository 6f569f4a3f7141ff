#pragma once
// Every team of the world: league clubs, then the extra clubs of countries
// without a league, then the national teams.

#include "world/fixed_string.h"
#include "world/layout.h"
#include "world/money.h"

namespace tornelio {

// Competition codes 0..9 carry table statistics.
inline constexpr int kTableCompetitionCodes = 10;

struct Club {
  FixedString<25> nome;
  FixedString<30> escudo;  // base name of crest, shirt and mini crest
  byte humano;
  byte pad58[2];
  int32 pais;
  int32 estado;   // state 0..26; a national team: its NationalTeams index
  int32 tecnico;  // Coaches index, -1 for national teams
  Money dinheiro;
  int32 confiancadiretoria;
  int32 confiancatorcida;
  int32 reputacao;  // 0..5
  int32 ntGroupSlot;
  int32 escalacao;  // MatchLineups index
  int32 numjogadores;
  int32 porposicao[5];
  int32 divisao;          // 1..4, 0 = none
  int32 divisaoestadual;  // state level, numgrupos + 1 = entry pool, 0 = none
  int32 cont1Group;
  int32 cont2Group;
  int32 ntGroupNumber;
  int32 nivel;  // 0..25
  int32 reserved148;
  int32 disponiveis;
  int32 capitao;
  int32 batedor;
  int32 corfundo;
  int32 cortexto;
  int32 compPoints[kTableCompetitionCodes];
  int32 compPlayed[kTableCompetitionCodes];
  int32 compWins[kTableCompetitionCodes];
  int32 compLosses[kTableCompetitionCodes];
  int32 compGoalsFor[kTableCompetitionCodes];
  int32 compGoalsAgainst[kTableCompetitionCodes];
  int32 compPosition[kTableCompetitionCodes];
  int32 lastResult;  // 0 draw, 1 win, 2 loss
  FixedString<30> estadio;
  byte pad487[5];
  int32 preco[4];       // ticket prices of the sectors G, A, Cd, Cm
  int32 capacidade[4];  // capacities of the same sectors
  byte inCup;
  byte inNtTournament;
  byte inStateChamp;
  byte inCont1;
  byte inCont2;
  byte inClubWorldCup;
  byte reserved530[6];
  int32 estilo;
  int32 marcacao;
  int32 ataque;
  int32 moraltime;
  int32 recuperamoraltime;
  int32 desempenho[11][3];  // per competition code: points, goals for, against
  // Club-ranking points of the competition codes 1..10: element k holds code
  // k + 1 (the record indexes code 0 inside `desempenho`, unused).
  int32 compRankingPoints[10];
  int32 pontosreputacao;
  int32 reserved732;

  int32& rankingPoints(int code) { return compRankingPoints[code - 1]; }
  int32 rankingPoints(int code) const { return compRankingPoints[code - 1]; }
};

TORNELIO_RECORD_SIZE(Club, 736);
TORNELIO_OFFSET(Club, nome, 0);
TORNELIO_OFFSET(Club, escudo, 26);
TORNELIO_OFFSET(Club, humano, 57);
TORNELIO_OFFSET(Club, pais, 60);
TORNELIO_OFFSET(Club, estado, 64);
TORNELIO_OFFSET(Club, tecnico, 68);
TORNELIO_OFFSET(Club, dinheiro, 72);
TORNELIO_OFFSET(Club, confiancadiretoria, 80);
TORNELIO_OFFSET(Club, confiancatorcida, 84);
TORNELIO_OFFSET(Club, reputacao, 88);
TORNELIO_OFFSET(Club, ntGroupSlot, 92);
TORNELIO_OFFSET(Club, escalacao, 96);
TORNELIO_OFFSET(Club, numjogadores, 100);
TORNELIO_OFFSET(Club, porposicao, 104);
TORNELIO_OFFSET(Club, divisao, 124);
TORNELIO_OFFSET(Club, divisaoestadual, 128);
TORNELIO_OFFSET(Club, cont1Group, 132);
TORNELIO_OFFSET(Club, cont2Group, 136);
TORNELIO_OFFSET(Club, ntGroupNumber, 140);
TORNELIO_OFFSET(Club, nivel, 144);
TORNELIO_OFFSET(Club, disponiveis, 152);
TORNELIO_OFFSET(Club, capitao, 156);
TORNELIO_OFFSET(Club, batedor, 160);
TORNELIO_OFFSET(Club, corfundo, 164);
TORNELIO_OFFSET(Club, cortexto, 168);
TORNELIO_OFFSET(Club, compPoints, 172);
TORNELIO_OFFSET(Club, compPlayed, 212);
TORNELIO_OFFSET(Club, compWins, 252);
TORNELIO_OFFSET(Club, compLosses, 292);
TORNELIO_OFFSET(Club, compGoalsFor, 332);
TORNELIO_OFFSET(Club, compGoalsAgainst, 372);
TORNELIO_OFFSET(Club, compPosition, 412);
TORNELIO_OFFSET(Club, lastResult, 452);
TORNELIO_OFFSET(Club, estadio, 456);
TORNELIO_OFFSET(Club, preco, 492);
TORNELIO_OFFSET(Club, capacidade, 508);
TORNELIO_OFFSET(Club, inCup, 524);
TORNELIO_OFFSET(Club, inNtTournament, 525);
TORNELIO_OFFSET(Club, inStateChamp, 526);
TORNELIO_OFFSET(Club, inCont1, 527);
TORNELIO_OFFSET(Club, inCont2, 528);
TORNELIO_OFFSET(Club, inClubWorldCup, 529);
TORNELIO_OFFSET(Club, estilo, 536);
TORNELIO_OFFSET(Club, marcacao, 540);
TORNELIO_OFFSET(Club, ataque, 544);
TORNELIO_OFFSET(Club, moraltime, 548);
TORNELIO_OFFSET(Club, recuperamoraltime, 552);
TORNELIO_OFFSET(Club, desempenho, 556);
TORNELIO_OFFSET(Club, compRankingPoints, 688);
TORNELIO_OFFSET(Club, pontosreputacao, 728);

}  // namespace tornelio
