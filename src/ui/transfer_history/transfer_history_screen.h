#pragma once
// The transfer history ("Últimas transferências"): the sub-title, the club
// selector (not in the coaches' mode), the grid and "X" (also Escape).
#include <QDialog>

#include "screens/transfer_history/transfer_history_model.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace tornelio::ui {

class TransferHistoryScreen : public QDialog {
  Q_OBJECT
 public:
  TransferHistoryScreen(const World& w, screens::TransferHistoryMode mode, int club = -1,
                        QWidget* parent = nullptr);

  const screens::TransferHistoryModel& model() const { return model_; }
  QLabel* subtitle() const { return subtitle_; }
  QComboBox* clubSelector() const { return clubs_; }
  QTableWidget* table() const { return table_; }

 private:
  void Fill();

  screens::TransferHistoryModel model_;
  QLabel* subtitle_;
  QComboBox* clubs_;
  QTableWidget* table_;
};

void OpenTransferHistory(const World& w, screens::TransferHistoryMode mode, int club,
                         QWidget* parent);

}  // namespace tornelio::ui
