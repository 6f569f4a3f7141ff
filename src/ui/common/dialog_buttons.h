#pragma once
// The confirm and "Cancelar" buttons at the bottom right of a dialog.
#include <QHBoxLayout>
#include <QPushButton>
#include <functional>

namespace tornelio::ui {

// `ok` (the default button) runs `confirm`; "Cancelar" rejects the dialog.
QHBoxLayout* OkCancelRow(QDialog* dialog, QPushButton* ok, const std::function<void()>& confirm);

}  // namespace tornelio::ui
