/*
 * Turns the hint pages on button presses and, after the last one, counts up to the load of the
 * survival scene. ShowNextHint turns the page and starts _LoadSceneTimer; EveryFrame advances that
 * timer as well as _Timer, which holds the time since the last accepted turn.
 */
#include "survival/HintManager.h"

#include "battle_ui/fadeinscript.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "state/initscript.h"

namespace {
constexpr float kLoadAfter = 2.0f;
constexpr const char* kSurvivalScene = "scenaSURVIVAL";
}  // namespace

// Only switches the first page on; the other pages are not switched off here, so they must start
// switched off.
void HintManager::FirstFrame() {
  ShowHint(_ActualHint);
}

void HintManager::EveryFrame() {
  const float dt = fl::Time::Delta();
  _Timer += dt;
  // Zero means that no load is pending. ShowNextHint starts the count at 0.01, just above zero, so
  // that this check lets it run.
  if (_LoadSceneTimer <= 0.0f) return;
  _LoadSceneTimer += dt;
  if (_LoadSceneTimer >= kLoadAfter) {
    // Cleared so that the load is requested once, even if this object lives on for some frames.
    _LoadSceneTimer = 0.0f;
    world().RequestLoad(fl::SceneRequest{kSurvivalScene});
  }
}

void HintManager::ShowNextHint() {
  // Presses faster than a page can be read are dropped, not queued.
  if (_Timer < _MinimumTime) return;
  const int last = static_cast<int>(_Hints.size()) - 1;
  if (_ActualHint >= last) return;  // the last page is already up and the scene is on its way
  _Timer = 0.0f;
  DeactivateAllHints();
  _ActualHint += 1;
  ShowHint(_ActualHint);
  if (_ActualHint == last) {
    if (_OkayButton) _OkayButton->SetActive(false);
    if (_QuickTutorialText) _QuickTutorialText->SetActive(false);
    initscript::canleave = false;
    fadeinscript::aktivovano = true;
    _LoadSceneTimer = 0.01f;
  }
  fl::Spawn(_ClickSound, fl::Vec3{0.0f}, fl::Quat{1.0f, 0.0f, 0.0f, 0.0f});
}

void HintManager::DeactivateAllHints() {
  for (const fl::Ref<fl::SceneObject>& page : _Hints) {
    if (page) page->SetActive(false);
  }
}

void HintManager::ShowHint(int pIndex) {
  // Also covers an empty page list, where even index 0 is out of range.
  if (pIndex < 0 || pIndex >= static_cast<int>(_Hints.size())) return;
  if (const fl::Ref<fl::SceneObject>& page = _Hints[static_cast<std::size_t>(pIndex)]) {
    page->SetActive(true);
  }
}

void HintManager::Register(fl::TypeTable& table) {
  table.Type<HintManager>("HintManager")
      .Field("_Hints", &HintManager::_Hints)
      .Field("_OkayButton", &HintManager::_OkayButton)
      .Field("_QuickTutorialText", &HintManager::_QuickTutorialText)
      .Field("_MinimumTime", &HintManager::_MinimumTime)
      .Field("_ClickSound", &HintManager::_ClickSound)
      .Operation("ShowNextHint", &HintManager::ShowNextHint)
      .Operation("DeactivateAllHints", &HintManager::DeactivateAllHints);
}
