/*
 * Builds the main screen's tool bar from a MainScreenCommands table. Each zone becomes a
 * QToolButton that either pops up a menu of actions or triggers a single action. Every action with
 * keys is also added to the window, so its shortcut works while the menu is closed. An entry with
 * no handler is disabled. An entry with a state function is checked again each time its menu is
 * about to show. F7 and F8 exist only as window actions, with no button of their own.
 */
#include "ui/game/main_screen_commands.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace tornelio::ui {
namespace {

// One menu item or single action, filled by position in MakeMainToolBar's brace lists as text,
// handler, keys, second keys and state.
struct Entry {
  const char* text;
  std::function<void()> run;  // empty: its screen comes later
  QKeySequence keys = {};
  QKeySequence moreKeys = {};
  std::function<EntryState()> state = {};  // empty: always shown
};

// Shows or hides, enables or disables the action by its entry's state.
void ApplyState(QAction* action, const Entry& e) {
  // Calls state() unconditionally, so callers must check that e.state is set; AddZone does this
  // before calling.
  const EntryState s = e.state();
  action->setVisible(s.shown);
  // Combining with the handler keeps an entry without one disabled even when its state says
  // enabled.
  action->setEnabled(s.enabled && static_cast<bool>(e.run));
}

// An action of a menu, or a key alone; disabled without a handler.
QAction* MakeAction(QWidget* window, QObject* owner, const Entry& e) {
  auto* action = new QAction(QString::fromUtf8(e.text), owner);
  QList<QKeySequence> keys;
  // Either key may be empty; an entry with neither gets an empty shortcut list.
  if (!e.keys.isEmpty()) keys << e.keys;
  if (!e.moreKeys.isEmpty()) keys << e.moreKeys;
  action->setShortcuts(keys);
  // Window context lets the key fire anywhere in the window, not only inside the open menu.
  action->setShortcutContext(Qt::WindowShortcut);
  action->setEnabled(static_cast<bool>(e.run));
  // With `owner` as the connection's context, the connection ends when the popup or button is
  // deleted.
  if (e.run) QObject::connect(action, &QAction::triggered, owner, e.run);
  // Only actions with keys are added to the window; key-less menu entries are reachable only
  // through their menu.
  if (!keys.isEmpty()) window->addAction(action);
  return action;
}

// One tool-bar entry: a button with its hint, and a menu when it has entries.
void AddZone(QToolBar* bar, QWidget* window, const char* hint, const std::vector<Entry>& menu,
             const Entry& single = {}) {
  auto* button = new QToolButton(bar);
  const QString text = QString::fromUtf8(hint);
  button->setText(text);
  button->setToolTip(text);
  button->setAccessibleName(text);
  button->setFocusPolicy(Qt::StrongFocus);
  if (!menu.empty()) {
    auto* popup = new QMenu(button);
    popup->setAccessibleName(text);
    for (const Entry& e : menu) {
      QAction* action = MakeAction(window, popup, e);
      popup->addAction(action);
      // Without a state the entry keeps its initial visibility and the enabled flag set by
      // MakeAction.
      if (!e.state) continue;
      ApplyState(action, e);
      // The lambda captures `e` by value, so the Entry and its std::function outlive the temporary
      // vector passed to AddZone.
      QObject::connect(popup, &QMenu::aboutToShow, action, [action, e] { ApplyState(action, e); });
    }
    button->setMenu(popup);
    button->setPopupMode(QToolButton::InstantPopup);
  } else {
    // With no menu and the default `single`, the handler is empty and the button ends up disabled.
    QAction* action = MakeAction(window, button, single);
    // The action takes the hint as its text, so the button shows, for example, "Tabela de
    // classificação - F5" rather than the entry's own text.
    action->setText(text);
    button->setDefaultAction(action);
    // Sets the hint as the tooltip again after the default action is installed.
    button->setToolTip(text);
  }
  bar->addWidget(button);
}

}  // namespace

QToolBar* MakeMainToolBar(QWidget* window, const MainScreenCommands& c) {
  auto* bar = new QToolBar(window);
  bar->setAccessibleName(QStringLiteral("Barra de ferramentas"));
  bar->setMovable(false);
  // Zones appear on the bar in the order they are added here.
  AddZone(bar, window, "Opções",
          {{"Salvar jogo", c.save, QKeySequence(Qt::Key_F2)},
           {"Opções", c.options, QKeySequence(Qt::Key_F3)},
           {"Se demitir", c.resign},
           {"Sair do jogo", c.quit},
           {"Sobre o jogo", c.about}});
  AddZone(bar, window, "Tabela de jogos",
          {{"Jogos do seu time", c.clubFixtures, QKeySequence(Qt::Key_F4),
            QKeySequence(Qt::CTRL | Qt::Key_J)},
           {"Tabela de jogos", c.fixtureTables, QKeySequence(Qt::CTRL | Qt::Key_T)},
           {"Tabela Copa", c.cupBracket, {}, {}, c.cupBracketState},
           {"2ª fase - Competições internacionais",
            c.continentalBracket,
            {},
            {},
            c.continentalBracketState},
           {"Jogos Amistosos", c.friendlies, QKeySequence(Qt::Key_F9)}});
  AddZone(bar, window, "Finanças",
          {{"Finanças do Time", c.finances, QKeySequence(Qt::CTRL | Qt::Key_F)},
           {"Empréstimo bancário", c.bankLoan}});
  AddZone(bar, window, "Tabela de classificação - F5", {},
          {"Tabela de classificação", c.standings, QKeySequence(Qt::Key_F5)});
  AddZone(bar, window, "Estádio", {}, {"Estádio", c.stadium, QKeySequence(Qt::Key_F6)});
  AddZone(bar, window, "Ver todos os times", {}, {"Ver todos os times", c.clubView});
  AddZone(bar, window, "Procurar jogador", {}, {"Procurar jogador", c.playerSearch});
  AddZone(bar, window, "Ranking de técnicos",
          {{"Ranking de Técnicos", c.coachRanking},
           {"Adicionar/Remover ténicos", c.humanCoaches},
           {"Últimas contratações de técnicos", c.coachHires}});
  AddZone(bar, window, "Campeões", {}, {"Campeões", c.champions});
  AddZone(bar, window, "Artilheiros", {}, {"Artilheiros", c.scorers});
  AddZone(bar, window, "Rankings",
          {{"Ranking de clubes", c.clubRanking},
           {"Transferências de Jogadores", c.transfers},
           {"Histórico completo de confrontos", c.headToHead}});
  // The e-mail box's key; the header's mail icon and news label open it too.
  MakeAction(window, bar, {"Caixa de emails", c.mailbox, QKeySequence(Qt::Key_F7)});
  // F8: the club view on the first club of the game.
  MakeAction(window, bar, {"Ver todos os times", c.clubOneView, QKeySequence(Qt::Key_F8)});
  return bar;
}

}  // namespace tornelio::ui
