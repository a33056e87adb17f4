/*
 * Copies initscript::PlayerName into playerName at each activation, then writes it to the label if
 * there is one.
 */
#include "menus/SurvivalModeMenu.h"

#include "platform/ui/ui_label.h"
#include "state/initscript.h"

void SurvivalModeMenu::Register(fl::TypeTable& table) {
  table.Type<SurvivalModeMenu>("SurvivalModeMenu")
      .Field("playerNameText", &SurvivalModeMenu::playerNameText);
}

void SurvivalModeMenu::BecameActive() {
  playerName = initscript::PlayerName;
  if (playerNameText) playerNameText->text = playerName;
}
