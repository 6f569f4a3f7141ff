#pragma once
// The tables of a match day: the lineups, the matches in play and their
// events, and the lineups kept by the lineup screen.
//
// Fields the game numbers from 1 (slots 1..11, bench places 1..7, zones
// 1..12, sides 1..2) are stored 0-based: slot s is element s - 1.

#include "world/fixed_string.h"
#include "world/layout.h"

namespace tornelio {

inline constexpr int kLineupSlots = 11;
inline constexpr int kBenchPlaces = 7;
inline constexpr int kPitchZones = 12;

// A club's lineup for one match day. Slot 11 is the goalkeeper's.
struct MatchLineup {
  int32 titular[kLineupSlots];  // 0 or less = empty
  int32 unused11[5];            // always 0
  int32 reserva[kBenchPlaces];  // 0 or -1 = empty or used
  int32 posicao[kLineupSlots];  // position codes 1..25
  int32 ataque[kPitchZones];    // zone values in the side's own view
  int32 defesa[kPitchZones];
  int32 goleiro;
  int32 totalataque;
  int32 totaldefesa;
  byte irregular;
  byte pad245[3];
};

TORNELIO_RECORD_SIZE(MatchLineup, 248);
TORNELIO_OFFSET(MatchLineup, unused11, 44);
TORNELIO_OFFSET(MatchLineup, reserva, 64);
TORNELIO_OFFSET(MatchLineup, posicao, 92);
TORNELIO_OFFSET(MatchLineup, ataque, 136);
TORNELIO_OFFSET(MatchLineup, defesa, 184);
TORNELIO_OFFSET(MatchLineup, goleiro, 232);
TORNELIO_OFFSET(MatchLineup, totalataque, 236);
TORNELIO_OFFSET(MatchLineup, totaldefesa, 240);
TORNELIO_OFFSET(MatchLineup, irregular, 244);

inline constexpr int kMaxMatchesPerGroup = 40;
inline constexpr int kHumanSubstitutions = 3;

// A human coach's substitution, logged by the in-match window.
struct SubstitutionLog {
  int32 player;  // the player who left
  int32 minute;
};

// A match in play. Pairs are indexed by side: element 0 home, 1 away.
// The day's table holds slots 1..40 at their own index; element 0 is unused.
// Never saved, so its layout is not a file format.
struct Match {
  int32 competicao;  // Competitions index, for the scorer lists
  int32 pais;        // the home club's country
  int32 mandante;
  int32 visitante;
  int32 escalacao1;  // MatchLineups index of the home side
  int32 escalacao2;
  int32 substituicoes[2];  // substitutions left
  int32 arbitro;
  int32 renda;
  int32 publico;
  int32 setores[4];  // attendance of the sectors G, A, Cd, Cm
  FixedString<30> estadio;
  int32 gols[2];
  SubstitutionLog registrosubs[2][kHumanSubstitutions];
  int32 subsfeitas[2];
  int32 posse[2];  // ticks in possession
  int32 chutes[2];
  int32 desarmes[2];
  int32 passeserrados[2];
  int32 faltas[2];
  int32 titulares1[kLineupSlots];
  int32 titulares2[kLineupSlots];
  int32 posicoes1[kLineupSlots];
  int32 posicoes2[kLineupSlots];
  int32 penaltis[2];
  int32 passes[2];
  int32 penaltisdisputa[2];  // penalty-shootout score
  int32 disputa;             // 1 when a shootout was played
  int32 jogo;                // Fixtures index
  int32 fim;                 // last tick
  int32 zona;                // zone of the ball, home view; 0 before kick-off
  int32 posse_lado;          // side in possession 1..2; 0 before kick-off
  int32 estado;              // pending state carried to the next tick
  int32 tick;
  int32 amarelos[2];
  int32 vermelhos[2];
  int32 contusoes[2];
};

static_assert(std::is_trivially_copyable_v<Match> && std::is_standard_layout_v<Match>,
              "Match must be a plain record");

// One event of the day's matches, in the order they happen.
struct MatchEvent {
  int32 kind;
  int32 club;  // club of the side concerned
  int32 player;
  int32 value;  // card kind, replacement player, or -1
  int32 tick;
  int32 match;  // slot in the day's matches
};

TORNELIO_RECORD_SIZE(MatchEvent, 24);
TORNELIO_OFFSET(MatchEvent, club, 4);
TORNELIO_OFFSET(MatchEvent, player, 8);
TORNELIO_OFFSET(MatchEvent, value, 12);
TORNELIO_OFFSET(MatchEvent, tick, 16);
TORNELIO_OFFSET(MatchEvent, match, 20);

inline constexpr int kSavedLineupShirts = 18;

// A lineup kept by the lineup screen: shirts 1..11 start, 12..18 on the bench.
struct SavedLineup {
  int32 club;
  int32 positions[kLineupSlots];  // position codes of shirts 1..11
  int32 players[kSavedLineupShirts];
};

TORNELIO_RECORD_SIZE(SavedLineup, 120);
TORNELIO_OFFSET(SavedLineup, positions, 4);
TORNELIO_OFFSET(SavedLineup, players, 48);

}  // namespace tornelio
