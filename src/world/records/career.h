#pragma once
// The coaches' news box, hirings and job offers.

#include "world/date.h"
#include "world/layout.h"

namespace tornelio {

struct Email {
  int32 clube;  // receiving club, -1 once deleted
  byte unused4[4];
  Date data;
  int32 texto;      // 1-based body text number, 0 = no body
  int32 remetente;  // sender 1..5
  int32 assunto;    // 1-based subject text number
  int32 jogador;    // 0 = none
  int32 outro;      // second player or second club, by kind
  int32 valor;      // money units
  byte lido;
  byte perguntamulta;  // the fine question is still open
  byte pad42[6];
};

TORNELIO_RECORD_SIZE(Email, 48);
TORNELIO_OFFSET(Email, data, 8);
TORNELIO_OFFSET(Email, texto, 16);
TORNELIO_OFFSET(Email, remetente, 20);
TORNELIO_OFFSET(Email, assunto, 24);
TORNELIO_OFFSET(Email, jogador, 28);
TORNELIO_OFFSET(Email, outro, 32);
TORNELIO_OFFSET(Email, valor, 36);
TORNELIO_OFFSET(Email, lido, 40);
TORNELIO_OFFSET(Email, perguntamulta, 41);

struct CoachHire {
  int32 coach;
  int32 season;  // temporada
  int32 club;
};

TORNELIO_RECORD_SIZE(CoachHire, 12);
TORNELIO_OFFSET(CoachHire, season, 4);
TORNELIO_OFFSET(CoachHire, club, 8);

// A club that offers a job to a human coach.
struct JobOffer {
  int32 coach;
  int32 club;
};

TORNELIO_RECORD_SIZE(JobOffer, 8);
TORNELIO_OFFSET(JobOffer, club, 4);

inline constexpr int kInvitationSlots = 4;

}  // namespace tornelio
