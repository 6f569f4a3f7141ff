#pragma once
// A coach's trophy gallery ("Galeria de Troféus"): his name and one table
// with a heading row per competition and a row per title; "X" (also
// Escape) closes.
#include <QDialog>
#include <filesystem>

#include "screens/trophy_gallery/trophy_gallery_model.h"

class QLabel;
class QTableWidget;

namespace tornelio::ui {

class TrophyGalleryScreen : public QDialog {
  Q_OBJECT
 public:
  TrophyGalleryScreen(const World& w, int coach, const std::filesystem::path& dataDir = ".",
                      QWidget* parent = nullptr);

  QLabel* coachName() const { return name_; }
  QTableWidget* table() const { return table_; }

 private:
  void Fill(const World& w, const std::filesystem::path& dataDir);

  screens::TrophyGalleryModel model_;
  QLabel* name_;
  QTableWidget* table_;
};

void OpenTrophyGallery(const World& w, int coach, const std::filesystem::path& dataDir,
                       QWidget* parent);

}  // namespace tornelio::ui
