/*
 * Settles the battle when a tagged unit enters a line's trigger, and starts the closing fade
 * afterwards. The shared gamecontrols::victory is 0 while undecided, 1 for a win and 2 for a loss;
 * both branches need it at 0, so the first crossing stands. Each line runs its own timer on that
 * shared value, so a line nobody crossed counts down too.
 */
#include "battle/DefeatLines.h"

#include "battle/gamecontrols.h"
#include "battle_ui/fadeinscript.h"
#include "platform/core/saturating.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/scene_physics/collider.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {

constexpr float kFadeAfter = 3.3f;
constexpr int kVictoryMoney = 50;

}  // namespace

void DefeatLines::FirstFrame() {
  UIobject = world().Find("BASICgameplayUI");
  gamecontrolsobject = world().Find("GamemanagerMISSION");
}

void DefeatLines::TriggerEnter(fl::Collider& other) {
  gamecontrols* controls = gamecontrolsobject ? gamecontrolsobject->Get<gamecontrols>() : nullptr;
  if (victoryline && other.object().HasTag("ally") && gamecontrols::victory == 0) {
    gamecontrols::victory = 1;
    initscript::plmoney = fl::SaturatingAdd(initscript::plmoney, kVictoryMoney);
    // Only a win on the newest open level unlocks another: with USlevelunlocked at 3, winning
    // level 3 gives 4, while replaying level 2 leaves it at 3.
    if (initscript::fraction == 0 && initscript::USlevelunlocked == initscript::playinglevel) {
      initscript::USlevelunlocked = fl::SaturatingAdd(initscript::USlevelunlocked, 1);
    }
    if (initscript::fraction == 1 && initscript::GERlevelunlocked == initscript::playinglevel) {
      initscript::GERlevelunlocked = fl::SaturatingAdd(initscript::GERlevelunlocked, 1);
    }
    // Saving comes after the money and level changes, so that they are already in place when it
    // runs.
    SaveGame::Save();
    if (controls) controls->VictoryIt();
    if (UIobject) UIobject->SetActive(false);
  }
  if (defeatline && other.object().HasTag("enemy") && gamecontrols::victory == 0) {
    gamecontrols::victory = 2;
    if (controls) controls->DefeatIt();
    if (UIobject) UIobject->SetActive(false);
  }
}

void DefeatLines::EveryFrame() {
  if (zatmavenispusteno || gamecontrols::victory == 0) return;
  victimer += fl::Time::Delta();
  if (victimer > kFadeAfter) {
    fadeinscript::aktivovano = true;
    zatmavenispusteno = true;
  }
}

void DefeatLines::Register(fl::TypeTable& table) {
  table.Type<DefeatLines>("DefeatLines")
      .Field("defeatline", &DefeatLines::defeatline)
      .Field("victoryline", &DefeatLines::victoryline);
}
