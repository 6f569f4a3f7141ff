#pragma once
// What a played match leaves behind: its report and events, the grades of
// its players and the head-to-head result.

#include "world/date.h"
#include "world/layout.h"
#include "world/records/match.h"

namespace tornelio {

// The statistics of one side as the report keeps them.
struct ReportStats {
  int32 posse;  // possession ticks as shown
  int32 desarmes;
  int32 chutes;
  int32 passeserrados;
  int32 faltas;
  int32 passes;
};

// The report of one match. Pairs are indexed by side: 0 home, 1 away.
// Bytes not named are zero.
struct MatchReport {
  int32 mandante;
  int32 visitante;
  int32 gols[2];
  int32 renda;
  int32 publico;
  int32 setores[4];
  int32 reserved40[2];
  int32 phase;  // competition code
  int32 round;  // round within the competition, second turns counted on
  int32 leagueTurn;
  int32 group;  // state index or group cursor of the day
  Date date;
  byte disputa;  // 1 when a penalty shootout was played
  byte pad73[3];
  int32 penaltisdisputa[2];
  int32 titulares1[kLineupSlots];
  int32 titulares2[kLineupSlots];
  byte reserved172[176];
  int32 posicoes1[kLineupSlots];
  int32 posicoes2[kLineupSlots];
  byte reserved436[88];
  ReportStats stats[2];
  int32 estilo[2];
  int32 ataque[2];
  int32 marcacao[2];
  int32 reserved596;
};

TORNELIO_RECORD_SIZE(MatchReport, 600);
TORNELIO_OFFSET(MatchReport, visitante, 4);
TORNELIO_OFFSET(MatchReport, gols, 8);
TORNELIO_OFFSET(MatchReport, renda, 16);
TORNELIO_OFFSET(MatchReport, publico, 20);
TORNELIO_OFFSET(MatchReport, setores, 24);
TORNELIO_OFFSET(MatchReport, phase, 48);
TORNELIO_OFFSET(MatchReport, round, 52);
TORNELIO_OFFSET(MatchReport, leagueTurn, 56);
TORNELIO_OFFSET(MatchReport, group, 60);
TORNELIO_OFFSET(MatchReport, date, 64);
TORNELIO_OFFSET(MatchReport, disputa, 72);
TORNELIO_OFFSET(MatchReport, penaltisdisputa, 76);
TORNELIO_OFFSET(MatchReport, titulares1, 84);
TORNELIO_OFFSET(MatchReport, titulares2, 128);
TORNELIO_OFFSET(MatchReport, posicoes1, 348);
TORNELIO_OFFSET(MatchReport, posicoes2, 392);
TORNELIO_OFFSET(MatchReport, stats, 524);
TORNELIO_OFFSET(MatchReport, estilo, 572);
TORNELIO_OFFSET(MatchReport, ataque, 580);
TORNELIO_OFFSET(MatchReport, marcacao, 588);

// A match event copied into the reports, keyed by its report.
struct ReportEvent {
  int32 kind;
  int32 club;
  int32 player;
  int32 value;
  int32 tick;
  int32 report;  // Relatorios index
};

TORNELIO_RECORD_SIZE(ReportEvent, 24);
TORNELIO_OFFSET(ReportEvent, tick, 16);
TORNELIO_OFFSET(ReportEvent, report, 20);

// The grade records of a match. Card mark: 3 second yellow, 2 red, 1 yellow,
// 0 none. A grade of 0 means not graded.

// A player of a final eleven.
struct StarterGrade {
  int32 report;
  int32 player;
  int32 positionCode;
  float grade;    // 0..10
  int32 emcampo;  // still on the pitch at the end
  int32 club;
  int32 cardMark;
  int32 injuries;
};

TORNELIO_RECORD_SIZE(StarterGrade, 32);
TORNELIO_OFFSET(StarterGrade, player, 4);
TORNELIO_OFFSET(StarterGrade, positionCode, 8);
TORNELIO_OFFSET(StarterGrade, grade, 12);
TORNELIO_OFFSET(StarterGrade, emcampo, 16);
TORNELIO_OFFSET(StarterGrade, club, 20);
TORNELIO_OFFSET(StarterGrade, cardMark, 24);
TORNELIO_OFFSET(StarterGrade, injuries, 28);

// A player substituted off.
struct SubstituteGrade {
  int32 player;
  int32 replacement;  // the player who came on
  int32 tick;
  float grade;  // 0..10
  int32 report;
  int32 club;
  int32 cardMark;
  int32 injuries;
};

TORNELIO_RECORD_SIZE(SubstituteGrade, 32);
TORNELIO_OFFSET(SubstituteGrade, replacement, 4);
TORNELIO_OFFSET(SubstituteGrade, tick, 8);
TORNELIO_OFFSET(SubstituteGrade, grade, 12);
TORNELIO_OFFSET(SubstituteGrade, report, 16);
TORNELIO_OFFSET(SubstituteGrade, club, 20);
TORNELIO_OFFSET(SubstituteGrade, cardMark, 24);
TORNELIO_OFFSET(SubstituteGrade, injuries, 28);

// A played match in the head-to-head history.
struct HeadToHead {
  int32 homeClub;
  int32 awayClub;
  int32 homeGoals;
  int32 awayGoals;
  int32 season;       // temporada
  int32 competition;  // competition code
};

TORNELIO_RECORD_SIZE(HeadToHead, 24);
TORNELIO_OFFSET(HeadToHead, homeGoals, 8);
TORNELIO_OFFSET(HeadToHead, season, 16);
TORNELIO_OFFSET(HeadToHead, competition, 20);

}  // namespace tornelio
