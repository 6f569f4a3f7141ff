#pragma once
// The news e-mails of the human clubs: the texts and AddNews, which writes a
// row of Emails for a kind of news.

#include <string_view>

#include "world/world.h"

namespace tornelio {

inline constexpr int kNewsWelcome = 0;  // sub 0 new game, sub 1 a new club

// UTF-8 texts, numbered as Emails stores them; an unknown number gives "".
std::string_view SenderName(int sender);  // 1..5
std::string_view NewsTitle(int subject);  // 1..19
std::string_view NewsText(int text);      // 1..74

// Appends a row for `club` dated today and filled by the kind's entry. A
// kind or sub without an entry gives a row with only club and date.
void AddNews(World& w, int club, int kind, int sub, int amount = 0, int other = 0, int player = 0);

// The e-mail subject as the box shows it (the welcome names the club).
std::string NewsSubject(const World& w, const Email& email);

}  // namespace tornelio
