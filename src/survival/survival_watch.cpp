#include "survival/survival_watch.h"

#include "battle/GameController.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/world.h"
#include "state/initscript.h"
#include "survival/SurvivalController.h"
#include "survival/SurvivalHealthUpgrader.h"

namespace {

constexpr int kMainMenu = 1;
constexpr int kFirstBuildingKind = 4;  // house, wires and tower; the tank is a unit
constexpr int kLastBuildingKind = 6;

}  // namespace

void SurvivalWatch::Observe(fl::World& world) {
  GameController* controller = GameController::_I.get();
  if (!controller || !controller->_IsSurvivalMode || !controller->_SurvivalController) return;
  seen_run_ = true;
  // The field fights on behind the defeat screen; the run's figures are those it showed.
  if (gamecontrols::victory != 0) return;
  const SurvivalController& waves = *controller->_SurvivalController;
  wave_ = waves._ActualWave;
  score_ = waves._Score;
  penize_ = vykreslipenize::penize;
  // Every placed unit and building carries one level-health setter; nothing else does.
  for (const SurvivalHealthUpgrader* placed : world.FindBehaviours<SurvivalHealthUpgrader>()) {
    const auto id = placed->handle_id();
    if (!placed_.insert({id.index, id.generation}).second) continue;
    const bool building =
        placed->_UnitIndex >= kFirstBuildingKind && placed->_UnitIndex <= kLastBuildingKind;
    ++(building ? buildings_placed_ : units_placed_);
  }
}

bool SurvivalWatch::BackInMenu(const fl::World& world) const {
  return seen_run_ && world.scene_index() == kMainMenu;
}

void SurvivalWatch::Report(nlohmann::json& report) const {
  if (!seen_run_) return;
  report["wave"] = wave_;
  report["score"] = score_;
  report["buildings_placed"] = buildings_placed_;
  report["units_placed"] = units_placed_;
  report["penize"] = penize_;
  report["plmoney"] = initscript::plmoney;
  report["survival_highscore"] = initscript::_SurvivalHighscore;
}
