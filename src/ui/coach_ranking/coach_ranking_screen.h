#pragma once
// The coach ranking ("Ranking de Técnicos"): the country selector, the
// ranked coaches, and beside them the chosen coach's career table in pages
// with his titles and "Galeria de troféus"; "X" (also Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/coach_ranking/coach_ranking_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace tornelio::ui {

class CoachRankingScreen : public QDialog {
  Q_OBJECT
 public:
  // Opens on `coach` (-1: the human club's country, its first coach).
  CoachRankingScreen(const World& w, int coach, const std::filesystem::path& dataDir = ".",
                     QWidget* parent = nullptr);

  QComboBox* countrySelector() const { return countries_; }
  QTableWidget* ranking() const { return ranking_; }
  QLabel* note() const { return note_; }
  QLabel* coachName() const { return name_; }
  QTableWidget* career() const { return career_; }
  QPushButton* previousPage() const { return previous_; }
  QPushButton* nextPage() const { return next_; }
  QLabel* titles() const { return titles_; }
  QPushButton* galleryButton() const { return gallery_; }

 private:
  QWidget* BuildCoachSide();
  void FillRanking();
  void ShowCoach();
  void OpenGallery();

  const World& w_;
  std::filesystem::path dataDir_;
  screens::CoachRankingModel model_;
  QComboBox* countries_;
  QTableWidget* ranking_;
  QLabel* note_;
  QLabel* name_ = nullptr;
  QLabel* points_ = nullptr;
  QTableWidget* career_ = nullptr;
  QPushButton* previous_ = nullptr;
  QPushButton* next_ = nullptr;
  QLabel* titles_ = nullptr;
  QPushButton* gallery_ = nullptr;
};

// Opens the ranking as a modal screen over `parent`.
void OpenCoachRanking(const World& w, int coach, const std::filesystem::path& dataDir,
                      QWidget* parent);

}  // namespace tornelio::ui
