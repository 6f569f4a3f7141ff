#pragma once
// The main menu: "Novo Jogo", "Carregar Jogo" and "Editor Equipes" over a
// drawn pitch. It lives for the whole run; closing it ends the program.

#include <QWidget>
#include <filesystem>

class QLabel;

namespace tornelio::ui {

class MenuEntry;

class MainMenu : public QWidget {
  Q_OBJECT
 public:
  explicit MainMenu(std::filesystem::path dataDir, QWidget* parent = nullptr);

  MenuEntry* newGameEntry() const { return newGame_; }
  MenuEntry* loadGameEntry() const { return loadGame_; }
  MenuEntry* editorEntry() const { return editor_; }
  QLabel* loadingLabel() const { return loading_; }

  static constexpr QSize kSize{527, 306};

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void StartNewGame();
  void OpenLoadScreen();
  void OpenEditor();

  std::filesystem::path dataDir_;
  MenuEntry* newGame_;
  MenuEntry* loadGame_;
  MenuEntry* editor_;
  QLabel* loading_;
  bool checkedScreenFit_ = false;
};

// Centres `window` on the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace tornelio::ui
