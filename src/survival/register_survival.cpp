/*
 * Fills the type table for the survival mode by passing it to the Register of one behaviour after
 * another.
 */
#include "survival/register_survival.h"

#include "survival/DefeatHighscoreSetter.h"
#include "survival/DisplayScore.h"
#include "survival/HintManager.h"
#include "survival/PlacingObject.h"
#include "survival/SetNavmeshDestination.h"
#include "survival/SurvivalBuilding.h"
#include "survival/SurvivalButtonManager.h"
#include "survival/SurvivalController.h"
#include "survival/SurvivalHealthUpgrader.h"
#include "survival/SurvivalHouseFunctionality.h"
#include "survival/WaveText.h"

// The wave controller first: the other pieces find it through the scene controller.
void RegisterSurvivalTypes(fl::TypeTable& table) {
  // Adds operations that are called by name, among them StartPlacingObject0 to
  // StartPlacingObject4, so this has to run before the autoplayer can start a placement.
  SurvivalController::Register(table);
  WaveText::Register(table);
  SetNavmeshDestination::Register(table);
  PlacingObject::Register(table);
  SurvivalBuilding::Register(table);
  SurvivalHouseFunctionality::Register(table);
  SurvivalHealthUpgrader::Register(table);
  SurvivalButtonManager::Register(table);
  HintManager::Register(table);
  DisplayScore::Register(table);
  DefeatHighscoreSetter::Register(table);
}
