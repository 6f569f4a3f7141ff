#pragma once
// The lines of the end-of-season screen: per competition its title, then
// champion, runner-up and top scorer.
#include <string>
#include <vector>

#include "flow/season_summary.h"

namespace tornelio::screens {

struct SummaryLine {
  bool title = false;  // a competition's name
  std::string text;
};

inline constexpr const char* kSummaryTitle = "Fim da temporada";

// The national list, then the international one.
std::vector<SummaryLine> NationalLines(const SeasonSummary& summary);
std::vector<SummaryLine> InternationalLines(const SeasonSummary& summary);

// The countries of the selector: every played country.
struct SummaryCountry {
  int code;
  std::string name;
};
std::vector<SummaryCountry> SummaryCountries(const World& w);

}  // namespace tornelio::screens
