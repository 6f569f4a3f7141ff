#pragma once
// A club's history without its widgets: its record season by season
// ("Retrospecto": the competitions of the current season it still plays
// with the stage it is in, then one line per competition it finished,
// newest season first, with its results and coaches, and the "Títulos:"
// lines) and its trophy cabinet (per competition the titles and their
// years).
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

// How far a club got, as the ClubHistory placing of the competition code
// reads: "Campeão", "Vice-Campeão", "3º lugar", "Elim. semi-final", "Elim.
// na Quartas", "Elim. 1ª fase", ...; "" for a value the code never records.
std::string PlacingText(int code, int placing);
// True for the placing of the winner of the competition code.
bool IsTitle(int code, int placing);

struct ClubRecordLine {
  std::string year;
  std::string competition;  // "Campeonato Brasileiro - 2ª divisão"
  std::string placing;
  std::vector<int> results;  // J, V, D, E, GP, GC
  std::string coaches;
};

struct TrophyShelf {
  std::string competition;
  int count = 0;
  std::string years;  // "2011, 2014"
};

class ClubHistoryModel {
 public:
  ClubHistoryModel(const World& w, int club);

  std::string ClubName() const;

  // "Ano", "Campeonato", "Colocação", "J", "V", "D", "E", "GP", "GC",
  // "Técnicos".
  static const std::vector<std::string>& RecordHeaders();
  const std::vector<ClubRecordLine>& Record() const { return record_; }
  // "Campeonato Brasileiro: 2", one per competition won.
  std::vector<std::string> TitleLines() const;

  // By competition code, then division or state level.
  const std::vector<TrophyShelf>& Trophies() const { return trophies_; }

  inline static constexpr const char* kRecordTab = "Retrospecto";
  inline static constexpr const char* kTrophiesTab = "Troféus";
  inline static constexpr const char* kTitlesLabel = "Títulos:";

 private:
  // The competitions of the current season the club still plays.
  void AddCurrentSeason();

  const World& w_;
  int club_;
  std::vector<ClubRecordLine> record_;
  std::vector<TrophyShelf> trophies_;
};

}  // namespace tornelio::screens
