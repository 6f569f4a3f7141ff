#pragma once
// Every footballer of the world, club and national-team players alike.

#include "world/date.h"
#include "world/fixed_string.h"
#include "world/layout.h"
#include "world/money.h"

namespace tornelio {

// Competition codes index the per-competition counters of players and clubs.
inline constexpr int kCompetitionCodes = 11;

struct Player {
  FixedString<20> nome;
  byte estrela;
  byte pad22[2];
  int32 idade;
  int32 nacionalidade;  // country code
  int32 clube;          // club index, -1 = none
  int32 posicao;        // 0..4
  int32 forca;          // 0..100
  int32 lado;           // 0 right, 1 left
  int32 reserva48;      // the team file's extra column, not read
  int32 reserved52;
  Money salario;    // weekly wage
  Money passe;      // transfer value
  Money preco;      // asking price
  int32 escalacao;  // 0 out, 1 starter, 2 substitute
  int32 numero;     // shirt number, 0 = none
  int32 funcaojog;  // lineup role, index into RoleNames[posicao]
  int32 caracteristica1;
  int32 caracteristica2;
  int32 reserved100;
  Date voltacontusao;  // injured until this date
  Date fimcontrato;    // contract end (loan end while emprestimo = 2)
  int32 energia;       // 0..100
  byte jogou;
  byte avenda;
  byte pad126[2];
  float evolucao;
  byte reserved132;
  byte recemchegado;
  byte emcampo;
  byte pad135;
  int32 reserved136;
  int32 amarelos[kCompetitionCodes];
  int32 suspensao[kCompetitionCodes];
  int32 moral;  // 1..3, 3 = content
  int32 semjogar;
  byte reclamou;
  byte pad237[3];
  int32 reserved240;
  byte reserved244;
  byte reserved245;
  byte pad246[2];
  int32 recuperamoral;
  int32 avisocontrato;
  int32 emprestimo;  // 0 none, 1 offered for loan, 2 on loan
  int32 gols;
  int32 cartoes;
  int32 jogos;
  byte transferido;
  byte pad273[3];
  int32 recemcomprado;
};

TORNELIO_RECORD_SIZE(Player, 280);
TORNELIO_OFFSET(Player, nome, 0);
TORNELIO_OFFSET(Player, estrela, 21);
TORNELIO_OFFSET(Player, idade, 24);
TORNELIO_OFFSET(Player, nacionalidade, 28);
TORNELIO_OFFSET(Player, clube, 32);
TORNELIO_OFFSET(Player, posicao, 36);
TORNELIO_OFFSET(Player, forca, 40);
TORNELIO_OFFSET(Player, lado, 44);
TORNELIO_OFFSET(Player, reserva48, 48);
TORNELIO_OFFSET(Player, salario, 56);
TORNELIO_OFFSET(Player, passe, 64);
TORNELIO_OFFSET(Player, preco, 72);
TORNELIO_OFFSET(Player, escalacao, 80);
TORNELIO_OFFSET(Player, numero, 84);
TORNELIO_OFFSET(Player, funcaojog, 88);
TORNELIO_OFFSET(Player, caracteristica1, 92);
TORNELIO_OFFSET(Player, caracteristica2, 96);
TORNELIO_OFFSET(Player, voltacontusao, 104);
TORNELIO_OFFSET(Player, fimcontrato, 112);
TORNELIO_OFFSET(Player, energia, 120);
TORNELIO_OFFSET(Player, jogou, 124);
TORNELIO_OFFSET(Player, avenda, 125);
TORNELIO_OFFSET(Player, evolucao, 128);
TORNELIO_OFFSET(Player, recemchegado, 133);
TORNELIO_OFFSET(Player, emcampo, 134);
TORNELIO_OFFSET(Player, reserved136, 136);
TORNELIO_OFFSET(Player, amarelos, 140);
TORNELIO_OFFSET(Player, suspensao, 184);
TORNELIO_OFFSET(Player, moral, 228);
TORNELIO_OFFSET(Player, semjogar, 232);
TORNELIO_OFFSET(Player, reclamou, 236);
TORNELIO_OFFSET(Player, reserved240, 240);
TORNELIO_OFFSET(Player, reserved244, 244);
TORNELIO_OFFSET(Player, reserved245, 245);
TORNELIO_OFFSET(Player, recuperamoral, 248);
TORNELIO_OFFSET(Player, avisocontrato, 252);
TORNELIO_OFFSET(Player, emprestimo, 256);
TORNELIO_OFFSET(Player, gols, 260);
TORNELIO_OFFSET(Player, cartoes, 264);
TORNELIO_OFFSET(Player, jogos, 268);
TORNELIO_OFFSET(Player, transferido, 272);
TORNELIO_OFFSET(Player, recemcomprado, 276);

}  // namespace tornelio
