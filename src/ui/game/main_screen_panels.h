#pragma once
// The main screen's panels as rich text, and its about box.

#include <QString>

#include "screens/main_screen/head_to_head_panel.h"
#include "screens/main_screen/player_panel.h"

class QWidget;

namespace tornelio::ui {

inline constexpr const char* kListAllLink = "confrontos";
inline constexpr const char* kClubLinkPrefix = "clube:";

QString PlayerPanelHtml(const screens::PlayerPanel& panel);
// `hasOpponent` false: the club plays nobody today, the panel stays empty.
// "(ver todos os confrontos)" links to kListAllLink, the club names under
// "Últimas temporadas" to kClubLinkPrefix + the club's index.
QString HeadToHeadHtml(const screens::HeadToHeadPanel& panel, bool hasOpponent);

void ShowAboutBox(QWidget* parent);

}  // namespace tornelio::ui
