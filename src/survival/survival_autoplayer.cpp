/*
 * Plays the survival mode through simulated touches. Play expects one call per frame, since it
 * adds the frame's delta to its timers. Decide picks a kind and slot from the money, the wave and
 * what already stands; Place turns that into a button press and a held drag on a spot from Plan;
 * when no placement starts, TapThreat may click an enemy. While placing_ is set, Play waits for
 * the ghost to go, then compares the money to judge the spot. Decide, TapThreat and Place rely on
 * Play having checked the scene and wave controllers.
 */
#include "survival/survival_autoplayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "battle/GameController.h"
#include "battle/PropellerScript.h"
#include "battle/enemyAI.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/scene_object.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/camera.h"
#include "state/initscript.h"
#include "survival/PlacingObject.h"
#include "survival/SurvivalController.h"
#include "survival/SurvivalHealthUpgrader.h"
#include "survival/SurvivalHouseFunctionality.h"

namespace {

constexpr float kPeriod = 0.5f;  // a player's pace on the buttons
constexpr double kHold = 0.3;    // the finger rests so the ghost can feel what it overlaps
constexpr float kFocusMin = 19.7f;
constexpr float kFocusMax = 37.0f;
constexpr float kTaken = 1.0f;       // a placed object this close to a spot stands on it
constexpr float kTapPeriod = 0.25f;  // a quick thumb

// The values are the kind numbers found in _EquippedSurvivalUnits and _UnitIndex, and kPrice
// follows the same order with the same prices as SurvivalButtonManager. The four soldier kinds
// come first so that kind <= kCommander picks them out.
enum Kind { kPrivate, kSergeant, kMedic, kCommander, kHouse, kWires, kTower, kTank, kKinds };
constexpr std::array<int, kKinds> kPrice{10, 15, 35, 40, 150, 20, 100, 250};

// Where each kind goes: houses at the back (low z, by the defeat line), the tower in the
// middle, soldiers in three lines in front, wires before them; the enemy comes from high z.
std::vector<fl::Vec3> Row(float z, float x0, float x1, float step) {
  std::vector<fl::Vec3> row;
  // The margin keeps the last spot when repeated float additions land slightly past x1. Going from
  // -2.5 to 9.5 in steps of 4 gives -2.5, 1.5, 5.5 and 9.5.
  for (float x = x0; x <= x1 + 1e-3f; x += step) row.push_back({x, 0.0f, z});
  return row;
}
const std::array<std::vector<fl::Vec3>, kKinds>& Plan() {
  // Built once and kept until the program ends, which FreeSpot needs because it returns pointers
  // into these lists. Within a list the earlier spot is preferred.
  static const std::array<std::vector<fl::Vec3>, kKinds> plan = [] {
    std::array<std::vector<fl::Vec3>, kKinds> p;
    std::vector<fl::Vec3> line;
    for (const float z : {24.5f, 23.0f, 21.5f}) {
      // Half of the 1.4 step, so the middle line stands in the gaps of the other two.
      const float stagger = z == 23.0f ? 0.7f : 0.0f;
      const std::vector<fl::Vec3> row = Row(z, -2.0f + stagger, 10.0f, 1.4f);
      line.insert(line.end(), row.begin(), row.end());
    }
    for (int k : {kPrivate, kSergeant, kMedic, kCommander}) p[k] = line;
    p[kHouse] = Row(15.0f, -2.5f, 9.5f, 4.0f);
    const std::vector<fl::Vec3> back = Row(18.5f, -2.5f, 9.5f, 4.0f);
    p[kHouse].insert(p[kHouse].end(), back.begin(), back.end());
    p[kWires] = Row(26.5f, -2.5f, 10.5f, 3.6f);
    p[kTower] = {{4.0f, 0.0f, 20.0f}, {-1.0f, 0.0f, 20.0f}, {9.0f, 0.0f, 20.0f}};
    p[kTank] = {{1.5f, 0.0f, 20.0f}, {6.5f, 0.0f, 20.0f}};
    return p;
  }();
  return plan;
}

// Rounds to tenths as integers: x -0.6 and z 24.5 give (-6, 245), so small float errors do not
// split one spot into two keys.
std::pair<int, int> Key(const fl::Vec3& at) {
  return {static_cast<int>(std::lround(at.x * 10.0f)), static_cast<int>(std::lround(at.z * 10.0f))};
}

}  // namespace

