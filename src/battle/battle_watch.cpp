/*
 * Turns polled state into running counts: each Observe call compares the two registries and the
 * aircraft in the world with the handles kept from earlier calls and adds the differences to the
 * totals. Flags, outcome and money are simply overwritten with their current values. Report writes
 * these kept figures as JSON, together with campaign values read from initscript at that moment.
 */
#include "battle/battle_watch.h"

#include "battle/GameController.h"
#include "battle/PropellerScript.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/flagcollision.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/world.h"
#include "state/initscript.h"

namespace {

constexpr int kMainMenuScene = 1;

using Key = std::pair<unsigned, unsigned>;

// The generation is part of the key, so a new unit that reuses a freed slot still counts as a
// different one.
Key KeyOf(const fl::Tracked& t) {
  return {t.handle_id().index, t.handle_id().generation};
}

// Counts entries new to `seen` and entries of `seen` no longer present; `seen` becomes `now`.
template <typename T>
void Diff(const std::vector<fl::Ref<T>>& list, std::set<Key>& seen, int& joined, int& left) {
  // With a and b in `seen` and a list of b, c and an empty reference, joined and left each rise by
  // one and `seen` ends as b and c.
  std::set<Key> now;
  for (const auto& r : list) {
    if (r) now.insert(KeyOf(*r));
  }
  for (const Key& k : now) joined += seen.count(k) ? 0 : 1;
  for (const Key& k : seen) left += now.count(k) ? 0 : 1;
  seen = std::move(now);
}

const char* OutcomeName(int victory) {
  if (victory == 1) return "victory";
  if (victory == 2) return "defeat";
  return "running";
}

}  // namespace

void BattleWatch::Observe(fl::World& world) {
  GameController* controller = GameController::_I.get();
  // Leaving before Diff matters once the controller has gone: units still alive then are not
  // counted as killed or lost.
  if (!controller || controller->_IsSurvivalMode) return;
  seen_battle_ = true;
  Diff(controller->_Allies, allies_, units_deployed_, allies_lost_);
  Diff(controller->_Enemies, enemies_, enemies_spawned_, enemies_killed_);
  // Aircraft cross the field without joining the registry.
  for (PropellerScript* p : world.FindBehaviours<PropellerScript>()) {
    // aircraft_ only grows, so a plane counts once as deployed and never as lost.
    if (!p->propeller && aircraft_.insert(KeyOf(*p)).second) {
      ++units_deployed_;
    }
  }
  flags_.clear();
  for (const flagcollision* f : world.FindBehaviours<flagcollision>()) {
    flags_.emplace_back(f->object().name(), f->flagstate);
  }
  outcome_ = OutcomeName(gamecontrols::victory);
  penize_ = vykreslipenize::penize;
}

bool BattleWatch::BackInMenu(const fl::World& world) const {
  // The menu scene alone is not enough, since it may also be open before a battle.
  return seen_battle_ && world.scene_index() == kMainMenuScene;
}

void BattleWatch::Report(nlohmann::json& report) const {
  if (!seen_battle_) return;
  nlohmann::json flags = nlohmann::json::array();
  for (const auto& [name, state] : flags_) flags.push_back({{"name", name}, {"state", state}});
  report["outcome"] = outcome_;
  report["penize"] = penize_;
  report["units_deployed"] = units_deployed_;
  report["enemies_spawned"] = enemies_spawned_;
  report["enemies_killed"] = enemies_killed_;
  report["allies_lost"] = allies_lost_;
  report["flags"] = flags;
  report["plmoney"] = initscript::plmoney;
  report["playedlvls"] = initscript::playedlvls;
  report["playerdifficulty"] = initscript::playerdifficulty;
  report["USlevelunlocked"] = initscript::USlevelunlocked;
  report["GERlevelunlocked"] = initscript::GERlevelunlocked;
}
