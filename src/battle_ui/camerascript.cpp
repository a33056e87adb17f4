/*
 * The pointer events write two static values that both zones share, and each zone's EveryFrame
 * compares them with its own isleft to decide whether to scroll and light up or to dim. Because
 * the values are shared, the zone touched last wins and the two sides never scroll against each
 * other. The scroll limits are those of CamDragScript, so changing them there moves the ends here
 * too.
 */
#include "battle_ui/camerascript.h"

#include "battle/gamecontrols.h"
#include "battle_ui/CamDragScript.h"
#include "battle_ui/TutorialManage.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/ui/ui_image.h"
#include "state/initscript.h"

namespace {
constexpr float kScrollSpeed = 6.75f;  // world units per second
constexpr float kLightUpSpeed = 8.0f;  // opacity per second
constexpr float kDimSpeed = 10.0f;
}  // namespace

void camerascript::Created() {
  fadeimg = object().Get<fl::UiImage>();
}

// Runs for a press and for a pointer sliding in, so one touch may call it twice; the flag keeps
// the tutorial from advancing twice.
void camerascript::Press() {
  camerapressed = true;
  pressedleft = isleft;
  // A reference, so that setting touched below marks this side's flag in initscript itself.
  bool& touched = isleft ? initscript::tutorialLeftPressed : initscript::tutorialRightPressed;
  if (!touched) {
    touched = true;
    TutorialManage::tutorialProgress += 1;
  }
}

void camerascript::PointerDown(const fl::PointerEvent&) {
  Press();
}
void camerascript::PointerEnter(const fl::PointerEvent&) {
  Press();
}
void camerascript::PointerUp(const fl::PointerEvent&) {
  camerapressed = false;
}
void camerascript::PointerExit(const fl::PointerEvent&) {
  camerapressed = false;
}

void camerascript::EveryFrame() {
  // A pause stops the scrolling and also freezes the zone's opacity where it is.
  if (gamecontrols::paused) return;
  const float dt = fl::Time::Delta();
  if (camerapressed && pressedleft == isleft) {
    if (fokus) {
      const float z = fokus->position().z;
      // Each direction tests only its own end, so a focus at one end can still be scrolled back.
      if (isleft && z < CamDragScript::kMaxFocusZ) {
        fokus->Translate(fl::Vec3(0.0f, 0.0f, kScrollSpeed * dt), fl::Space::kWorld);
      }
      if (!isleft && z > CamDragScript::kMinFocusZ) {
        fokus->Translate(fl::Vec3(0.0f, 0.0f, -kScrollSpeed * dt), fl::Space::kWorld);
      }
    }
    // From dark to fully lit takes an eighth of a second, the way back a tenth.
    if (fadeimg && fadeimg->color.a < 1.0f) fadeimg->color.a += kLightUpSpeed * dt;
  } else if (fadeimg && fadeimg->color.a > 0.0f) {
    fadeimg->color.a -= kDimSpeed * dt;
  }
}

void camerascript::Register(fl::TypeTable& table) {
  table.Type<camerascript>("camerascript")
      .Field("fokus", &camerascript::fokus)
      .Field("isleft", &camerascript::isleft);
}
