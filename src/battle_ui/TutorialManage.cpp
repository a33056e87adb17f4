/*
 * Turns a step counter shared with other classes into visible hands. Created sets it to 1 and
 * shows the first two hands while the tutorial has not been played; EveryFrame then shows the
 * third hand at step 3, the fourth at step 4 and neither from step 5 on. The counter is read on
 * every update, so a change made elsewhere needs no call here.
 */
#include "battle_ui/TutorialManage.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "state/initscript.h"

namespace {
// Scrolling the focus below this z finishes the scrolling step.
constexpr float kScrolledFarEnoughZ = 33.8f;

void SetActive(const fl::Ref<fl::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void TutorialManage::Created() {
  fokus = world().FindWithTag("FocusTag");
  if (initscript::playedtutorial == 0) {
    // Clearing both flags lets each scroll zone advance the counter again, which a flag left set
    // would prevent.
    initscript::tutorialLeftPressed = false;
    initscript::tutorialRightPressed = false;
    SetActive(tutorialRuka1, true);
    SetActive(tutorialRuka2, true);
    tutorialProgress = 1;
  }
}

void TutorialManage::EveryFrame() {
  // Only steps up to 2 are moved on here; without that limit a low focus would keep pulling a
  // later step back to 3.
  if (initscript::playedtutorial == 0 && tutorialProgress <= 2 && fokus &&
      fokus->position().z < kScrolledFarEnoughZ) {
    tutorialProgress = 3;
    SetActive(tutorialRuka2, false);
    SetActive(tutorialRuka1, false);
  }
  if (tutorialProgress == 3) SetActive(tutorialRuka3, true);
  if (tutorialProgress >= 4) {
    SetActive(tutorialRuka3, false);
    SetActive(tutorialRuka4, tutorialProgress == 4);
  }
}

void TutorialManage::Register(fl::TypeTable& table) {
  table.Type<TutorialManage>("TutorialManage")
      .Field("tutorialRuka1", &TutorialManage::tutorialRuka1)
      .Field("tutorialRuka2", &TutorialManage::tutorialRuka2)
      .Field("tutorialRuka3", &TutorialManage::tutorialRuka3)
      .Field("tutorialRuka4", &TutorialManage::tutorialRuka4);
}