void SurvivalAutoplayer::Play(fl::World& world) {
  GameController* gc = GameController::_I.get();
  if (!gc || !gc->_IsSurvivalMode || !gc->_SurvivalController || gamecontrols::victory != 0 ||
      gamecontrols::paused) {
    return;
  }
  if (placing_) {
    // Both timers stand still while a ghost is up, because this return comes before they advance.
    if (!world.FindBehaviours<PlacingObject>().empty()) return;
    // The ghost is gone: paid means placed, unpaid means refused.
    if (vykreslipenize::penize >= money_before_) refused_.insert(Key(placing_at_));
    placing_ = false;
  }
  const float dt = world.clock().delta;
  timer_ += dt;
  tap_timer_ += dt;
  if (timer_ >= kPeriod) {
    timer_ = 0.0f;
    const Choice choice = Decide(world);
    if (choice.slot >= 0 && Place(world, choice)) {
      if (choice.kind <= kCommander) ++soldiers_placed_;
      // Leaves before the tap, so a click script does not start in the same call as the drag.
      return;
    }
  }
  if (tap_timer_ >= kTapPeriod) {
    tap_timer_ = 0.0f;
    TapThreat(world);
  }
}

SurvivalAutoplayer::Choice SurvivalAutoplayer::Decide(fl::World& world) const {
  std::array<int, kKinds> slot_of;
  slot_of.fill(-1);
  for (std::size_t s = 0; s < initscript::_EquippedSurvivalUnits.size(); ++s) {
    const int kind = initscript::_EquippedSurvivalUnits[s];
    // If a kind fills two slots, the first one is used.
    if (kind >= 0 && kind < kKinds && slot_of[kind] < 0) slot_of[kind] = static_cast<int>(s);
  }
  std::array<int, kKinds> count{};
  for (const SurvivalHealthUpgrader* u : world.FindBehaviours<SurvivalHealthUpgrader>()) {
    if (u->_UnitIndex >= 0 && u->_UnitIndex < kKinds) ++count[u->_UnitIndex];
  }
  const int soldiers = count[kPrivate] + count[kSergeant] + count[kMedic] + count[kCommander];
  const int wave = GameController::_I->_SurvivalController->_ActualWave;
  const int money = vykreslipenize::penize;
  auto offer = [&](int kind) -> Choice {
    if (slot_of[kind] < 0 || money < kPrice[kind] || !FreeSpot(world, kind)) return {};
    return {slot_of[kind], kind};
  };
  auto first = [](std::initializer_list<Choice> choices) {
    for (const Choice& c : choices) {
      if (c.slot >= 0) return c;
    }
    return Choice{};
  };
  // Soldiers in turn of the kinds equipped: the sturdier one every third.
  const std::array<int, 3> turn{kPrivate, kPrivate, kSergeant};
  Choice soldier = offer(turn[soldiers_placed_ % turn.size()]);
  if (soldier.slot < 0) soldier = first({offer(kPrivate), offer(kSergeant)});
  // With four soldiers standing, a soldiers_placed_ of 4, 9, 14 and so on tries a medic, then a
  // commander, before the ordinary soldier.
  if (soldiers >= 4 && soldiers_placed_ % 5 == 4) {
    soldier = first({offer(kMedic), offer(kCommander), soldier});
  }
  // Until a house stands nothing else is offered, so the money can build up to its price.
  if (count[kHouse] == 0) return offer(kHouse);
  if (soldiers < 4) return soldier;
  // One tower is wanted before wave 8, two from 8 and three from 16; the extra 30 stays in hand
  // after the purchase.
  if (count[kTower] < 1 + wave / 8 && money >= kPrice[kTower] + 30) {
    if (Choice c = offer(kTower); c.slot >= 0) return c;
  }
  // Integer division gives 2 at waves 2 and 3, 3 at waves 4 and 5, and the cap of 4 from wave 6,
  // matching the four wire spots in Plan.
  if (wave >= 2 && count[kWires] < std::min(4, wave / 2 + 1)) {
    if (Choice c = offer(kWires); c.slot >= 0) return c;
  }
  // The second house waits for 5 soldiers and the third, allowed from wave 4, for 7.
  if (count[kHouse] < 2 + wave / 4 && soldiers >= 3 + 2 * count[kHouse]) {
    if (Choice c = offer(kHouse); c.slot >= 0) return c;
  }
  if (count[kTank] < wave / 6 && money >= kPrice[kTank] + 50) {
    if (Choice c = offer(kTank); c.slot >= 0) return c;
  }
  return soldier;
}

