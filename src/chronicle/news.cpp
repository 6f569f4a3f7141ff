/*
 * Creates and displays a club's news messages, stored as Email rows in w.emails. AddNews looks up
 * the kind and sub in kNewsKinds, draws the subject and text numbers from w.rng, and stores only
 * those numbers with the player, other index and amount. The visible strings are built later, on
 * reading: NewsSubject, NewsSender and NewsBody join the numbered text tables with names looked up
 * by index. MailboxRows lists a club's rows newest first and hands out their positions in
 * w.emails. OpenEmail, AnswerFineQuestion, MarkOldNewsRead and DeleteClubNews change fields in
 * place. No function here removes an entry, so those positions stay valid.
 */
#include "chronicle/news.h"

#include <array>
#include <limits>

#include "world/money_format.h"

namespace tornelio {
namespace {

// Numbered from 1 through Numbered. "Jogador: " ends with a space because NewsSender appends the
// player's name.
constexpr std::array<std::string_view, 5> kSenderNames = {"Diretoria", "Torcida",
                                                          "Jogador: ", "Imprensa", "Dep. Médico"};

// Numbered from 1. Leading and trailing spaces join the title to the names that ShapeOf places
// around it, e.g. subject 8 gives "<player> vai para o <other club>".
constexpr std::array<std::string_view, 19> kNewsTitles = {
    "Bem vindo ao ",
    " expulso",
    ":que negócio é esse?",
    " contundido",
    "O bicho vai pegar!",
    "Não aceitamos goleadas!",
    "Desse jeito você vai cair",
    " vai para o ",
    "Racha no elenco causado por ",
    "Agradecimento",
    "Reclamação",
    "Estou sem contrato",
    "Briga entre ",
    "Torcida briga com ",
    " vendido ao ",
    "Convites para seleção",
    "Contrato se encerrando: ",
    "Contrato encerrado: ",
    " não pode voltar.",
};

// Numbers without a text (49, 50, 64 to 66) are empty.
constexpr std::array<std::string_view, 74> kNewsTexts = {
    "Seja bem vind@ ao nosso clube. Estamos em busca de uma grande campanha, não "
    "aceitaremos uma má gestão financeira. Boa sorte!",  // 1
    "O jogador simplesmente cuspiu na cara do árbitro. 10 jogos de suspensão até que "
    "foi uma pena leve.",  // 2
    "Ele foi punido com 10 jogos por ofensas morais ao árbitro. Essa pena foi bem "
    "pesada.",  // 3
    "O STJD puniu o jogador por um carrinho desleal por trás, 5 jogos foi uma pena "
    "dura demais.",  // 4
    "O jogador pegou uma suspensão de 5 jogos por ter agredido intencionalmente o "
    "adversário.",  // 5
    "O jogador deu uma cotovelada no adversário. Nós da diretoria achamos que 5 jogos "
    "foi uma pena execessiva.",  // 6
    "O jogador foi punido por ter dado um carrinho desleal por trás, pegou 3 jogos de "
    "suspensão.",  // 7
    "O jogador pegou uma suspensão de 3 jogos por ter dado uma cotovelada no "
    "adversário.",  // 8
    "O jogador parou violentamente uma jogada de gol do adversário, pegou 3 jogos de "
    "suspensão. Nós achamos que ele não merecia estes 3 jogos! Estão de marcação com "
    "nosso time.",  // 9
    "O jogador deu um soco na cara do zagueiro adversário, 3 jogos até que foi uma "
    "pena leve.",  // 10
    "Pegou 3 jogos ao dividir violentamente a bola com o goleiro, que quase quebra a "
    "perna.",  // 11
    "Fez uma falta desleal no adversário, o juiz deu uma exagerada na sumula, por isso "
    "deram 2 jogos de suspensão.",  // 12
    "O jogador deu uma tesoura no adversário, será que ele pensa que futebol é "
    "luta-livre?",  // 13
    "Depois de um bate boca com o árbitro foi expulso e o tribunal lhe deu 2 jogos de "
    "suspensão.",  // 14
    "O tribunal disse que o jogador é muito violento, deram-lhe 2 jogos de suspensão. "
    "Nós da diretoria estamos preocupados, talvez eles estejam querendo prejudicar "
    "nosso time.",  // 15
    "Um expulsão boba, era pra ser suspenso apenas 1 jogo, mas o jogador foi inventar "
    "de xingar a mãe do árbitro...",  // 16
    "O jogador deu uma cotovelada no goleiro numa disputa de bola, deu sorte que o "
    "tribunal só deu 2 jogos de suspensão.",  // 17
    "Você acha que é quem cara? Eu nem tive culpa e você vem multando do meu salário? "
    "Poxa assim fica complicado jogar neste time.",  // 18
    "Não gostei de você ter me multado. Se continuar assim o clima neste time vai "
    "ficar ruim.",  // 19
    "Não pode ficar me multando. Por acaso quando o time perde a diretoria te multa? "
    "Então, a culpa foi do tribunal por ter me dados vários jogos de suspensão.",  // 20
    "A culpa pela suspensão não foi minha. Não merecia esta multa. Vou aceitar só "
    "desta vez.",  // 21
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de "
    "ocorrer nesta semana.",  // 22
    "A imprensa acaba de divulgar mais esta sensacional contratação que acaba de "
    "ocorrer nesta semana.",  // 23
    "O jogador foi apresentado hoje ao novo clube, é mais um reforço importante para a "
    "disputa do campeonato.",  // 24
    "Foi apenas uma pancada, mas que deixou uma leve lesão na coxa. Cerca de 2 semanas "
    "fora.",                                                                   // 25
    "Uma leve torção no tornozelo, em 2 semanas o jogador já terá condição.",  // 26
    "Sofreu uma pequena lesão muscular, talvez o esforço sobre o jogador venha sendo "
    "excessivo. Em 2 semanas estará bem.",                                       // 27
    "Entorce no tornozelo. Cerca de 3 semanas fora.",                            // 28
    "Lesão muscular. Os jogadores estão sendo muito forçados. 3 semanas fora.",  // 29
    "Lesão muscular. Este jogador acabou forçando muito em uma jogada. Ficará 4 "
    "semanas de molho.",                                                            // 30
    "Problema no musculo adutor na coxa. 4 semanas de recuperação.",                // 31
    "O jogador sofreu uma distenção muscular. Ficará alguns dias de recuperação.",  // 32
    "Sofreu uma grave torção no tornozelo. O departamento médico cuidara dele por "
    "algumas semanas.",  // 33
    "Em uma dividida o jogador acabou fraturando um dedo do pé, em algumas semana "
    "estará recuperado para jogo.",  // 34
    "O jogador sofreu uma pequena entorce no joelho, mas por precaução ficará algumas "
    "semanas fora de jogo. ",  // 35
    "O jogador sofreu uma distenção muscular. Procure não sobrecarregar os jogadores, "
    "tente poupar os que estão com menos energia.",  // 36
    "Uma torção no joelho colocará este jogador de molho por um bom tempo. 7 semanas é "
    "a previsão de volta.",  // 37
    "Lesão muscular. Talvez já seja hora de aposentar este jogador, pois está se "
    "contundindo com mais facilidade e gravidade que os mais novos.",  // 38
    "Distenção muscular. Várias semanas fora.",                        // 39
    "Grave contusão no músculo da virilha. Este jogador está com muito desgaste "
    "muscular.",                                                                         // 40
    "Este jogador sofreu um ataque cardíaco. Cuidado talvez seja hora de aposenta-lo.",  // 41
    "O jogador sofreu uma fratura na perna. Ficará um bom tempo sem jogar.",             // 42
    "Grave lesão no joelho. O jogador ficará várias semanas parado.",                    // 43
    "Este jogador ficará várias semanas sem jogar pois fraturou o tornozelo esquerdo.",  // 44
    "Lesão no tendão do calcanhar. Previsão é de um longo tempo parado.",                // 45
    "Você está deixando humilharem nosso clube. Nós da torcida não aceitaremos mais "
    "goleadas como esta!",  // 46
    "Agora você deixa golearem nosso time assim? Se continuar vamos pressionar a "
    "diretoria pedindo sua demissão.",  // 47
    "Nosso time não pode levar goleadas assim. Se continuar vamos protestar e pedir "
    "sua saída do time.",  // 48
    "",                    // 49
    "",                    // 50
    "O jogador foi mal recebido por parte dos outros jogadores, parece que há um racha "
    "no elenco. Talvez o problema seja o excesso de estrelas no time.",  // 51
    "A recente contratação causou uma divisão no elenco. Era de se esperar que isso "
    "ocorre-se pelo grande número de estrelas juntos.",  // 52
    "Eu não venho jogando há muito tempo no time, isto está me deixando infeliz. "
    "Gostaria de ser negociado ou começar a participar dos jogos do time.",  // 53
    "Eu não venho sendo aproveitado no time, não quero continuar a esquentar o banco. "
    "Gostaria de ser escalado nas próximas partidas.",  // 54
    "Estou sem contrato há vários jogos, esta situação me deixa inseguro no clube. "
    "Gostaria que meu contrato fosse renovado como uma nova oferta salarial ou que eu "
    "fosse negociado.",  // 55
    "Gostaria que meu contrato fosse renovado com um novo salário, pois esta situação "
    "indefinida me deixa inseguro para continuar no clube. ",  // 56
    "Uma briga durante os treinamentos entre estes dois jogadores tulmutuou o elenco. "
    "Esperamos que daqui pra frente as coisas acalmem.",  // 57
    "Os dois jogadores partiram para a briga depois de uma dividida no treino. A "
    "diretoria exige que as coisas se acalmem no clube.",  // 58
    "A fase do time não anda nada bem, e os torcedores resolveram tumultuar o centro "
    "de treinamento do time, o resultado é que o jogador acabou brigando fisicamente "
    "com membros da torcida organizada.",  // 59
    "Na chega do time ao centro de treinamento o jogador foi hostilizado pela torcida "
    "e acabou sendo agredido.",                                                   // 60
    "Os torcedores receberam os jogadores com violência na entrada do CT hoje.",  // 61
    "Estou sendo submetido à um esforço excessivo. Esta situação está me deixando "
    "descontente com a sua comissão técnica. Gostaria de ser poupado por 1 ou mais "
    "jogos.",  // 62
    "Eu não sou burro de carga! Você está me escalando sem eu ter condições físicas "
    "ideais, este excesso de jogos está me deixando descontente. Gostaria de ser "
    "poupado por 1 ou mais jogos.",  // 63
    "",                              // 64
    "",                              // 65
    "",                              // 66
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. "
    "Mostrarei em campo toda minha gratidão!",  // 67
    "Fico muito contente com este bom aumento concedido por esta competente diretoria. "
    "Mostrarei em campo toda minha gratidão!",        // 68
    "O jogador que estava à venda foi vendido por ",  // 69
    "Há rumores que você será convidado para dirigir alguma seleção que disputará a "
    "copa em breve, nos da diretoria já estamos recebendo algumas informações. Em "
    "breve você deverá receber os convites.",                 // 70
    "O jogador termina seu contrato em menos de 3 semanas.",  // 71
    "O jogador teve seu contrato encerrado.",                 // 72
    "Bem vind@ ao nosso clube. Aqui você receberá informações sobre os seus jogadores, "
    "comunicados etc. Não deixe de ler o manual.doc, que está na pasta principal onde "
    "o jogo foi instalado. Nele você encontrará estratégias financeiras, táticas "
    "etc.Também não deixe de visitar o fórum oficial no site do jogo,onde você poderá "
    "trocar idéias com outros jogadores, saber as últimas novidades e muito mais!",  // 73
    "O jogador teve seu contrato de empréstimo encerrado. Mas como você tem o limite "
    "de 28 jogadores ele só poderá voltar quando tiver um lugar no elenco.",  // 74
};

// These values are the 1-based positions in kSenderNames.
constexpr int kSenderBoard = 1;
constexpr int kSenderFans = 2;
constexpr int kSenderPlayer = 3;
constexpr int kSenderPress = 4;
constexpr int kSenderMedical = 5;
// Together with kAnySubLast this spans every int, so such an entry catches any sub that earlier
// entries of its kind missed.
constexpr int kAnySubFirst = std::numeric_limits<int>::min();
constexpr int kAnySubLast = std::numeric_limits<int>::max();
// The only text that NewsBody extends, with the amount in words.
constexpr int kTextSale = 69;

// How a kind of news fills its row: the sender, the subject and the body,
// each drawn with equal chance from its first..last number (0 = none).
// Entries are searched in order, so a catch-all entry follows the specific
// ones.
struct NewsKindEntry {
  int kind;
  // Inclusive on both ends.
  int firstSub;  // the subs firstSub..lastSub share the entry
  int lastSub;
  int sender;
  int firstSubject;
  int lastSubject;
  // A range of 0..0 stores text 0, which NewsText turns into an empty body.
  int firstText;
  int lastText;
  // Copied into perguntamulta, which MailboxRows reports and AnswerFineQuestion clears.
  bool fineQuestion = false;
};

// Example: an injury with sub 6 hits the 5..6 entry and draws a text from 32 to 35, while sub 12
// has no entry of its own and falls to the catch-all (subject 4, no text). kNewsPlayer has no
// catch-all, so an unknown sub there gets no entry.
constexpr std::array<NewsKindEntry, 28> kNewsKinds = {{
    {kNewsWelcome, 0, 0, kSenderBoard, 1, 1, 73, 73},  // a new game
    {kNewsWelcome, 1, 1, kSenderBoard, 1, 1, 1, 1},    // a coach takes a new club
    {kNewsSuspension, 10, 10, kSenderBoard, 2, 2, 2, 2, true},
    {kNewsSuspension, 5, 5, kSenderBoard, 2, 2, 4, 5, true},
    {kNewsSuspension, 3, 3, kSenderBoard, 2, 2, 7, 11, true},
    {kNewsSuspension, 2, 2, kSenderBoard, 2, 2, 12, 17, true},
    {kNewsSuspension, kAnySubFirst, kAnySubLast, kSenderBoard, 2, 2, 0, 0, true},
    {kNewsPlayer, kPlayerThanks, kPlayerThanks, kSenderPlayer, 10, 10, 67, 67},
    {kNewsPlayer, kPlayerBenchComplaint, kPlayerBenchComplaint, kSenderPlayer, 11, 11, 53, 54},
    {kNewsPlayer, kPlayerQuarrel, kPlayerQuarrel, kSenderPlayer, 13, 13, 57, 58},
    {kNewsPlayer, kPlayerFansAttack, kPlayerFansAttack, kSenderPlayer, 14, 14, 59, 60},
    {kNewsPlayer, kPlayerExhausted, kPlayerExhausted, kSenderPlayer, 11, 11, 62, 63},
    {kNewsInjury, 2, 2, kSenderMedical, 4, 4, 25, 27},
    {kNewsInjury, 3, 3, kSenderMedical, 4, 4, 28, 29},
    {kNewsInjury, 4, 4, kSenderMedical, 4, 4, 30, 31},
    {kNewsInjury, 5, 6, kSenderMedical, 4, 4, 32, 35},
    {kNewsInjury, 7, 7, kSenderMedical, 4, 4, 36, 37},
    {kNewsInjury, 8, 10, kSenderMedical, 4, 4, 38, 41},
    {kNewsInjury, 15, 20, kSenderMedical, 4, 4, 42, 45},
    {kNewsInjury, kAnySubFirst, kAnySubLast, kSenderMedical, 4, 4, 0, 0},
    {kNewsHeavyDefeat, 0, 0, kSenderFans, 5, 7, 46, 48},
    {kNewsPress, kPressStarMove, kPressStarMove, kSenderPress, 8, 8, 22, 24},
    {kNewsPress, kPressWorldCupRumour, kPressWorldCupRumour, kSenderBoard, 16, 16, 70, 70},
    {kNewsTooManyStars, 0, 0, kSenderBoard, 9, 9, 51, 52},
    {kNewsListedSold, 0, 0, kSenderBoard, 15, 15, kTextSale, kTextSale},
    {kNewsContract, 0, 0, kSenderBoard, 17, 17, 71, 71},
    {kNewsContract, 1, 1, kSenderBoard, 18, 18, 72, 72},
    {kNewsLoanCannotEnd, 0, 0, kSenderBoard, 19, 19, 74, 74},
}};

// Returns the first match, which is why catch-alls sit after the specific entries.
const NewsKindEntry* FindKind(int kind, int sub) {
  for (const NewsKindEntry& entry : kNewsKinds)
    if (entry.kind == kind && sub >= entry.firstSub && sub <= entry.lastSub) return &entry;
  return nullptr;
}

// Maps a 1-based number to its entry. Zero, negative numbers and numbers beyond N give an empty
// view. The entries are string literals, so the returned views stay valid.
template <std::size_t N>
std::string_view Numbered(const std::array<std::string_view, N>& table, int number) {
  return number >= 1 && number <= static_cast<int>(N) ? table[number - 1] : std::string_view{};
}

// A fixed range (first >= last) returns first without calling the rng, so fixed entries do not
// advance the random sequence. For example, 25..27 gives 25 + Random(3).
int Draw(Rng& rng, int first, int last) {
  return first < last ? first + rng.Random(last - first + 1) : first;
}

// The names a subject is built with: the row's player, the receiving club,
// the other player or the other club.
enum class Name { kNone, kPlayer, kClub, kOtherClub, kPlayerAndOtherPlayer };

struct SubjectShape {
  int subject;
  Name before;  // written before the title text
  Name after;   // written after it
};

// Subjects not listed here display their title with no names.
constexpr std::array<SubjectShape, 10> kSubjectShapes = {{
    {1, Name::kNone, Name::kClub},
    {2, Name::kPlayer, Name::kNone},
    {4, Name::kPlayer, Name::kNone},
    {8, Name::kPlayer, Name::kOtherClub},
    {9, Name::kNone, Name::kPlayer},
    {13, Name::kNone, Name::kPlayerAndOtherPlayer},
    {14, Name::kNone, Name::kPlayer},
    {15, Name::kPlayer, Name::kOtherClub},
    {17, Name::kNone, Name::kPlayer},
    {18, Name::kNone, Name::kPlayer},
}};

constexpr SubjectShape kPlayerFirst = {19, Name::kPlayer, Name::kNone};

// kPlayerFirst is checked before the table, with the same result a table entry would give.
SubjectShape ShapeOf(int subject) {
  if (subject == kPlayerFirst.subject) return kPlayerFirst;
  for (const SubjectShape& shape : kSubjectShapes)
    if (shape.subject == subject) return shape;
  return {subject, Name::kNone, Name::kNone};
}

// Index 0 counts as "no player", like the player < 1 test in AddNews; a bad index gives an empty
// name instead of a read.
std::string PlayerName(const World& w, int player) {
  if (player < 1 || player >= static_cast<int>(w.players.size())) return {};
  return w.players[player].nome.utf8();
}

// A club of -1 (as left by DeleteClubNews) gives an empty name.
std::string ClubName(const World& w, int club) {
  if (club < 0 || club >= static_cast<int>(w.clubs.size())) return {};
  return w.clubs[club].nome.utf8();
}

// How email.outro is read depends on the shape: as a club for kOtherClub and as a player for
// kPlayerAndOtherPlayer, e.g. subject 13 gives "Briga entre <player> e <other player>".
std::string NameOf(const World& w, const Email& email, Name name) {
  switch (name) {
    case Name::kNone:
      return {};
    case Name::kPlayer:
      return PlayerName(w, email.jogador);
    case Name::kClub:
      return ClubName(w, email.clube);
    case Name::kOtherClub:
      return ClubName(w, email.outro);
    case Name::kPlayerAndOtherPlayer:
      return PlayerName(w, email.jogador) + " e " + PlayerName(w, email.outro);
  }
  // Reached only for a Name value outside the listed enumerators.
  return {};
}

}  // namespace

std::string_view SenderName(int sender) {
  return Numbered(kSenderNames, sender);
}
std::string_view NewsTitle(int subject) {
  return Numbered(kNewsTitles, subject);
}
std::string_view NewsText(int text) {
  return Numbered(kNewsTexts, text);
}

// A sale notice without a player is dropped entirely. An unknown kind or sub still appends a row,
// but with sender, subject and text 0, which all display as empty.
void AddNews(World& w, int club, int kind, int sub, int amount, int other, int player) {
  if (kind == kNewsListedSold && player < 1) return;
  Email email{};
  email.clube = club;
  // This date is what MarkOldNewsRead measures against.
  email.data = Today(w);
  if (const NewsKindEntry* entry = FindKind(kind, sub)) {
    email.remetente = entry->sender;
    // The subject is drawn before the text; swapping the two draws changes which numbers a given
    // rng state produces.
    email.assunto = Draw(w.rng, entry->firstSubject, entry->lastSubject);
    email.texto = Draw(w.rng, entry->firstText, entry->lastText);
    email.jogador = player;
    email.outro = other;
    email.valor = amount;
    email.perguntamulta = entry->fineQuestion ? 1 : 0;
  }
  w.emails.push_back(email);
}

// Detaches instead of erasing, keeping every other row at its position so the indices held in
// MailRow stay valid. A detached row no longer matches any club index of 0 or more.
void DeleteClubNews(World& w, int club) {
  for (Email& email : w.emails)
    if (email.clube == club) email.clube = -1;
}

// Example: subject 15 with a player before and the other club after gives "<player> vendido ao
// <club>".
std::string NewsSubject(const World& w, const Email& email) {
  const SubjectShape shape = ShapeOf(email.assunto);
  return NameOf(w, email, shape.before) + std::string(NewsTitle(email.assunto)) +
         NameOf(w, email, shape.after);
}

std::string NewsSender(const World& w, const Email& email) {
  std::string sender(SenderName(email.remetente));
  if (email.remetente == kSenderPlayer) sender += PlayerName(w, email.jogador);
  return sender;
}

// Text 69 ends with "por ", so the amount in words completes the sentence.
std::string NewsBody(const Email& email) {
  std::string body(NewsText(email.texto));
  if (email.texto == kTextSale) body += FormatMoneyWords(email.valor);
  return body;
}

std::vector<MailRow> MailboxRows(const World& w, int club) {
  std::vector<MailRow> rows;
  // Walks backwards, so the rows appended last by AddNews come first. Each row keeps i, the
  // position that OpenEmail and AnswerFineQuestion take.
  for (int i = static_cast<int>(w.emails.size()) - 1; i >= 0; --i) {
    const Email& email = w.emails[i];
    if (email.clube != club) continue;
    rows.push_back({i, email.lido != 0, email.perguntamulta != 0, NewsSubject(w, email),
                    NewsSender(w, email), email.data});
  }
  return rows;
}

// The .at call throws std::out_of_range on an invalid position instead of writing past the end.
void OpenEmail(World& w, int email) {
  w.emails.at(email).lido = 1;
}

void AnswerFineQuestion(World& w, int email) {
  w.emails.at(email).perguntamulta = 0;
}

// Counts the same rows MailboxRows would list with lido still 0.
int UnreadNewsCount(const World& w, int club) {
  int unread = 0;
  for (const Email& email : w.emails)
    if (email.clube == club && !email.lido) ++unread;
  return unread;
}

// Zero and negative counts share the "no news" label, and 1 is singular. For example, 3 gives "3
// notícias não lidas".
std::string UnreadNewsLabel(int unread) {
  if (unread <= 0) return "Sem novas notícias";
  if (unread == 1) return "1 notícia não lida";
  return std::to_string(unread) + " notícias não lidas";
}

// The test is strict, so a message exactly kNewsReadAfterDays old stays unread until the next call
// after that.
void MarkOldNewsRead(World& w, int club) {
  const Date today = Today(w);
  for (Email& email : w.emails)
    if (email.clube == club && today - email.data > kNewsReadAfterDays) email.lido = 1;
}

}  // namespace tornelio
