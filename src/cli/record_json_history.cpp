// Serializers of the game's memory: champions, titles, placings, careers,
// transfers, loans, hirings, job offers and e-mails.

#include "cli/record_json_fields.h"

namespace tornelio::cli {

// Every key is the member's own name, so anything that reads this JSON must use these Portuguese
// keys.
Json ToJson(const Champion& r) {
  return {FIELD(temporada), FIELD(competicao), FIELD(clube), FIELD(colocacao), FIELD(tecnico)};
}

// The members go into the object in this listed order, which ordered_json keeps.
Json ToJson(const TitleRecord& r) {
  return {FIELD(temporada), FIELD(codigo),    FIELD(clube), FIELD(tecnico),
          FIELD(nivel),     FIELD(colocacao), FIELD(regiao)};
}

Json ToJson(const TopScorerRecord& r) {
  return {FIELD(temporada), FIELD(competicao), FIELD(clube), FIELD(jogador), FIELD(gols)};
}

Json ToJson(const ClubPlacing& r) {
  return {FIELD(clube), FIELD(temporada), FIELD(codigo), FIELD(colocacao), FIELD(nivel)};
}

Json ToJson(const PlayerCareerRow& r) {
  return {FIELD(jogador), FIELD(gols),      FIELD(amarelos),  FIELD(vermelhos),
          FIELD(jogos),   FIELD(contusoes), FIELD(temporada), FIELD(clube)};
}

Json ToJson(const SeasonCount& r) {
  return {FIELD(jogador), FIELD(count), FIELD(competicao), FIELD(clube)};
}

// The short member names j, v, d, pr and tit become the JSON keys unchanged.
Json ToJson(const CoachCareerRow& r) {
  return {FIELD(tecnico), FIELD(j),   FIELD(v),     FIELD(d),
          FIELD(pr),      FIELD(tit), FIELD(clube), FIELD(temporada)};
}

// price goes through the arithmetic JsonValue overload, so it is written as the raw stored integer
// with no conversion to units.
Json ToJson(const Transfer& r) {
  return {FIELD(player), FIELD(date), FIELD(from), FIELD(to), FIELD(price)};
}

Json ToJson(const Loan& r) {
  // enddate is written as stored, with no formatting.
  return {FIELD(player), FIELD(enddate), FIELD(owner)};
}

Json ToJson(const CoachHire& r) {
  return {FIELD(coach), FIELD(season), FIELD(club)};
}

Json ToJson(const JobOffer& r) {
  return {FIELD(coach), FIELD(club)};
}

// Every member goes through JsonValue. Fixed arrays therefore become JSON arrays, and FixedString
// members become UTF-8 strings.
Json ToJson(const Email& r) {
  return {FIELD(clube),   FIELD(data),  FIELD(texto), FIELD(remetente), FIELD(assunto),
          FIELD(jogador), FIELD(outro), FIELD(valor), FIELD(lido),      FIELD(perguntamulta)};
}

}  // namespace tornelio::cli
