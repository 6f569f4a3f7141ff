#pragma once
// A coach's trophy gallery ("Galeria de Troféus") without its widgets: his
// name, then per competition he won a heading and one line per title.
#include <string>
#include <vector>

#include "world/world.h"

namespace tornelio::screens {

struct GalleryLine {
  std::string year;  // "2012"
  int club = -1;     // its miniature crest
  std::string clubName;
  int country = -1;  // the club's flag
};

struct GallerySection {
  std::string competition;  // "Copa do Brasil"
  std::vector<GalleryLine> lines;
};

class TrophyGalleryModel {
 public:
  TrophyGalleryModel(const World& w, int coach);

  const std::string& CoachName() const { return name_; }
  // In the order of the game's competitions; empty without titles.
  const std::vector<GallerySection>& Sections() const { return sections_; }
  // Shown instead of the sections when there are none.
  static std::string EmptyText();
  static const std::vector<std::string>& Headers();  // "Ano", "", "Clube", ""

  inline static constexpr const char* kTitle = "Galeria de Troféus";

 private:
  std::string name_;
  std::vector<GallerySection> sections_;
};

}  // namespace tornelio::screens
