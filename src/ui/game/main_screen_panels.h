#pragma once
// The main screen's panels as rich text, and its about box.

#include <QString>

#include "screens/main_screen/head_to_head_panel.h"
#include "screens/main_screen/player_panel.h"

class QWidget;

namespace tornelio::ui {

QString PlayerPanelHtml(const screens::PlayerPanel& panel);
// `hasOpponent` false: the club plays nobody today, the panel stays empty.
QString HeadToHeadHtml(const screens::HeadToHeadPanel& panel, bool hasOpponent);

void ShowAboutBox(QWidget* parent);

}  // namespace tornelio::ui
