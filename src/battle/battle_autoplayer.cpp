#include "battle/battle_autoplayer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/flagcollision.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/camera.h"

namespace {

constexpr float kDeployPeriod = 0.5f;  // a player's pace on the buttons
constexpr float kMarchPeriod = 1.5f;
// Placed enemies that never walk: they do not press the player to deploy.
constexpr std::size_t kStanding = 4;
constexpr float kHoldingNear = 6.0f;  // a holding soldier this close to a flag waits on it
constexpr float kFocusMin = 19.7f;
constexpr float kFocusMax = 37.0f;
// Taps aim at the top of the capture zone, above the heads of soldiers in front of it.
constexpr fl::Vec3 kTapAbove{0.0f, 3.2f, 0.0f};

}  // namespace

void BattleAutoplayer::Play(fl::World& world) {
  gamecontrols* controls = world.FindBehaviour<gamecontrols>();
  if (!controls || gamecontrols::victory != 0 || gamecontrols::paused || !GameController::_I) {
    return;
  }
  const float dt = world.clock().delta;
  deploy_timer_ += dt;
  march_timer_ += dt;
  if (deploy_timer_ >= kDeployPeriod) {
    deploy_timer_ = 0.0f;
    Deploy(world);
  }
  if (march_timer_ >= kMarchPeriod) {
    march_timer_ = 0.0f;
    MarchOn(world);
  }
}

void BattleAutoplayer::Deploy(fl::World& world) {
  gamecontrols* controls = world.FindBehaviour<gamecontrols>();
  // The slots with a button, cheapest first.
  std::vector<std::pair<int, int>> offered;  // price, slot
  for (int slot = 1; slot <= 5; ++slot) {
    const int price = controls->realcost(slot);
    if (price > 0) offered.emplace_back(price, slot);
  }
  if (offered.empty()) return;
  std::sort(offered.begin(), offered.end());
  // A squad of line soldiers, with one of the dearer kind after every few: the dearest
  // kinds are support that halts far back, and a line of them alone never advances.
  const std::size_t pick = NextPick(offered.size());
  const auto [price, slot] = offered[pick];
  if (vykreslipenize::penize < price) {
    const GameController& registry = *GameController::_I;
    const bool outnumbered = registry._Enemies.size() >= registry._Allies.size() + kStanding;
    if (!outnumbered || vykreslipenize::penize < offered.front().first) return;
    // Pressed: the cheapest soldier now rather than the planned one later.
    controls->type()->Call(*controls, "SpawnSoldier" + std::to_string(offered.front().second));
    return;
  }
  controls->type()->Call(*controls, "SpawnSoldier" + std::to_string(slot));
  ++deployed_;
}

std::size_t BattleAutoplayer::NextPick(std::size_t kinds) const {
  // By price rank: cheapest, second, ..., and the third-cheapest once in eight.
  static constexpr std::array<std::size_t, 8> kPattern{0, 1, 0, 1, 0, 1, 0, 2};
  return std::min(kPattern[deployed_ % kPattern.size()], kinds - 1);
}

void BattleAutoplayer::MarchOn(fl::World& world) {
  const GameController& registry = *GameController::_I;
  for (const flagcollision* flag : world.FindBehaviours<flagcollision>()) {
    if (flag->flagstate != 2) continue;
    const fl::Vec3 at = flag->object().position();
    const bool waiting = std::any_of(
        registry._Allies.begin(), registry._Allies.end(), [&](const fl::Ref<allyAI>& a) {
          return a && a->stojim && glm::distance(a->object().position(), at) <= kHoldingNear;
        });
    if (!waiting) continue;
    // Scroll the view to the flag, as a drag would, then tap it.
    if (fl::SceneObject* focus = world.FindWithTag("FocusTag")) {
      fl::Vec3 p = focus->position();
      p.z = std::clamp(at.z, kFocusMin, kFocusMax);
      focus->set_position(p);
    }
    const fl::Camera* camera = fl::Camera::Main(world);
    if (!camera) return;
    const fl::Vec2 screen(fl::Screen::width(), fl::Screen::height());
    const fl::Vec3 point = fl::WorldToScreen(camera->View(), at + kTapAbove, screen);
    if (point.z <= 0.0f) return;
    world.Service<fl::InputService>().PlayScript(fl::InputScript().Click(0.0, {point.x, point.y}));
    return;  // one tap at a time
  }
}
