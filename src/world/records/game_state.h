/*
 * Declares the one record for the game's progress, options and counters as a fixed byte layout.
 * Reserved and pad arrays fill every gap, so each named field sits at the offset its
 * TORNELIO_OFFSET line names and the whole record takes 5352 bytes. Adding, removing or resizing
 * any member moves every later offset, so a new field must take its bytes from a reserved or pad
 * array of the same size. FixedString<N> takes N + 1 bytes here, as saveCoachName at 5201 and
 * saveClubText at 5227 show.
 */
#pragma once
// The progress of the game, the chosen options and the small per-competition
// counters: one record, saved whole.

#include "world/competition_shape.h"
#include "world/fixed_string.h"
#include "world/layout.h"

namespace tornelio {

// Eight groups of four club indices of a continental cup zone, the seed first.
using ContinentalGroups = int32[kContinentalGroups][kContinentalGroupSize];

// The year of season 0: a season's year is kFirstYear + temporada.
inline constexpr int kFirstYear = 2010;

struct GameState {
  int32 reserved0;
  int32 saveVersion;  // always 11
  int32 humanClub;    // club of the human coach whose turn it is
  int32 reserved12;
  int32 currentCoachSlot;
  int32 humanCoachIds[6];  // Coaches indices of the human coaches, -1 = unused
  int32 numclubesliga;
  int32 numclubesextra;
  // Bytes 52..59, which place leagueRound at 60.
  byte reserved52[8];
  int32 leagueRound;
  int32 leagueTurn;
  // Bytes 68..119, which place phase at 120.
  byte reserved68[52];
  int32 phase;  // event code of the current calendar day
  FixedString<50> saveName;
  // saveName takes 51 bytes, 124..174; this byte moves temporada to 176, a multiple of 4.
  byte pad175;
  // For example, temporada 3 is the year 2013.
  int32 temporada;  // season counter; the year is kFirstYear + temporada
  int32 countryCode;
  int32 opvelocidade;
  int32 opnhvelocidade;
  int32 opsalvar;
  byte opvertrocatecnicos;
  byte opintervalo;
  byte op_verpenalty;
  byte opcornalista;
  byte opsom;
  byte opnegrito;
  byte opescalacao;
  byte pad203;
  int32 opemails;
  int32 cor[5];  // cor0..cor4, Windows RGB 0x00BBGGRR
  int32 reserved228;
  int32 opver41;
  int32 opver42;
  int32 opver61;
  int32 opver62;
  byte opcontrato;
  byte cupEnabled;
  // opcontrato and cupEnabled take bytes 248 and 249; these two bytes align cupRound at 252.
  byte pad250[2];
  int32 cupRound;
  int32 reserved256;
  int32 cupLeg;
  FixedString<30> cupName;
  // cupName spans 264..294; this byte realigns humanClubCount at 296.
  byte pad295;
  int32 humanClubCount;
  int32 humanClubs[6];
  int32 formato;  // kTenClubFormat or kTwentyClubFormat
  int32 currentDay;
  byte stateChampsEnabled;
  byte continental1Enabled;
  byte continental2Enabled;
  // Bytes 335..338, so worldCupEnabled sits at 339 and the three tournament flags end at 341.
  byte reserved335[4];
  byte worldCupEnabled;
  byte euroEnabled;
  byte copaAmericaEnabled;
  // Aligns stateTurn at 344.
  byte pad342[2];
  int32 stateTurn;
  int32 stateRound;
  int32 reserved352;
  int32 cont1Turn;
  int32 cont1Round;
  int32 cont1Leg;
  int32 cont2Turn;
  int32 cont2Round;
  int32 cont2Leg;
  int32 clubWorldCupStage;
  // 3780 bytes, 384..4163, so the first group table starts at 4164.
  byte reserved384[3780];
  // Each ContinentalGroups table takes 8 × 4 int32, or 128 bytes, so the four tables start at
  // 4164, 4292, 4420 and 4548.
  ContinentalGroups libertadoresGroups;
  ContinentalGroups championsGroups;
  ContinentalGroups sulAmericanaGroups;
  ContinentalGroups europaGroups;
  // europaGroups ends at 4676; these 16 bytes move ntState to 4692.
  byte reserved4676[16];
  byte ntState[324];  // national-team tournament state, owned by the tournaments
  // The national team of the human coach whose turn it is on a tournament day.
  int32 ntCurrentHumanTeam;
  // Bytes 5020..5071, after ntCurrentHumanTeam at 5016, so ntTables starts at 5072.
  byte ntState5020[52];
  // Spans 5072..5199, right before autoContinue at 5200.
  byte ntTables[128];  // national-team tournament tables
  byte autoContinue;
  // Starts unaligned at 5201, after the one-byte autoContinue, and takes 26 bytes, so saveClubText
  // begins at 5227.
  FixedString<25> saveCoachName;
  FixedString<25> saveClubText;
  // saveClubText ends at 5252; these three bytes align ntCallUpsDone at 5256.
  byte pad5253[3];
  int32 ntCallUpsDone;
  int32 playersRevalued;
  byte ntFlag;
  byte ntOnlyMode;
  // Aligns arbitrosNacionais at 5268 after the two flag bytes.
  byte pad5266[2];
  int32 arbitrosNacionais[6];
  int32 arbitrosInternacionais[6];
  // arbitrosInternacionais ends at 5316; these 32 bytes bring regionalFourthLevel to 5348.
  byte reserved5316[32];
  byte regionalFourthLevel;
  // Rounds the record up to 5352, a multiple of 4.
  byte pad5349[3];
};

// Pairs with the "always 11" of saveVersion, so both have to change together.
inline constexpr int32 kSaveVersion = 11;

TORNELIO_RECORD_SIZE(GameState, 5352);
TORNELIO_OFFSET(GameState, saveVersion, 4);
TORNELIO_OFFSET(GameState, humanClub, 8);
TORNELIO_OFFSET(GameState, currentCoachSlot, 16);
TORNELIO_OFFSET(GameState, humanCoachIds, 20);
TORNELIO_OFFSET(GameState, numclubesliga, 44);
TORNELIO_OFFSET(GameState, numclubesextra, 48);
TORNELIO_OFFSET(GameState, leagueRound, 60);
TORNELIO_OFFSET(GameState, leagueTurn, 64);
TORNELIO_OFFSET(GameState, phase, 120);
TORNELIO_OFFSET(GameState, saveName, 124);
TORNELIO_OFFSET(GameState, temporada, 176);
TORNELIO_OFFSET(GameState, countryCode, 180);
TORNELIO_OFFSET(GameState, opvelocidade, 184);
TORNELIO_OFFSET(GameState, opnhvelocidade, 188);
TORNELIO_OFFSET(GameState, opsalvar, 192);
TORNELIO_OFFSET(GameState, opvertrocatecnicos, 196);
TORNELIO_OFFSET(GameState, opintervalo, 197);
TORNELIO_OFFSET(GameState, op_verpenalty, 198);
TORNELIO_OFFSET(GameState, opcornalista, 199);
TORNELIO_OFFSET(GameState, opsom, 200);
TORNELIO_OFFSET(GameState, opnegrito, 201);
TORNELIO_OFFSET(GameState, opescalacao, 202);
TORNELIO_OFFSET(GameState, opemails, 204);
TORNELIO_OFFSET(GameState, cor, 208);
TORNELIO_OFFSET(GameState, opver41, 232);
TORNELIO_OFFSET(GameState, opver42, 236);
TORNELIO_OFFSET(GameState, opver61, 240);
TORNELIO_OFFSET(GameState, opver62, 244);
TORNELIO_OFFSET(GameState, opcontrato, 248);
TORNELIO_OFFSET(GameState, cupEnabled, 249);
TORNELIO_OFFSET(GameState, cupRound, 252);
TORNELIO_OFFSET(GameState, cupLeg, 260);
TORNELIO_OFFSET(GameState, cupName, 264);
TORNELIO_OFFSET(GameState, humanClubCount, 296);
TORNELIO_OFFSET(GameState, humanClubs, 300);
TORNELIO_OFFSET(GameState, formato, 324);
TORNELIO_OFFSET(GameState, currentDay, 328);
TORNELIO_OFFSET(GameState, stateChampsEnabled, 332);
TORNELIO_OFFSET(GameState, continental1Enabled, 333);
TORNELIO_OFFSET(GameState, continental2Enabled, 334);
TORNELIO_OFFSET(GameState, worldCupEnabled, 339);
TORNELIO_OFFSET(GameState, euroEnabled, 340);
TORNELIO_OFFSET(GameState, copaAmericaEnabled, 341);
TORNELIO_OFFSET(GameState, stateTurn, 344);
TORNELIO_OFFSET(GameState, stateRound, 348);
TORNELIO_OFFSET(GameState, cont1Turn, 356);
TORNELIO_OFFSET(GameState, cont1Round, 360);
TORNELIO_OFFSET(GameState, cont1Leg, 364);
TORNELIO_OFFSET(GameState, cont2Turn, 368);
TORNELIO_OFFSET(GameState, cont2Round, 372);
TORNELIO_OFFSET(GameState, cont2Leg, 376);
TORNELIO_OFFSET(GameState, clubWorldCupStage, 380);
TORNELIO_OFFSET(GameState, libertadoresGroups, 4164);
TORNELIO_OFFSET(GameState, championsGroups, 4292);
TORNELIO_OFFSET(GameState, sulAmericanaGroups, 4420);
TORNELIO_OFFSET(GameState, europaGroups, 4548);
TORNELIO_OFFSET(GameState, ntState, 4692);
TORNELIO_OFFSET(GameState, ntCurrentHumanTeam, 5016);
TORNELIO_OFFSET(GameState, ntTables, 5072);
TORNELIO_OFFSET(GameState, autoContinue, 5200);
TORNELIO_OFFSET(GameState, saveCoachName, 5201);
TORNELIO_OFFSET(GameState, saveClubText, 5227);
TORNELIO_OFFSET(GameState, ntCallUpsDone, 5256);
TORNELIO_OFFSET(GameState, playersRevalued, 5260);
TORNELIO_OFFSET(GameState, ntFlag, 5264);
TORNELIO_OFFSET(GameState, ntOnlyMode, 5265);
TORNELIO_OFFSET(GameState, arbitrosNacionais, 5268);
TORNELIO_OFFSET(GameState, arbitrosInternacionais, 5292);
TORNELIO_OFFSET(GameState, regionalFourthLevel, 5348);

}  // namespace tornelio
