// Serializers of the game state, the people and the clubs.

#include "cli/record_json_fields.h"

namespace tornelio::cli {

// The keys follow the order listed here. The cor member is split into five keys, cor0 to cor4,
// written straight from r.cor[0] to r.cor[4]. Only these five indices appear, and they are not a
// JSON array.
Json ToJson(const GameState& r) {
  return {
      FIELD(saveVersion),
      FIELD(humanClub),
      FIELD(currentCoachSlot),
      FIELD(humanCoachIds),
      FIELD(numclubesliga),
      FIELD(numclubesextra),
      FIELD(leagueRound),
      FIELD(leagueTurn),
      FIELD(phase),
      FIELD(saveName),
      FIELD(temporada),
      FIELD(countryCode),
      FIELD(opvelocidade),
      FIELD(opnhvelocidade),
      FIELD(opsalvar),
      FIELD(opvertrocatecnicos),
      FIELD(opintervalo),
      FIELD(op_verpenalty),
      FIELD(opcornalista),
      FIELD(opsom),
      FIELD(opnegrito),
      FIELD(opescalacao),
      FIELD(opemails),
      {"cor0", r.cor[0]},
      {"cor1", r.cor[1]},
      {"cor2", r.cor[2]},
      {"cor3", r.cor[3]},
      {"cor4", r.cor[4]},
      FIELD(opver41),
      FIELD(opver42),
      FIELD(opver61),
      FIELD(opver62),
      FIELD(opcontrato),
      FIELD(cupEnabled),
      FIELD(cupRound),
      FIELD(cupLeg),
      FIELD(cupName),
      FIELD(humanClubCount),
      FIELD(humanClubs),
      FIELD(formato),
      FIELD(currentDay),
      FIELD(stateChampsEnabled),
      FIELD(continental1Enabled),
      FIELD(continental2Enabled),
      FIELD(worldCupEnabled),
      FIELD(euroEnabled),
      FIELD(copaAmericaEnabled),
      FIELD(stateTurn),
      FIELD(stateRound),
      FIELD(cont1Turn),
      FIELD(cont1Round),
      FIELD(cont1Leg),
      FIELD(cont2Turn),
      FIELD(cont2Round),
      FIELD(cont2Leg),
      FIELD(clubWorldCupStage),
      FIELD(libertadoresGroups),
      FIELD(championsGroups),
      FIELD(sulAmericanaGroups),
      FIELD(europaGroups),
      FIELD(ntState),
      FIELD(ntCurrentHumanTeam),
      FIELD(ntState5020),
      FIELD(ntTables),
      FIELD(autoContinue),
      FIELD(saveCoachName),
      FIELD(saveClubText),
      FIELD(ntCallUpsDone),
      FIELD(playersRevalued),
      FIELD(ntFlag),
      FIELD(ntOnlyMode),
      FIELD(arbitrosNacionais),
      FIELD(arbitrosInternacionais),
      FIELD(regionalFourthLevel),
  };
}

// salario and passe, which the squad sheet turns into units with MoneyToUnits, go out here
// unconverted. fimcontrato likewise stays the stored day count that FormatDate formats there.
Json ToJson(const Player& r) {
  return {
      FIELD(nome),
      FIELD(estrela),
      FIELD(idade),
      FIELD(nacionalidade),
      FIELD(clube),
      FIELD(posicao),
      FIELD(forca),
      FIELD(lado),
      FIELD(reserva48),
      FIELD(salario),
      FIELD(passe),
      FIELD(preco),
      FIELD(escalacao),
      FIELD(numero),
      FIELD(funcaojog),
      FIELD(caracteristica1),
      FIELD(caracteristica2),
      FIELD(voltacontusao),
      FIELD(fimcontrato),
      FIELD(energia),
      FIELD(jogou),
      FIELD(avenda),
      FIELD(evolucao),
      FIELD(recemchegado),
      FIELD(emcampo),
      FIELD(amarelos),
      FIELD(suspensao),
      FIELD(moral),
      FIELD(semjogar),
      FIELD(reclamou),
      FIELD(recuperamoral),
      FIELD(avisocontrato),
      FIELD(emprestimo),
      FIELD(gols),
      FIELD(cartoes),
      FIELD(jogos),
      FIELD(transferido),
      FIELD(recemcomprado),
  };
}

// The comp* counters are arrays indexed by competition event code, as compPlayed[kEvLeague] in the
// league sheet shows. Each one therefore becomes a JSON array with one entry per code.
Json ToJson(const Club& r) {
  return {
      FIELD(nome),
      FIELD(escudo),
      FIELD(humano),
      FIELD(pais),
      FIELD(estado),
      FIELD(tecnico),
      FIELD(dinheiro),
      FIELD(confiancadiretoria),
      FIELD(confiancatorcida),
      FIELD(reputacao),
      FIELD(ntGroupSlot),
      FIELD(escalacao),
      FIELD(numjogadores),
      FIELD(porposicao),
      FIELD(divisao),
      FIELD(divisaoestadual),
      FIELD(cont1Group),
      FIELD(cont2Group),
      FIELD(ntGroupNumber),
      FIELD(nivel),
      FIELD(disponiveis),
      FIELD(capitao),
      FIELD(batedor),
      FIELD(corfundo),
      FIELD(cortexto),
      FIELD(compPoints),
      FIELD(compPlayed),
      FIELD(compWins),
      FIELD(compLosses),
      FIELD(compGoalsFor),
      FIELD(compGoalsAgainst),
      FIELD(compPosition),
      FIELD(lastResult),
      FIELD(estadio),
      FIELD(preco),
      FIELD(capacidade),
      FIELD(inCup),
      FIELD(inNtTournament),
      FIELD(inStateChamp),
      FIELD(inCont1),
      FIELD(inCont2),
      FIELD(inClubWorldCup),
      FIELD(estilo),
      FIELD(marcacao),
      FIELD(ataque),
      FIELD(moraltime),
      FIELD(recuperamoraltime),
      FIELD(desempenho),
      FIELD(compRankingPoints),
      FIELD(pontosreputacao),
  };
}

// clube is written as the stored value.
Json ToJson(const NationalTeam& r) {
  return {FIELD(pais), FIELD(continente), FIELD(tecnico), FIELD(nivel), FIELD(clube)};
}

// titulos goes through JsonValue like every other member, becoming a number or a JSON array
// depending on its type.
Json ToJson(const Coach& r) {
  return {
      FIELD(nome),       FIELD(clube),         FIELD(clubeanterior), FIELD(divisao),
      FIELD(pontos),     FIELD(pontosmundial), FIELD(convidavel),    FIELD(humano),
      FIELD(contratado), FIELD(pais),          FIELD(empregado),     FIELD(titulos),
  };
}

// Only setor is written for a ticket price row.
Json ToJson(const TicketPriceRow& r) {
  return {FIELD(setor)};
}

// The final-leg winners and runners and the two finalists are written as the stored numbers.
Json ToJson(const State& r) {
  return {
      FIELD(grupos),          FIELD(numgrupos),       FIELD(finalLeg1Winner),
      FIELD(finalLeg1Runner), FIELD(finalLeg2Winner), FIELD(finalLeg2Runner),
      FIELD(finalist1),       FIELD(finalist2),       FIELD(temhumano),
      FIELD(disputado),       FIELD(playedToday),
  };
}

// Each of the twelve account columns is written as its stored value, so money columns stay raw
// integers.
Json ToJson(const ClubAccount& r) {
  return {
      FIELD(wagebill),    FIELD(salaries),    FIELD(tickets),  FIELD(stadium),
      FIELD(playersales), FIELD(playerbuys),  FIELD(bankloan), FIELD(prizes),
      FIELD(interest),    FIELD(sponsorship), FIELD(misc),     FIELD(fines),
  };
}

Json ToJson(const StadiumWork& r) {
  return {FIELD(clube), FIELD(fim), FIELD(lugares), FIELD(emobras)};
}

// date is the stored day count, and eventCode is the stored number, not a name.
Json ToJson(const CalendarDay& r) {
  return {FIELD(dayNumber), FIELD(date), FIELD(eventCode)};
}

}  // namespace tornelio::cli
