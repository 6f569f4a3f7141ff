#pragma once
// The game's modal message boxes: information and errors with "OK", questions
// with "Sim"/"Não".

#include <QString>

class QMessageBox;
class QWidget;

namespace tornelio::ui {

inline const QString kInformTitle = QStringLiteral("Informação");
inline const QString kErrorTitle = QStringLiteral("Erro");
inline const QString kConfirmTitle = QStringLiteral("Confirmação");

// Shows `text` with a single "OK" button.
void Inform(QWidget* parent, const QString& text, const QString& title = kInformTitle);

// An error box: `text` with "OK".
void ShowError(QWidget* parent, const QString& text);

// Asks `text` with "Sim" and "Não"; true when "Sim" was pressed. Closing the
// box any other way answers "Não".
bool Ask(QWidget* parent, const QString& text, const QString& title = kConfirmTitle);

// The question box Ask shows, not yet shown; the caller owns it.
QMessageBox* NewQuestionBox(QWidget* parent, const QString& text,
                            const QString& title = kConfirmTitle);

}  // namespace tornelio::ui
