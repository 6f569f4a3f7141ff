#pragma once
// The news e-mails of the human clubs: the texts, AddNews, which writes a
// row of Emails for a kind of news, and the rows the e-mail box shows.

#include <string>
#include <string_view>
#include <vector>

#include "world/world.h"

namespace tornelio {

// Kinds of news; the sub picks the variant within a kind.
inline constexpr int kNewsWelcome = 0;         // sub 0 new game, sub 1 a new club
inline constexpr int kNewsSuspension = 1;      // sub: games suspended
inline constexpr int kNewsPlayer = 2;          // subs below: a player writes
inline constexpr int kNewsInjury = 3;          // sub: weeks out
inline constexpr int kNewsHeavyDefeat = 4;     // the fans after a heavy defeat
inline constexpr int kNewsPress = 9;           // sub 0 a star moves, sub 1 the World Cup rumour
inline constexpr int kNewsTooManyStars = 11;   // a star splits the squad
inline constexpr int kNewsListedSold = 12;     // a listed player was sold
inline constexpr int kNewsContract = 13;       // sub 0 ending soon, sub 1 ended
inline constexpr int kNewsLoanCannotEnd = 14;  // the owner's squad is full

inline constexpr int kPlayerThanks = 1;
inline constexpr int kPlayerBenchComplaint = 2;
inline constexpr int kPlayerQuarrel = 4;
inline constexpr int kPlayerFansAttack = 5;
inline constexpr int kPlayerExhausted = 6;

inline constexpr int kPressStarMove = 0;
inline constexpr int kPressWorldCupRumour = 1;

// Unread rows older than this many days count as read.
inline constexpr int kNewsReadAfterDays = 14;

// UTF-8 texts, numbered as Emails stores them; an unknown number gives "".
std::string_view SenderName(int sender);  // 1..5
std::string_view NewsTitle(int subject);  // 1..19
std::string_view NewsText(int text);      // 1..74

// Appends a row for `club` dated today and filled by the kind's entry. A
// kind or sub without an entry gives a row with only club and date; a sale
// (kind 12) of no player appends nothing.
void AddNews(World& w, int club, int kind, int sub, int amount = 0, int other = 0, int player = 0);

// Detaches every row of the club (its coach left it).
void DeleteClubNews(World& w, int club);

// The e-mail subject, sender and body as the box shows them.
std::string NewsSubject(const World& w, const Email& email);
std::string NewsSender(const World& w, const Email& email);
std::string NewsBody(const Email& email);

// One line of the e-mail box.
struct MailRow {
  int email;  // Emails index
  bool read;
  bool fineQuestion;  // "Deseja multar o jogador em 30% do salário?" is open
  std::string subject;
  std::string sender;
  Date date;
};

// The club's rows, newest first.
std::vector<MailRow> MailboxRows(const World& w, int club);

// Selecting a row marks it read.
void OpenEmail(World& w, int email);

// "Sim" or "Não" on the fine question closes it. No step of the game
// applies a fine, so the answer itself changes nothing else.
void AnswerFineQuestion(World& w, int email);

int UnreadNewsCount(const World& w, int club);

// "1 notícia não lida", "n notícias não lidas" or "Sem novas notícias".
std::string UnreadNewsLabel(int unread);

// Marks the club's unread rows older than 14 days as read.
void MarkOldNewsRead(World& w, int club);

}  // namespace tornelio
