#include "screens/club_history/club_history_model.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "career/history_queries.h"
#include "world/event_codes.h"

namespace tornelio::screens {
namespace {

constexpr const char* kChampion = "Campeão";
constexpr const char* kRunnerUp = "Vice-Campeão";

// The placings of the knockout competitions and the small tournaments:
// the round a club went out in, or its final place. The national cup
// records its first round as 0 and its winner as round 6; the continental
// cups record the group stage as 0, the knockout rounds as 4..7 and the
// winner as 8; the club world championship's first-stage losers are 10.
struct Placing {
  int code;
  int placing;
  const char* text;
};
constexpr std::array<Placing, 26> kPlacings = {{
    {kEvCup, 0, "Elim. 1ª fase"},
    {kEvCup, 1, "Elim. 1ª fase"},
    {kEvCup, 2, "Elim. na Oitavas"},
    {kEvCup, 3, "Elim. na Quartas"},
    {kEvCup, 4, "Elim. semi-final"},
    {kEvCup, 5, kRunnerUp},
    {kEvCup, 6, kChampion},
    {kEvCont1, 0, "Elim. 1ª fase"},
    {kEvCont1, 4, "Elim. na Oitavas"},
    {kEvCont1, 5, "Elim. na Quartas"},
    {kEvCont1, 6, "Elim. semi-final"},
    {kEvCont1, 7, kRunnerUp},
    {kEvCont1, 8, kChampion},
    {kEvCont2, 0, "Elim. 1ª fase"},
    {kEvCont2, 4, "Elim. na Oitavas"},
    {kEvCont2, 5, "Elim. na Quartas"},
    {kEvCont2, 6, "Elim. semi-final"},
    {kEvCont2, 7, kRunnerUp},
    {kEvCont2, 8, kChampion},
    {kEvClubWorld, 1, kChampion},
    {kEvClubWorld, 2, kRunnerUp},
    {kEvClubWorld, 3, "3º lugar"},
    {kEvClubWorld, 4, "4º lugar"},
    {kEvClubWorld, 10, "Elim. 1ª fase"},
    {kEvSuperCup, 1, kChampion},
    {kEvSuperCup, 2, kRunnerUp},
}};

// League and state tables record the final position.
bool IsTablePlacing(int code) {
  return code == kEvLeague || code == kEvState;
}

std::string TablePlacingText(int position) {
  if (position == 1) return kChampion;
  if (position == 2) return kRunnerUp;
  return position > 0 ? std::to_string(position) + "º lugar" : std::string{};
}

// "Campeonato Brasileiro", "Camp. São Paulo - 2ª divisão".
std::string CompetitionOf(const World& w, int club, int code, int level) {
  std::string name = CompetitionName(w, code, club);
  if (IsTablePlacing(code) && level > 1) name += " - " + std::to_string(level) + "ª divisão";
  return name;
}

// The rounds a club still plays: the national cup's 1..5 and the
// continental cups' knockout rounds 4..7 (their rounds 1..3 are the group
// stage).
constexpr std::array<const char*, 5> kCupRounds = {"1ª fase", "Oitavas", "Quartas", "Semi-final",
                                                   "Final"};
constexpr int kFirstContinentalKnockoutRound = 4;

std::string KnockoutStage(int round, bool continental) {
  if (continental && round < kFirstContinentalKnockoutRound) return "Joga 1ª Fase";
  const int index = continental ? round - kFirstContinentalKnockoutRound + 1 : round - 1;
  if (index < 0 || index >= static_cast<int>(kCupRounds.size())) return {};
  return std::string("Joga ") + kCupRounds[index];
}

// Where the club stands in a competition of the current season it has not
// finished yet; "" when it does not play it.
std::string StageOf(const World& w, int club, int code) {
  const Club& c = w.clubs[club];
  switch (code) {
    case kEvLeague:
      return c.divisao > 0 ? "Na " + std::to_string(c.divisao) + "ª divisão" : std::string{};
    case kEvCup:
      return c.inCup ? KnockoutStage(w.gs.cupRound, false) : std::string{};
    case kEvCont1:
      return c.inCont1 ? KnockoutStage(w.gs.cont1Round, true) : std::string{};
    case kEvCont2:
      return c.inCont2 ? KnockoutStage(w.gs.cont2Round, true) : std::string{};
    case kEvState: {
      if (!c.inStateChamp || c.estado < 0 || c.estado >= kStateCount) return {};
      const State& s = w.states[c.estado];
      return club == s.finalist1 || club == s.finalist2 ? "Joga Final" : "Joga 1ª Fase";
    }
    default:
      return {};
  }
}

bool Finished(const World& w, int club, int season, int code) {
  return std::any_of(w.clubHistory.begin(), w.clubHistory.end(), [&](const ClubPlacing& p) {
    return p.clube == club && p.temporada == season && p.codigo == code;
  });
}

}  // namespace

std::string PlacingText(int code, int placing) {
  if (IsTablePlacing(code)) return TablePlacingText(placing);
  for (const Placing& p : kPlacings)
    if (p.code == code && p.placing == placing) return p.text;
  return {};
}

bool IsTitle(int code, int placing) {
  return PlacingText(code, placing) == kChampion;
}

ClubHistoryModel::ClubHistoryModel(const World& w, int club) : w_(w), club_(club) {
  AddCurrentSeason();
  std::vector<RecordRow> rows = ClubRecord(w, club);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RecordRow& a, const RecordRow& b) { return a.year > b.year; });
  // Keyed by code, then division or state level, so the shelves keep the
  // competitions' order.
  std::map<std::pair<int, int>, std::vector<int>> titles;
  for (const RecordRow& r : rows) {
    const std::string competition = CompetitionOf(w, club, r.code, r.level);
    record_.push_back({std::to_string(r.year),
                       competition,
                       PlacingText(r.code, r.placing),
                       {r.played, r.won, r.lost, r.drawn, r.goalsFor, r.goalsAgainst},
                       r.coaches});
    if (IsTitle(r.code, r.placing))
      titles[{r.code, IsTablePlacing(r.code) ? r.level : 0}].push_back(r.year);
  }
  for (auto& [key, years] : titles) {
    std::sort(years.begin(), years.end());
    std::string text;
    for (int year : years)
      text += (text.empty() ? "" : ", ") + std::to_string(year);
    trophies_.push_back(
        {CompetitionOf(w, club, key.first, key.second), static_cast<int>(years.size()), text});
  }
}

