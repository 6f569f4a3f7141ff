#include "club/team_morale.h"

#include <algorithm>
#include <array>

#include "chronicle/news.h"

namespace tornelio {
namespace {

// The competition code 0 keeps no statistics; its goals-for cell holds the
// pending heavy-defeat severity.
int32& SeverityCell(Club& c) {
  return c.desempenho[0][1];
}

// More unhappy players than this spoil an excellent morale.
constexpr int kMaxLowForExcellent = 4;
constexpr int kMaxMiddleForExcellent = 7;

// By severity 1..4: the shock happens when Random(100) exceeds the
// threshold, and sets the recovery countdown back by `recovery` turns.
struct Shock {
  int threshold;
  int recovery;
};
constexpr std::array<Shock, 4> kShocks = {{{50, 3}, {40, 3}, {20, 4}, {5, 5}}};

// Heavy-defeat margins: the smallest margin that counts and the highest
// severity, at home and away.
struct DefeatScale {
  int minMargin;
  int maxSeverity;
};
constexpr DefeatScale kHomeDefeat{4, 4};
constexpr DefeatScale kAwayDefeat{5, 3};

void ApplyShock(World& w, Club& c) {
  const int severity = SeverityCell(c);
  SeverityCell(c) = 0;
  if (severity < 1 || severity > static_cast<int>(kShocks.size())) return;
  const Shock& shock = kShocks[severity - 1];
  if (w.rng.Random(100) <= shock.threshold) return;
  --c.moraltime;
  c.recuperamoraltime += shock.recovery;
}

// The countdown reaches 1 and gives the point back on the same turn.
void Recover(Club& c) {
  if (c.recuperamoraltime > 1) --c.recuperamoraltime;
  if (c.recuperamoraltime == 1) {
    ++c.moraltime;
    c.recuperamoraltime = 0;
  }
}

// National teams coached by a human have no team morale of their own.
bool HumanClub(const World& w, int club) {
  return club >= 0 && club < static_cast<int>(w.clubs.size()) && IsLeagueOrExtraClub(w, club) &&
         w.clubs[club].humano;
}

void RecordSide(World& w, int club, bool atHome, int goalsFor, int goalsAgainst) {
  if (!HumanClub(w, club)) return;
  const int severity = HeavyDefeatSeverity(atHome, goalsFor, goalsAgainst);
  if (severity == 0) return;
  SeverityCell(w.clubs[club]) = severity;
  AddNews(w, club, kNewsHeavyDefeat, 0);
}

}  // namespace

int TeamMoraleFromCounts(const MoraleCounts& counts) {
  const int u = counts.low;
  const int n = counts.middle;
  const int c = counts.high;
  int morale = kMoraleGood;
  if (u + n < c)
    morale = kMoraleExcellent;
  else if (n > u + c)
    morale = kMoraleGood;
  else if (c < u)
    morale = kMoraleBad;
  if (morale == kMoraleExcellent && (u > kMaxLowForExcellent || n > kMaxMiddleForExcellent))
    morale = kMoraleGood;
  return morale;
}

void UpdateTeamMorale(World& w, int club, const MoraleCounts& counts) {
  Club& c = w.clubs[club];
  c.moraltime = TeamMoraleFromCounts(counts);
  ApplyShock(w, c);
  Recover(c);
  c.moraltime = std::clamp(c.moraltime, kMoraleBad, kMoraleExcellent);
}

int HeavyDefeatSeverity(bool atHome, int goalsFor, int goalsAgainst) {
  const DefeatScale& scale = atHome ? kHomeDefeat : kAwayDefeat;
  const int margin = goalsAgainst - goalsFor;
  if (margin < scale.minMargin) return 0;
  return std::min(margin - scale.minMargin + 1, scale.maxSeverity);
}

int PendingHeavyDefeat(const World& w, int club) {
  return w.clubs[club].desempenho[0][1];
}

void RecordHeavyDefeat(World& w, const Match& match) {
  RecordSide(w, match.mandante, true, match.gols[0], match.gols[1]);
  RecordSide(w, match.visitante, false, match.gols[1], match.gols[0]);
}

std::string TeamMoraleHint(int moraltime) {
  static constexpr std::array<const char*, 3> kNames = {"Ruim", "Boa", "Excelente"};
  const int index = std::clamp(moraltime, kMoraleBad, kMoraleExcellent) - kMoraleBad;
  return std::string("Moral do time: ") + kNames[index];
}

}  // namespace tornelio
