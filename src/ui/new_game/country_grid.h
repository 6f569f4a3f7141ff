#pragma once
// The grid of countries shared by the game-mode and custom-championship
// screens: a mark column toggled by a click, the flag, "País" and "Times".

#include <QTableWidget>
#include <filesystem>
#include <vector>

#include "setup/game_mode.h"

namespace tornelio::ui {

class CountryGrid : public QTableWidget {
  Q_OBJECT
 public:
  CountryGrid(const std::vector<OfferedLeague>& countries, const std::filesystem::path& dataDir,
              QWidget* parent = nullptr);

  // Clicking the mark cell of a row does the same.
  void toggleMark(int row);
  void markAll();

  // The marked countries' codes, in grid order.
  std::vector<int> markedCountries() const;
  int rowOf(int countryCode) const;

 signals:
  void marksChanged();

 private:
  void setMark(int row, bool marked);

  std::vector<OfferedLeague> countries_;
  std::vector<bool> marks_;
};

}  // namespace tornelio::ui
