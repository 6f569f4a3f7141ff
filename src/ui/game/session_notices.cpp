#include "ui/game/session_notices.h"

#include <QStringList>

#include "career/coach_market.h"
#include "club/squad_events.h"
#include "competitions/state_championship.h"
#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"
#include "ui/saved_games/save_as_screen.h"

namespace tornelio::ui {
namespace {

QString CoachName(const World& w, int coach) {
  if (coach < 0 || coach >= static_cast<int>(w.coaches.size())) return {};
  return FromUtf8(w.coaches[coach].nome.utf8());
}

void ShowStateChampions(const SessionNotice& n, const World& w, QWidget* parent) {
  QStringList lines;
  for (const competitions::StateChampionLine& line : n.stateChampions) {
    lines << FromUtf8(line.state + ": " + line.champion + " (vice: " + line.runnerUp + ")");
    if (!line.topScorer.empty()) lines << QStringLiteral("    ") + FromUtf8(line.topScorer);
  }
  Inform(parent, lines.join('\n'), FromUtf8(competitions::StateChampionsTitle(w.gs)));
}

void ShowDismissal(const SessionNotice& n, QWidget* parent) {
  QString text = FromUtf8(n.text);
  if (n.dismissal)
    text += QStringLiteral("\n\n") + FromUtf8(n.dismissal->replacement) + QStringLiteral("\n") +
            FromUtf8(kSackedWait);
  Inform(parent, text, FromUtf8(kSackedTitle));
}

void ShowRoundSackings(const SessionNotice& n, const World& w, QWidget* parent) {
  QStringList lines{QStringLiteral("Clube  -  Técnico  Demitido  -  Substituto  -  Motivo")};
  for (const RoundSacking& s : n.roundSackings) {
    lines << FromUtf8(w.clubs[s.club].nome.utf8()) + QStringLiteral("  -  ") +
                 CoachName(w, s.sacked) + QStringLiteral("  -  ") + CoachName(w, s.hired) +
                 QStringLiteral("  -  ") + FromUtf8(SackingReason(s.reason));
  }
  Inform(parent, lines.join('\n'), QStringLiteral("Demissões na rodada!"));
}

void ShowDeath(const SessionNotice& n, const World& w, QWidget* parent) {
  const QString name = n.player > 0 ? FromUtf8(w.players[n.player].nome.utf8()) : QString();
  Inform(parent,
         name + QStringLiteral("\n\n") + FromUtf8(kDeathText) + QStringLiteral("\n\n") +
             FromUtf8(kDeathPenaltyText),
         FromUtf8(kDeathTitle));
}

}  // namespace

void ShowNotice(const SessionNotice& notice, World& w, const std::filesystem::path& dataDir,
                QWidget* parent) {
  using Kind = SessionNotice::Kind;
  switch (notice.kind) {
    case Kind::kSaveRequested:
      SaveCurrentGame(parent, w, dataDir);
      break;
    case Kind::kAuction:
    case Kind::kMessage:
      Inform(parent, FromUtf8(notice.text));
      break;
    case Kind::kStateChampions:
      ShowStateChampions(notice, w, parent);
      break;
    case Kind::kDismissal:
      ShowDismissal(notice, parent);
      break;
    case Kind::kRoundSackings:
      ShowRoundSackings(notice, w, parent);
      break;
    case Kind::kDeath:
      ShowDeath(notice, w, parent);
      break;
  }
}

}  // namespace tornelio::ui
