#pragma once
// The content of the end-of-season screen: the champions of a country's
// divisions and cup, and the international winners, with the fixed prize
// texts the screen shows.
#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio {

// One finisher: club name, coach text and prize text, ready to be shown.
struct SummaryPlace {
  int club = -1;         // -1 when the place was not recorded
  std::string clubName;  // UTF-8
  std::string coach;     // " - Téc.:" + name, "" without coach
  std::string prize;     // " ($7 milhões)"
};

// The season's top scorer of a competition.
struct SummaryScorer {
  int player = -1;  // -1 when nobody scored
  std::string name;
  int goals = 0;
  std::string text;  // name + " - $1.5 milhão" (divisions only), goals, " gols"
};

struct SummaryCompetition {
  std::string title;  // the division's, cup's or cup zone's name
  SummaryPlace champion;
  SummaryPlace runnerUp;
  SummaryScorer topScorer;
};

struct SeasonSummary {
  int finishedSeason = 0;
  int humanLeaguePosition = 0;                    // the human club's final league place, 0 = none
  int country = -1;                               // the country code shown
  std::vector<SummaryCompetition> national;       // divisions 1.., then the cup
  std::vector<SummaryCompetition> international;  // empty in the first season
};

// Money as the summary writes it: "7 milhões", "1.5 milhão", "500 mil".
std::string SummaryMoneyText(std::int64_t amount);

// " ($" + SummaryMoneyText + ")".
std::string SummaryPrizeText(std::int64_t amount);

// The country preselected in the summary's selector: the human club's
// country, else Brasil when played, else the first played country.
int SummaryDefaultCountry(const World& w);

// Whether the screen shows the country selector (more than one country).
bool SummaryShowsCountrySelector(const World& w);

// The finished season's champions of `country`, and the international list
// when `finishedSeason` > 1 and the first continental cup is played.
SeasonSummary BuildSeasonSummary(const World& w, int finishedSeason, int country);

}  // namespace tornelio
