/*
 * Copies the coach's name and turns each gallery group into a section headed by the competition's
 * entry name, with one line per title giving year, club, club name and the club's country. An
 * invalid coach index leaves both name and sections empty.
 */
#include "screens/trophy_gallery/trophy_gallery_model.h"

#include "career/history_queries.h"
#include "competitions/competition_entry_name.h"

namespace tornelio::screens {

TrophyGalleryModel::TrophyGalleryModel(const World& w, int coach) {
  if (coach < 0 || coach >= static_cast<int>(w.coaches.size())) return;
  name_ = w.coaches[coach].nome.utf8();
  for (const GalleryGroup& group : CoachTrophyGallery(w, coach)) {
    GallerySection section{CompetitionEntryName(w, group.competition), {}};
    for (const GalleryTitle& t : group.titles) {
      // A title without a club gets country -1, so no flag is shown.
      const int country = t.club >= 0 ? w.clubs[t.club].pais : -1;
      section.lines.push_back({std::to_string(t.year), t.club, t.clubName, country});
    }
    sections_.push_back(std::move(section));
  }
}

std::string TrophyGalleryModel::EmptyText() {
  return std::string(kEmptyTrophyCabinet);
}

const std::vector<std::string>& TrophyGalleryModel::Headers() {
  // The two empty headers sit over the crest and flag columns.
  static const std::vector<std::string> headers{"Ano", "", "Clube", ""};
  return headers;
}

}  // namespace tornelio::screens
