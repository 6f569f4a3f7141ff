#pragma once
// The national-team tournament's table: one standings table per group and
// the knockout games, their placeholders replaced by the teams and scores as
// the tournament goes; "Fechar" (also Escape) closes it.
#include <QDialog>
#include <filesystem>
#include <vector>

#include "screens/national_team/tournament_table_model.h"

class QTableWidget;

namespace tornelio::ui {

class StandingsTable;

class TournamentTableScreen : public QDialog {
  Q_OBJECT
 public:
  TournamentTableScreen(const World& w, int code, const std::filesystem::path& dataDir,
                        QWidget* parent = nullptr);

  const std::vector<StandingsTable*>& groupTables() const { return groups_; }
  QTableWidget* bracket() const { return bracket_; }

 private:
  std::vector<StandingsTable*> groups_;
  QTableWidget* bracket_;
};

}  // namespace tornelio::ui
