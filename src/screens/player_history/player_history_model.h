#pragma once
// A player's history without its widgets: his name, the career table
// ("Histórico da Carreira", newest season first, in pages reached with "<<"
// and ">>", with the "Total na carreira:" line) and the matches of the
// current season in which he ended on the pitch or was substituted, with his
// grade.
#include <string>
#include <vector>

#include "career/history_queries.h"
#include "world/world.h"

namespace tornelio::screens {

struct CareerColumn {
  const char* header;  // "J"; empty for a column headed by an icon
  const char* icon;    // event icon name, "" for none
  const char* hint;
};

struct SeasonGameLine {
  int report = -1;    // relatorios index
  std::string date;   // "dd/mm/yyyy"
  std::string game;   // "Grêmio 2 x 1 Inter"
  std::string grade;  // "7,5"
};

class PlayerHistoryModel {
 public:
  PlayerHistoryModel(const World& w, int player);

  std::string Name() const;

  // "Ano", "Clube", "J", then the goals, yellow cards, red cards and
  // injuries, headed by their icons.
  static const std::vector<CareerColumn>& CareerColumns();
  // The rows of the page shown; the total line is apart.
  std::vector<CareerLine> CareerPage() const;
  const CareerLine& Total() const { return total_; }
  bool HasPreviousPage() const { return page_ > 0; }
  bool HasNextPage() const;
  void PreviousPage();
  void NextPage();

  // By date, oldest first.
  const std::vector<SeasonGameLine>& SeasonGames() const { return games_; }

  inline static constexpr int kPageRows = 10;
  inline static constexpr const char* kTitle = "Histórico do Jogador";
  inline static constexpr const char* kCareerHeading = "Histórico da Carreira";
  inline static constexpr const char* kSeasonHeading = "Jogos na temporada atual";
  inline static constexpr const char* kPrevious = "<<";
  inline static constexpr const char* kNext = ">>";

 private:
  const World& w_;
  int player_;
  std::vector<CareerLine> career_;  // newest first
  CareerLine total_;
  std::vector<SeasonGameLine> games_;
  int page_ = 0;
};

// "7,5": a grade with one decimal.
std::string GradeText(float grade);

}  // namespace tornelio::screens