void ClubHistoryModel::AddCurrentSeason() {
  const int season = w_.gs.temporada;
  const Club& c = w_.clubs[club_];
  for (int code : {kEvLeague, kEvCup, kEvState, kEvCont1, kEvCont2}) {
    const std::string stage = StageOf(w_, club_, code);
    if (stage.empty() || Finished(w_, club_, season, code)) continue;
    const HeadToHeadSummary s = SeasonResults(w_, club_, season, code);
    const int level = code == kEvLeague ? c.divisao : code == kEvState ? c.divisaoestadual : -1;
    record_.push_back(
        {std::to_string(kFirstYear + season),
         CompetitionOf(w_, club_, code, level),
         stage,
         {s.played, s.won, s.lost, s.played - s.won - s.lost, s.goalsFor, s.goalsAgainst},
         SeasonCoaches(w_, club_, season)});
  }
}

std::string ClubHistoryModel::ClubName() const {
  return w_.clubs[club_].nome.utf8();
}

const std::vector<std::string>& ClubHistoryModel::RecordHeaders() {
  static const std::vector<std::string> headers{"Ano", "Campeonato", "Colocação", "J",  "V",
                                                "D",   "E",          "GP",        "GC", "Técnicos"};
  return headers;
}

std::vector<std::string> ClubHistoryModel::TitleLines() const {
  std::vector<std::string> lines;
  for (const TrophyShelf& t : trophies_)
    lines.push_back(t.competition + ": " + std::to_string(t.count));
  return lines;
}

}  // namespace tornelio::screens
