/*
 * Turns the screen model's panel data into Qt rich text for the main screen's labels. Every model
 * string is HTML-escaped before insertion. Links carry kListAllLink or kClubLinkPrefix targets and
 * are drawn in a pale yellow.
 */
#include "ui/game/main_screen_panels.h"

#include "ui/common/message_box.h"
#include "ui/common/utf8_text.h"

namespace tornelio::ui {
namespace {

// Escaping makes a name containing "<" or "&" show as text instead of being read as markup.
QString Escaped(const std::string& text) {
  return FromUtf8(text).toHtmlEscaped();
}

QString ClubRow(const screens::HeadToHeadClubLine& c) {
  return QStringLiteral(
             "<tr><td><b>%1</b></td><td>V %2</td><td>D %3</td><td>GP %4</td>"
             "<td>GC %5</td></tr>")
      .arg(Escaped(c.name))
      .arg(c.won)
      .arg(c.lost)
      .arg(c.goalsFor)
      .arg(c.goalsAgainst);
}

// A link in a pale colour, readable on the panel's dark green.
QString PanelLink(const QString& target, const QString& text) {
  return QStringLiteral("<a href='%1' style='color:#ffe680'>%2</a>").arg(target, text);
}

// The club's name, opening its history.
QString ClubLink(const screens::HeadToHeadClubLine& c) {
  // For example, club 12 links to "clube:12".
  return PanelLink(QString::fromUtf8(kClubLinkPrefix) + QString::number(c.club), Escaped(c.name));
}

}  // namespace

QString PlayerPanelHtml(const screens::PlayerPanel& panel) {
  QString html = QStringLiteral(
                     "<p><b style='font-size:13pt'>%1</b>&nbsp;&nbsp;&nbsp;&nbsp;(%2)</p>"
                     "<table cellspacing='2'>")
                     .arg(Escaped(panel.title), Escaped(panel.position));
  // One table row per label–value line, in the model's order.
  for (const screens::PanelLine& line : panel.lines) {
    html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                .arg(Escaped(line.label), Escaped(line.value));
  }
  html += QStringLiteral("</table>");
  // The status paragraph is left out when the status is empty.
  if (!panel.status.empty()) html += QStringLiteral("<p><b>%1</b></p>").arg(Escaped(panel.status));
  return html;
}

QString HeadToHeadHtml(const screens::HeadToHeadPanel& panel, bool hasOpponent) {
  // An empty string, so the label shows nothing.
  if (!hasOpponent) return {};
  QString html =
      QStringLiteral("<p><b>%1</b></p><table cellspacing='4'>").arg(Escaped(panel.title));
  html += ClubRow(panel.own) + ClubRow(panel.opponent) + QStringLiteral("</table>");
  html += QStringLiteral("<p><b>Último jogo</b><br>%1").arg(Escaped(panel.lastGame));
  // The "list all" link appears only when the model allows it.
  if (panel.canListAll)
    html += QStringLiteral("<br>") +
            PanelLink(QString::fromUtf8(kListAllLink), FromUtf8(screens::kListAllText));
  // Both clubs' names link to their histories under "Últimas temporadas".
  html += QStringLiteral("</p><p><b>Últimas temporadas</b><br>%1<br>%2</p>")
              .arg(ClubLink(panel.own), ClubLink(panel.opponent));
  return html;
}

void ShowAboutBox(QWidget* parent) {
  Inform(parent,
         QStringLiteral("Tornelio 2011\n\nUm jogo de gerenciamento de clubes de futebol.\n"
                        "Escale o seu time, cuide das finanças e leve o clube aos títulos."),
         QStringLiteral("Sobre o jogo"));
}

}  // namespace tornelio::ui