const fl::Vec3* SurvivalAutoplayer::FreeSpot(fl::World& world, int kind) const {
  const auto placed = world.FindBehaviours<SurvivalHealthUpgrader>();
  for (const fl::Vec3& spot : Plan()[static_cast<std::size_t>(kind)]) {
    if (refused_.count(Key(spot))) continue;
    const bool taken = std::any_of(placed.begin(), placed.end(), [&](const auto* u) {
      const fl::Vec3 p = u->object().position();
      // Height is ignored. Soldier spots in a line are 1.4 apart, so a neighbour in its place does
      // not make a spot count as taken.
      return std::hypot(p.x - spot.x, p.z - spot.z) < kTaken;
    });
    if (!taken) return &spot;
  }
  return nullptr;
}

std::optional<fl::Vec2> SurvivalAutoplayer::LookAt(fl::World& world, const fl::Vec3& at,
                                                   bool scroll) const {
  // Scroll the view there, as a drag would.
  fl::SceneObject* focus = scroll ? world.FindWithTag("FocusTag") : nullptr;
  if (focus) {
    fl::Vec3 p = focus->position();
    p.z = std::clamp(at.z, kFocusMin, kFocusMax);
    focus->set_position(p);
  }
  const fl::Camera* camera = fl::Camera::Main(world);
  if (!camera) return std::nullopt;
  const fl::Vec2 screen(fl::Screen::width(), fl::Screen::height());
  const fl::Vec3 point = fl::WorldToScreen(camera->View(), at, screen);
  // A point behind the camera or off to either side has no place on the screen to touch.
  if (point.z <= 0.0f || point.x < 0.0f || point.x > screen.x) return std::nullopt;
  return fl::Vec2{point.x, point.y};
}

bool SurvivalAutoplayer::TapThreat(fl::World& world) {
  // Aircraft first: a tap shoots one down before its bombs fall; then the tank nearest the
  // base, which each tap wounds.
  std::optional<fl::Vec3> threat;
  for (const PropellerScript* plane : world.FindBehaviours<PropellerScript>()) {
    if (!plane->propeller) threat = plane->object().position();
  }
  if (!threat) {
    float nearest = std::numeric_limits<float>::infinity();
    for (const auto& e : GameController::_I->_Enemies) {
      if (!e || !e->tank) continue;
      const fl::Vec3 p = e->object().position();
      if (p.z < nearest) {
        nearest = p.z;
        threat = p;
      }
    }
  }
  if (!threat) return false;
  // Only what is in view: the camera stays on the base.
  const std::optional<fl::Vec2> at = LookAt(world, *threat, false);
  if (!at) return false;
  world.Service<fl::InputService>().PlayScript(fl::InputScript().Click(0.0, *at));
  return true;
}

bool SurvivalAutoplayer::Place(fl::World& world, const Choice& choice) {
  const fl::Vec3* spot = FreeSpot(world, choice.kind);
  if (!spot) return false;
  const std::optional<fl::Vec2> at = LookAt(world, *spot, true);
  // Checked before the button press, so that a spot out of view leaves no ghost waiting.
  if (!at) return false;
  // Press the button, then hold the ghost on the spot and lift.
  SurvivalController& waves = *GameController::_I->_SurvivalController;
  waves.type()->Call(waves, "StartPlacingObject" + std::to_string(choice.slot));
  world.Service<fl::InputService>().PlayScript(fl::InputScript().Drag(0.0, *at, *at, kHold));
  placing_ = true;
  placing_at_ = *spot;
  // StartPlacingObject itself takes no money, so this is the amount to compare with once the ghost
  // has gone.
  money_before_ = vykreslipenize::penize;
  return true;
}
