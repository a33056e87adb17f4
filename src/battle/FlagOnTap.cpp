/*
 * Casts a ray from the camera through the pointer on each press, and acts when it hits this object
 * and the linked flagcollision is in state 2. It then spawns the march volume and the ring; at
 * tutorial step 4 the same tap also completes the tutorial and saves.
 */
#include "battle/FlagOnTap.h"

#include "battle/flagcollision.h"
#include "battle/gamecontrols.h"
#include "battle_ui/TutorialManage.h"
#include "platform/core/scene_object.h"
#include "platform/data/instantiate.h"
#include "platform/input/input.h"
#include "platform/scene_physics/physics.h"
#include "state/SaveGame.h"
#include "state/initscript.h"

namespace {

constexpr float kTapReach = 1000.0f;

}  // namespace

void FlagOnTap::Created() {
  effectGO = {"flagClickedEffect"};
}

void FlagOnTap::EveryFrame() {
  if (gamecontrols::paused || !fl::Input::PointerPressedThisFrame()) return;
  const auto ray = fl::Physics::RayFromCamera(fl::Input::PointerPosition());
  if (!ray) return;
  const auto hit = fl::Physics::RayCast(ray->origin, ray->direction, kTapReach);
  // Each flag runs this test on the same press, so only the one that was hit goes on.
  if (!hit || hit->object != &object() || !colliderGO) return;
  const flagcollision* flag = colliderGO->Get<flagcollision>();
  if (!flag || flag->flagstate != 2) return;
  // The playedtutorial test keeps later taps from saving again once the tutorial is done.
  if (initscript::playedtutorial == 0 && TutorialManage::tutorialProgress == 4) {
    TutorialManage::tutorialProgress = 5;
    initscript::playedtutorial = 1;
    SaveGame::Save();
  }
  fl::Spawn(marshGO, object().position(), object().rotation());
  // Subtracting effectPos lowers the ring: a flag at height 2 gets it at 0.91.
  fl::Spawn(effectGO, object().position() - effectPos, fl::FromEuler(effectRot));
}

void FlagOnTap::Register(fl::TypeTable& table) {
  table.Type<FlagOnTap>("FlagOnTap")
      .Field("marshGO", &FlagOnTap::marshGO)
      .Field("colliderGO", &FlagOnTap::colliderGO);
}
