// The texts of the penalty screens, as data. "{batedor}" and "{goleiro}"
// stand for the taker's and the goalkeeper's names. Texts are drawn by the
// core so that the screens only show them.

#include <array>
#include <string_view>

#include "engine/penalties.h"

namespace tornelio {

namespace {

// A human club takes the penalty.
constexpr std::array<std::string_view, 5> kTakerSetup = {
    "{batedor} coloca a bola na marca.", "{batedor} prepara para bater.",
    "{batedor} ajeita com carinho.", "{batedor} se concentra para chutar.",
    "{batedor} parece um pouco nervoso,<br> mas mesmo assim vai bater."};
constexpr std::array<std::string_view, 4> kTakerRunUp = {
    "Corre pra bola, bate o penalty e...", "Enfia um bicudo na bola e...", "Bate com força e...",
    "Manda uma bomba e..."};
constexpr std::array<std::string_view, 11> kTakerMissed = {
    "O goleiro defendeu!",
    "Explode no travessão!",
    "Pra fora, longe do gol!",
    "A bola bate na trave e sai!",
    "O goleiro fez grande defesa!",
    "Chuta a bola por cima!",
    "Isola a bola na arquibancada!",
    "Mas o que é isso? Escorregou e chutou fraquinho nas mãos do goleiro!",
    "Perde bisonhamente o penalti, chutando na arquibancada!",
    "Com paradinha! O goleiro defende!!!",
    "Fraquinho, fraquinho. O goleiro até riu do batedor!"};
constexpr std::array<std::string_view, 11> kTakerScored = {
    "Golaço! O goleiro nem saiu na foto!",
    "Com paradinha! Gol!!!",
    "A torcida vibra, é gol!!!",
    "Bola no fundo das redes! Gol!!!",
    "O goleiro nem viu a bola! É gol!!!",
    "Cobrança perfeita de {batedor}! Gol!!!",
    "{batedor} não titubeou <br> e mandou a bola no fundo das redes!!!",
    "Bola pra um lado goleiro pro outro, gol!!!",
    "Cobrança magnífica! Gol!!!",
    "Vibração no estádio! Gol!!!",
    "Quase perdeu! Mas é gol!!!"};

// A human club's goalkeeper faces the penalty.
constexpr std::array<std::string_view, 5> kFacingSetup = {
    "{batedor} coloca a bola na marca.", "{batedor} prepara para bater.",
    "{batedor} ajeita com carinho.", "{batedor} caminha em direção a marca.",
    "{batedor} parece confiante pra bater."};
constexpr std::array<std::string_view, 4> kFacingRunUp = {
    "Chuta forte e...", "Enfia um bicudo na bola e...", "Bate com força e...",
    "Manda uma bomba e..."};
constexpr std::array<std::string_view, 6> kFacingMissed = {
    "Grande defesa de {goleiro}!",
    "Explode na trave!!!",
    "Pra fora, longe do gol!",
    "{goleiro} faz uma brilhante defesa!",
    "Será que o batedor não sabe chutar? A bola foi parar na arquibancada!",
    "{batedor} escorregou na hora de chutar e o goleiro fez uma fácil defesa!"};
constexpr std::array<std::string_view, 6> kFacingScored = {
    "Gol!!!!",
    "Um chute forte e a bola estufa as redes! Gol!!!",
    "Goleiro de um lado e bola do outro! Gol!!!",
    "A torcida vibra, é gol!!!",
    "{batedor} executa uma cobrança perfeita! É gol!!!",
    "{batedor} bate bem no canto, sem chances para o goleiro! É gol!!!"};

// The search resumes after the inserted text, so a replacement that itself contains `from` is not
// rescanned and the loop always ends.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

struct Names {
  std::string taker;
  std::string keeper;
};

template <std::size_t N>
std::string Pick(Rng& rng, const std::array<std::string_view, N>& texts, const Names& names) {
  // Each Pick makes exactly one rng draw. NarratePenalty draws setup, run-up and outcome in that
  // order, so the same rng state always yields the same three texts.
  std::string text(texts[rng.Random(static_cast<int>(N))]);
  // Texts without a placeholder pass through unchanged; the taker's name is filled in before the
  // keeper's.
  ReplaceAll(text, "{batedor}", names.taker);
  ReplaceAll(text, "{goleiro}", names.keeper);
  return text;
}

// A player index of 0 or below means no player, so that placeholder is replaced by an empty
// string.
std::string NameOf(const World& world, int player) {
  return player > 0 ? world.players[player].nome.utf8() : std::string();
}

}  // namespace

PenaltyNarration NarratePenalty(Rng& rng, const World& world, const PenaltyKick& kick) {
  // Both names are looked up once per kick and shared by all three picks.
  const Names names{NameOf(world, kick.taker), NameOf(world, kick.keeper)};
  PenaltyNarration n;
  if (kick.humanTakes) {
    n.setup = Pick(rng, kTakerSetup, names);
    n.runUp = Pick(rng, kTakerRunUp, names);
    // Scored and missed outcomes come from separate lists. The kick's result is already settled,
    // so only the wording is random.
    n.outcome = kick.scored ? Pick(rng, kTakerScored, names) : Pick(rng, kTakerMissed, names);
    // Only the branch for a human taker sets a sound: "gol" on a goal, "goladv" on a miss. When
    // the human club is facing the kick, `sound` keeps its default.
    n.sound = kick.scored ? "gol" : "goladv";
  } else {
    n.setup = Pick(rng, kFacingSetup, names);
    n.runUp = Pick(rng, kFacingRunUp, names);
    // The facing lists speak from the goalkeeper's side, which is why only these texts use
    // "{goleiro}".
    n.outcome = kick.scored ? Pick(rng, kFacingScored, names) : Pick(rng, kFacingMissed, names);
  }
  return n;
}

// The text is inserted unescaped inside centred bold white markup, so the "<br>" in some texts
// reaches the screen as markup.
std::string PenaltyScreenHtml(std::string_view text) {
  return "<SHAD><B><FONT color=\"#FFFFFF\"><P align=\"center\">" + std::string(text) +
         "</P></FONT></B></SHAD>";
}

}  // namespace tornelio
