/*
 * Turns a tap into a delayed scene load. PointerUp calls Launch, which sets this button's active
 * flag, clears the shared initscript::canleave and starts the fade; EveryFrame then counts up to
 * the load request. As canleave is shared, a launch under way keeps the other mission buttons from
 * launching. BecameActive only decides what the button shows: the lock, the coming mark or
 * neither.
 */
#include "menus/LevelButtonScript.h"

#include "battle_ui/fadeinscript.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/data/instantiate.h"
#include "platform/data/resource_store.h"
#include "state/SaveGame.h"
#include "state/initscript.h"
#include "state/levelcontrol.h"

namespace {

constexpr float kLaunchDelay = 2.0f;
constexpr const char* kSurvivalScene = "scenaSURVIVAL";

}  // namespace

void LevelButtonScript::Register(fl::TypeTable& table) {
  table.Type<LevelButtonScript>("LevelButtonScript")
      .Field("levelindex", &LevelButtonScript::levelindex)
      .Field("lockedGO", &LevelButtonScript::lockedGO)
      .Field("menuClick", &LevelButtonScript::menuClick)
      .Field("_IsSurvivalModeButton", &LevelButtonScript::_IsSurvivalModeButton)
      .Field("_ComingGO", &LevelButtonScript::_ComingGO);
}

// With no current resource store the scene counts as absent, so the button shows as coming. A
// mission with levelindex 3 looks up build index 4.
bool LevelButtonScript::SceneExists() const {
  if (!fl::ResourceStore::HasCurrent()) return false;
  const fl::ResourceStore& store = fl::ResourceStore::Current();
  if (_IsSurvivalModeButton) return store.SceneIndex(kSurvivalScene).has_value();
  return store.SceneName(levelindex + 1).has_value();
}

// Each side has its own progress, and a fraction other than 0 or 1 leaves every mission locked.
// The limit is inclusive: with USlevelunlocked at 3, mission 3 is open and 4 is not.
bool LevelButtonScript::Unlocked() const {
  return (initscript::fraction == 0 && levelindex <= initscript::USlevelunlocked) ||
         (initscript::fraction == 1 && levelindex <= initscript::GERlevelunlocked);
}

void LevelButtonScript::BecameActive() {
  const bool coming = !SceneExists();
  if (_ComingGO) _ComingGO->SetActive(coming);
  if (!lockedGO) return;
  lockedGO->SetActive(true);
  // A button marked as coming drops its lock even if the mission is still locked, so the two marks
  // never show together.
  if (coming || Unlocked()) lockedGO->SetActive(false);
}

void LevelButtonScript::PointerUp(const fl::PointerEvent&) {
  if (!menuClick.empty()) fl::Spawn(menuClick, fl::Vec3(0.0f), fl::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (!SceneExists()) return;  // coming later: a tap only clicks
  Launch();
}

void LevelButtonScript::Launch() {
  if (_IsSurvivalModeButton) {
    // The first survival tap opens the hint and saves that it was shown; launching takes another
    // tap.
    if (initscript::_SurvivalHintShown != 1) {
      if (levelcontrol* menu = world().FindBehaviour<levelcontrol>()) menu->GoToHintMenu();
      initscript::_SurvivalHintShown = 1;
      SaveGame::Save();
      return;
    }
    active = true;
    initscript::canleave = false;
    fadeinscript::aktivovano = true;
    return;
  }
  if (active || !initscript::canleave) return;
  if (!Unlocked()) return;
  active = true;
  initscript::canleave = false;
  fadeinscript::aktivovano = true;
  initscript::playinglevel = levelindex;
}

void LevelButtonScript::EveryFrame() {
  // Both flags must hold: the countdown stands still if canleave becomes true again.
  if (!active || initscript::canleave) return;
  goleveltimer += fl::Time::Delta();
  if (goleveltimer <= kLaunchDelay) return;
  if (_IsSurvivalModeButton) {
    world().RequestLoad({std::string(kSurvivalScene)});
  } else {
    world().RequestLoad({levelindex + 1});
  }
}
