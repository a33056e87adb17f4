/*
 * Serves two kinds of object: with `propeller` set it only spins in EveryFrame; otherwise it
 * flies, drops bombs at a steady interval and counts toward the removal of its parent. Pausing
 * stops the movement and both timers together. In survival a tap replaces the object with the
 * shoot-down effect.
 */
#include "battle/PropellerScript.h"

#include "battle/GameController.h"
#include "battle/gamecontrols.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"

void PropellerScript::Register(fl::TypeTable& table) {
  table.Type<PropellerScript>("PropellerScript")
      .Field("propeller", &PropellerScript::propeller)
      .Field("bomba", &PropellerScript::bomba)
      .Field("myParent", &PropellerScript::myParent)
      .Field("shootdownexploze", &PropellerScript::shootdownexploze);
}

void PropellerScript::Created() {
  // Drawn once per object, so each aircraft keeps its own interval of 1.6 to 2.2 s between bombs.
  bombtime = world().random().Range(1.6f, 2.2f);
  if (propeller) return;
  fl::Vec3 p = object().position();
  // The flying height depends on the player's side; any other fraction keeps the height it was
  // placed at.
  if (initscript::fraction == 0) p.y = 3.2f;
  if (initscript::fraction == 1) p.y = 3.05f;
  object().set_position(p);
}

void PropellerScript::EveryFrame() {
  if (gamecontrols::paused) return;
  const float dt = fl::Time::Delta();
  if (propeller) {
    object().Rotate(fl::kUp, 1500.0f * dt, fl::Space::kSelf);
    return;
  }
  destroytimer += dt;
  if (destroytimer >= 16.0f && myParent) world().Destroy(myParent.get());
  // Climbs one unit a second while below 2.1; the heights set at creation are already above that.
  if (object().position().y < 2.1f) object().Translate({0.0f, dt, 0.0f}, fl::Space::kSelf);
  object().Translate({0.0f, 0.0f, -3.0f * dt}, fl::Space::kSelf);
  bombtimer += dt;
  if (bombtimer >= bombtime) {
    fl::Spawn(bomba, object().position(), object().rotation());
    // Starting again from zero drops any overshoot, so the next interval counts from the frame of
    // this bomb.
    bombtimer = 0.0f;
  }
}

void PropellerScript::Tapped() {
  GameController* controller = GameController::_I.get();
  if (!controller || !controller->_IsSurvivalMode || gamecontrols::paused) return;
  fl::Spawn(shootdownexploze, object().position(), object().rotation());
  if (controller->_SurvivalController) controller->_SurvivalController->PlayEnemyTapSound();
  world().Destroy(&object());
}
