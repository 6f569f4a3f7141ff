#pragma once
// The main screen's commands: the tool bar's eleven entries with their hints
// and menus, and the shortcut keys. Entries whose screens come later are
// present and disabled.

#include <QToolBar>
#include <functional>

namespace tornelio::ui {

// Whether a menu entry is shown and usable; asked each time its menu opens.
struct EntryState {
  bool shown = true;
  bool enabled = true;
};

struct MainScreenCommands {
  std::function<void()> save;           // "Salvar jogo", F2
  std::function<void()> options;        // "Opções", F3
  std::function<void()> resign;         // "Se demitir"
  std::function<void()> quit;           // "Sair do jogo"
  std::function<void()> about;          // "Sobre o jogo"
  std::function<void()> clubFixtures;   // "Jogos do seu time", F4, Ctrl+J
  std::function<void()> fixtureTables;  // "Tabela de jogos", Ctrl+T
  std::function<void()> standings;      // "Tabela de classificação", F5
  std::function<void()> finances;       // "Finanças do Time", Ctrl+F
  std::function<void()> bankLoan;       // "Empréstimo bancário"
  std::function<void()> stadium;        // "Estádio", F6
  std::function<void()> champions;      // "Campeões"
  std::function<void()> scorers;        // "Artilheiros"
  std::function<void()> headToHead;     // "Histórico completo de confrontos"
  std::function<void()> humanCoaches;   // "Adicionar/Remover ténicos"
  std::function<void()> coachRanking;   // "Ranking de Técnicos"
  std::function<void()> clubRanking;    // "Ranking de clubes"
  std::function<void()> cupBracket;     // "Tabela Copa"
  std::function<EntryState()> cupBracketState;
  std::function<void()> continentalBracket;  // "2ª fase - Competições internacionais"
  std::function<EntryState()> continentalBracketState;
  std::function<void()> mailbox;       // "Caixa de emails", F7
  std::function<void()> friendlies;    // "Jogos Amistosos", F9
  std::function<void()> transfers;     // "Transferências de Jogadores"
  std::function<void()> coachHires;    // "Últimas contratações de técnicos"
  std::function<void()> clubView;      // "Ver todos os times": the own club
  std::function<void()> clubOneView;   // F8: the club view on club 1
  std::function<void()> playerSearch;  // "Procurar jogador"
};

// The tool bar; its actions' shortcuts are added to `window`.
QToolBar* MakeMainToolBar(QWidget* window, const MainScreenCommands& commands);

}  // namespace tornelio::ui
