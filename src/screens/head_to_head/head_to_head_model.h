#pragma once
// The full head-to-head list ("Histórico completo de confrontos") without
// its widgets: two club lists, "Mostrar confrontos", every recorded match
// between the two clubs and a summary line per club.
#include <string>
#include <vector>

#include "career/history_queries.h"
#include "world/world.h"

namespace tornelio::screens {

struct ClubItem {
  int club = -1;
  std::string name;
};

class HeadToHeadModel {
 public:
  // The lists hold every league and extra club by name; `first` and
  // `second` are chosen in them and their matches shown at once. A club
  // outside the lists leaves the first one chosen.
  HeadToHeadModel(const World& w, int first, int second);

  const std::vector<ClubItem>& Clubs() const { return clubs_; }
  int SelectedFirst() const { return first_; }
  int SelectedSecond() const { return second_; }
  void SelectFirst(int item);
  void SelectSecond(int item);
  // "Mostrar confrontos": lists the matches of the two chosen clubs.
  void ShowMatches();

  // "Ano", "Local", the home club, the score, the away club, "Competição".
  static const std::vector<std::string>& Headers();
  const std::vector<HeadToHeadRow>& Rows() const { return list_.rows; }
  // "Grêmio: 3 jogos v 1 d 2 gp 4 gc 6", one per club of the list shown.
  std::vector<std::string> Summaries() const;

  inline static constexpr const char* kTitle = "Histórico completo de confrontos";
  inline static constexpr const char* kShow = "Mostrar confrontos";

 private:
  int ItemOf(int club) const;

  const World& w_;
  std::vector<ClubItem> clubs_;
  int first_ = 0;
  int second_ = 0;
  HeadToHeadList list_;
};

}  // namespace tornelio::screens
