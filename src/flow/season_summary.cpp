/*
 * Builds the end-of-season screen's content from the recorded champions and top scorers.
 * NationalLines walks a country's divisions in order and then its cup, and InternationalLines
 * walks a fixed table of international competitions. Both turn each competition they find into a
 * line through CompetitionLine, which looks up places 1 and 2 in w.champions and the season's
 * first usable scorer record. Prize amounts become text through SummaryMoneyText, which scales to
 * mil, milhão or milhões with at most one truncated decimal. SummaryDefaultCountry and
 * SummaryShowsCountrySelector decide the selector's starting country and whether it is shown at
 * all.
 */
#include "flow/season_summary.h"

#include <array>
#include <string_view>

#include "chronicle/history.h"
#include "competitions/continental.h"
#include "competitions/tables.h"
#include "setup/world_setup.h"
#include "world/countries.h"
#include "world/event_codes.h"
#include "world/money_format.h"

namespace tornelio {
namespace {

// Cup prizes are fixed, while a division's prizes come from LeagueChampionPrize and
// LeagueRunnerUpPrize by division and, for the champion, by format.
constexpr std::int64_t kCupChampionPrize = 4'000'000;
constexpr std::int64_t kCupRunnerUpPrize = 2'000'000;
// Appended after the scorer's name on division lines only; cup and international lines pass an
// empty text.
constexpr std::string_view kDivisionScorerPrize = " - $1.5 milhão";

// An international competition of the summary, with its fixed prize texts.
struct InternationalEntry {
  std::string_view title;
  int code;
  int zone;  // 0 for the club world championship
  std::int64_t champion;
  std::int64_t runnerUp;
};

// The order here is the order of the international lines on the screen; an entry whose competition
// is not found is left out.
constexpr std::array<InternationalEntry, 7> kInternational = {{
    {"Mundial Interclubes", kEvClubWorld, 0, 5'000'000, 3'000'000},
    {"Taça Libertadores", kEvCont1, competitions::kZoneSouthAmerica, 5'000'000, 3'000'000},
    {"Liga Campeões", kEvCont1, competitions::kZoneEurope, 5'000'000, 3'000'000},
    {"Copa Sul-Americana", kEvCont2, competitions::kZoneSouthAmerica, 3'000'000, 1'500'000},
    {"Liga Europa da UEFA", kEvCont2, competitions::kZoneEurope, 3'000'000, 1'500'000},
    {"Recopa Sul-Americana", kEvSuperCup, competitions::kZoneSouthAmerica, 1'000'000, 500'000},
    {"Recopa Europeia", kEvSuperCup, competitions::kZoneEurope, 1'000'000, 500'000},
}};

// A linear scan that returns the first row matching competition, season and place; nullptr when
// the place was never recorded.
const Champion* FindPlace(const World& w, int competition, int season, int place) {
  for (const Champion& c : w.champions)
    if (c.competicao == competition && c.temporada == season && c.colocacao == place) return &c;
  return nullptr;
}

SummaryPlace PlaceOf(const World& w, int competition, int season, int place, std::int64_t prize) {
  SummaryPlace out;
  // The prize text is filled even when no club is found, so an unrecorded place still shows its
  // prize with club -1 and an empty name.
  out.prize = SummaryPrizeText(prize);
  const Champion* row = FindPlace(w, competition, season, place);
  if (row == nullptr || row->clube < 0 || row->clube >= static_cast<int>(w.clubs.size()))
    return out;
  out.club = row->clube;
  out.clubName = w.clubs[row->clube].nome.utf8();
  // The coach text is added only for an in-range coach index; otherwise it stays empty.
  if (row->tecnico >= 0 && row->tecnico < static_cast<int>(w.coaches.size()))
    out.coach = " - Téc.:" + w.coaches[row->tecnico].nome.utf8();
  return out;
}

SummaryScorer ScorerOf(const World& w, int competition, int season, std::string_view prize) {
  SummaryScorer out;
  for (const TopScorerRecord& r : w.topScorerHistory) {
    if (r.competicao != competition || r.temporada != season) continue;
    // Player index 0 and out-of-range indexes are skipped, and the search moves on to the next
    // record of the same competition and season.
    if (r.jogador <= 0 || r.jogador >= static_cast<int>(w.players.size())) continue;
    // The first usable record wins; any later records for the same competition and season are
    // ignored.
    out.player = r.jogador;
    out.name = w.players[r.jogador].nome.utf8();
    out.goals = r.gols;
    out.text = out.name + std::string(prize) + " - " + std::to_string(r.gols) + " gols";
    return out;
  }
  return out;
}

SummaryCompetition CompetitionLine(const World& w, int competition, int season, std::string title,
                                   std::int64_t championPrize, std::int64_t runnerUpPrize,
                                   std::string_view scorerPrize) {
  return {std::move(title), PlaceOf(w, competition, season, 1, championPrize),
          PlaceOf(w, competition, season, 2, runnerUpPrize),
          ScorerOf(w, competition, season, scorerPrize)};
}

// A country of the zone, to find the zone's entry among the competitions.
int ZoneCountry(int zone) {
  // Every zone except Europe, including the club world championship's zone 0, is looked up through
  // Brasil.
  return zone == competitions::kZoneEurope ? competitions::EuropeanZone().front() : kBrasil;
}

std::vector<SummaryCompetition> NationalLines(const World& w, int season, int country) {
  std::vector<SummaryCompetition> lines;
  for (int d = 1; d <= kMaxDivisions; ++d) {
    const int comp = FindCompetition(w, kEvLeague, country, d, -1, -1);
    // A result of 0 or below counts as not found, so missing divisions are skipped without leaving
    // a gap.
    if (comp <= 0) continue;
    lines.push_back(CompetitionLine(w, comp, season, CompetitionDisplayName(w.competitions[comp]),
                                    competitions::LeagueChampionPrize(d, w.gs.formato),
                                    competitions::LeagueRunnerUpPrize(d), kDivisionScorerPrize));
  }
  // With the cup disabled the lookup is not made at all, and 0 then skips the cup line below.
  const int cup = w.gs.cupEnabled != 0 ? FindCompetition(w, kEvCup, country, -1, -1, -1) : 0;
  if (cup > 0)
    lines.push_back(CompetitionLine(w, cup, season, CompetitionDisplayName(w.competitions[cup]),
                                    kCupChampionPrize, kCupRunnerUpPrize, ""));
  return lines;
}

std::vector<SummaryCompetition> InternationalLines(const World& w, int season) {
  std::vector<SummaryCompetition> lines;
  for (const InternationalEntry& e : kInternational) {
    const int comp = FindCompetition(w, e.code, ZoneCountry(e.zone), -1, -1, -1);
    if (comp <= 0) continue;
    lines.push_back(
        CompetitionLine(w, comp, season, std::string(e.title), e.champion, e.runnerUp, ""));
  }
  return lines;
}

// "1.5" or "3": one decimal where the amount is not whole.
std::string Scaled(std::int64_t amount, std::int64_t unit) {
  // The division truncates, it does not round: with unit kMillion, 3/2 kMillion gives tenths 15
  // and the text "1.5", and exactly 3 kMillion gives 30 and the text "3".
  const std::int64_t tenths = amount * 10 / unit;
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  return text;
}

}  // namespace

std::string SummaryMoneyText(std::int64_t amount) {
  // Two million and above take the plural; from one up to just under two millions take the
  // singular, so 3/2 kMillion reads "1.5 milhão".
  if (amount >= 2 * kMillion) return Scaled(amount, kMillion) + " milhões";
  if (amount >= kMillion) return Scaled(amount, kMillion) + " milhão";
  if (amount >= kThousand) return Scaled(amount, kThousand) + " mil";
  // Amounts below kThousand, including zero and negative amounts, are written in full without a
  // unit.
  return std::to_string(amount);
}

std::string SummaryPrizeText(std::int64_t amount) {
  return " ($" + SummaryMoneyText(amount) + ")";
}

int SummaryDefaultCountry(const World& w) {
  // The human club's country is used only when that country has a league in the world; otherwise
  // the fallback is Brasil, then the first league, and -1 when no league exists.
  const int human = w.gs.humanClub;
  if (human >= 0 && human < static_cast<int>(w.clubs.size())) {
    const int country = w.clubs[human].pais;
    if (FindCountryLeague(w, country) >= 0) return country;
  }
  if (FindCountryLeague(w, kBrasil) >= 0) return kBrasil;
  return w.countryLeagues.empty() ? -1 : w.countryLeagues.front().countryCode;
}

bool SummaryShowsCountrySelector(const World& w) {
  return w.countryLeagues.size() > 1;
}

SeasonSummary BuildSeasonSummary(const World& w, int finishedSeason, int country) {
  SeasonSummary summary;
  summary.finishedSeason = finishedSeason;
  summary.country = country;
  summary.national = NationalLines(w, finishedSeason, country);
  // The international list stays empty after the first season, and also whenever the first
  // continental cup is disabled; humanLeaguePosition is not set here and stays 0.
  if (finishedSeason > 1 && w.gs.continental1Enabled != 0)
    summary.international = InternationalLines(w, finishedSeason);
  return summary;
}

}  // namespace tornelio
