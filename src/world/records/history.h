#pragma once
// The memory of the game: champions, titles, placings and top scorers of
// every competition and season, and the careers of players and coaches.
// `competicao` indexes Competitions; `codigo` is a competition code.

#include "world/layout.h"

namespace tornelio {

// Marks a national team without a coach record in `Champions.tecnico`.
inline constexpr int32 kNationalTeamCoachBase = 50000;

struct Champion {
  int32 temporada;
  int32 competicao;
  int32 clube;
  int32 colocacao;  // 1 champion, 2 runner-up, further places where recorded
  int32 tecnico;    // a national team without coach: 50000 + its estado
};

TORNELIO_RECORD_SIZE(Champion, 20);
TORNELIO_OFFSET(Champion, competicao, 4);
TORNELIO_OFFSET(Champion, clube, 8);
TORNELIO_OFFSET(Champion, colocacao, 12);
TORNELIO_OFFSET(Champion, tecnico, 16);

// A coach's title or second place.
struct TitleRecord {
  int32 temporada;
  int32 codigo;
  int32 clube;  // a national-team tournament: the national team's country code
  int32 tecnico;
  int32 nivel;      // division or state level, -1 = none
  int32 colocacao;  // 1 or 2
  int32 regiao;     // the club's country; the zone 1..2 on continental days
};

TORNELIO_RECORD_SIZE(TitleRecord, 28);
TORNELIO_OFFSET(TitleRecord, codigo, 4);
TORNELIO_OFFSET(TitleRecord, clube, 8);
TORNELIO_OFFSET(TitleRecord, tecnico, 12);
TORNELIO_OFFSET(TitleRecord, nivel, 16);
TORNELIO_OFFSET(TitleRecord, colocacao, 20);
TORNELIO_OFFSET(TitleRecord, regiao, 24);

struct TopScorerRecord {
  int32 temporada;
  int32 competicao;
  int32 clube;  // the scorer's club
  int32 jogador;
  int32 unused16;
  int32 gols;
  int32 unused24;
};

TORNELIO_RECORD_SIZE(TopScorerRecord, 28);
TORNELIO_OFFSET(TopScorerRecord, competicao, 4);
TORNELIO_OFFSET(TopScorerRecord, clube, 8);
TORNELIO_OFFSET(TopScorerRecord, jogador, 12);
TORNELIO_OFFSET(TopScorerRecord, gols, 20);

// How far a club got in a competition.
struct ClubPlacing {
  int32 clube;
  int32 temporada;
  int32 codigo;
  int32 colocacao;  // table position, or round or stage reached
  int32 nivel;      // division or state level, -1 = none
};

TORNELIO_RECORD_SIZE(ClubPlacing, 20);
TORNELIO_OFFSET(ClubPlacing, temporada, 4);
TORNELIO_OFFSET(ClubPlacing, codigo, 8);
TORNELIO_OFFSET(ClubPlacing, colocacao, 12);
TORNELIO_OFFSET(ClubPlacing, nivel, 16);

// A player's statistics for one season and club.
struct PlayerCareerRow {
  int32 jogador;
  int32 gols;
  int32 amarelos;
  int32 vermelhos;
  int32 jogos;
  int32 contusoes;
  int32 temporada;
  int32 clube;
};

TORNELIO_RECORD_SIZE(PlayerCareerRow, 32);
TORNELIO_OFFSET(PlayerCareerRow, gols, 4);
TORNELIO_OFFSET(PlayerCareerRow, amarelos, 8);
TORNELIO_OFFSET(PlayerCareerRow, vermelhos, 12);
TORNELIO_OFFSET(PlayerCareerRow, jogos, 16);
TORNELIO_OFFSET(PlayerCareerRow, contusoes, 20);
TORNELIO_OFFSET(PlayerCareerRow, temporada, 24);
TORNELIO_OFFSET(PlayerCareerRow, clube, 28);

// A player's goals or games in one competition of the current season.
struct SeasonCount {
  int32 jogador;
  int32 count;
  int32 competicao;
  int32 clube;  // his club when the row was created
};

TORNELIO_RECORD_SIZE(SeasonCount, 16);
TORNELIO_OFFSET(SeasonCount, count, 4);
TORNELIO_OFFSET(SeasonCount, competicao, 8);
TORNELIO_OFFSET(SeasonCount, clube, 12);

// A coach's record with one club in one season; draws are j - v - d.
struct CoachCareerRow {
  int32 tecnico;
  int32 j;
  int32 v;
  int32 d;
  int32 pr;  // ranking points earned
  int32 tit;
  int32 clube;
  int32 temporada;
};

TORNELIO_RECORD_SIZE(CoachCareerRow, 32);
TORNELIO_OFFSET(CoachCareerRow, j, 4);
TORNELIO_OFFSET(CoachCareerRow, v, 8);
TORNELIO_OFFSET(CoachCareerRow, d, 12);
TORNELIO_OFFSET(CoachCareerRow, pr, 16);
TORNELIO_OFFSET(CoachCareerRow, tit, 20);
TORNELIO_OFFSET(CoachCareerRow, clube, 24);
TORNELIO_OFFSET(CoachCareerRow, temporada, 28);

}  // namespace tornelio
