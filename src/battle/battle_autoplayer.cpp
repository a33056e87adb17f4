#include "battle/battle_autoplayer.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "battle/GameController.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/flagcollision.h"
#include "battle/gamecontrols.h"
#include "battle/vykreslipenize.h"
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/render/camera_math.h"
#include "platform/scene_physics/camera.h"
#include "state/initscript.h"

namespace {

constexpr float kDeployPeriod = 0.5f;  // a player's pace on the buttons
constexpr float kMarchPeriod = 1.5f;
constexpr int kAircraft = 7;
constexpr int kTank = 8;
// Shares of the squad by infantry kind 1 ... 6. Riflemen carry the fight: squads with more of
// the dearer kinds lost more battles, as the money ran out before they reached the far end.
// The marksman costs two riflemen and fires a fifth as often, so he has no share.
constexpr std::array<float, 7> kShare{0.0f, 6.0f, 1.0f, 0.0f, 0.25f, 0.25f, 0.5f};
// Air support crosses the field and is gone: no second one while the first is overhead.
constexpr float kAircraftPause = 15.0f;
// Money beyond the price at which the dear kinds are bought with nothing to save for.
constexpr int kRich = 250;
constexpr float kHoldingNear = 6.0f;  // a holding soldier this close to a flag waits on it
constexpr float kFocusMin = 19.7f;
constexpr float kFocusMax = 37.0f;
// Taps aim at the top of the capture zone, above the heads of soldiers in front of it.
constexpr fl::Vec3 kTapAbove{0.0f, 3.2f, 0.0f};

int SlotKind(int slot) {
  static constexpr std::array<int*, 5> kUs{&initscript::UStroop1, &initscript::UStroop2,
                                           &initscript::UStroop3, &initscript::UStroop4,
                                           &initscript::UStroop5};
  static constexpr std::array<int*, 5> kGer{&initscript::GERtroop1, &initscript::GERtroop2,
                                            &initscript::GERtroop3, &initscript::GERtroop4,
                                            &initscript::GERtroop5};
  return *(initscript::fraction == 0 ? kUs : kGer)[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

void BattleAutoplayer::Play(fl::World& world) {
  gamecontrols* controls = world.FindBehaviour<gamecontrols>();
  if (!controls || !GameController::_I || gamecontrols::victory != 0 || gamecontrols::paused) {
    return;
  }
  const float dt = world.clock().delta;
  clock_ += dt;
  deploy_timer_ += dt;
  march_timer_ += dt;
  if (deploy_timer_ >= kDeployPeriod) {
    deploy_timer_ = 0.0f;
    Deploy(*controls);
  }
  if (march_timer_ >= kMarchPeriod) {
    march_timer_ = 0.0f;
    MarchOn(world);
  }
}

void BattleAutoplayer::Deploy(gamecontrols& controls) {
  std::vector<Offer> offers;
  for (int slot = 1; slot <= 5; ++slot) {
    const int kind = SlotKind(slot);
    const int price = controls.realcost(slot);
    if (price > 0 && kind >= 1 && kind <= kTank) offers.push_back({slot, kind, price});
  }
  if (offers.empty()) return;
  const auto offer_of = [&](int kind) -> const Offer* {
    const auto it =
        std::find_if(offers.begin(), offers.end(), [&](const Offer& o) { return o.kind == kind; });
    return it == offers.end() ? nullptr : &*it;
  };
  const Offer& cheapest =
      *std::min_element(offers.begin(), offers.end(),
                        [](const Offer& a, const Offer& b) { return a.price < b.price; });

  const GameController& registry = *GameController::_I;
  std::size_t walking = 0;
  bool enemy_tank = false;
  for (const auto& e : registry._Enemies) {
    if (!e) continue;
    enemy_tank = enemy_tank || e->tank;
    if (!e->tank && !e->stojicienemy) ++walking;
  }
  const bool own_tank = std::any_of(registry._Allies.begin(), registry._Allies.end(),
                                    [](const fl::Ref<allyAI>& a) { return a && a->tank; });
  const bool pressed = walking > registry._Allies.size();
  const int money = vykreslipenize::penize;
  const bool aircraft_ready = clock_ - last_aircraft_ >= kAircraftPause;
  const Offer* tank = own_tank ? nullptr : offer_of(kTank);
  const Offer* aircraft = aircraft_ready ? offer_of(kAircraft) : nullptr;

  // What to save for: a tank against a tank, else air support against it; spare money buys
  // the dear kinds anyway.
  const Offer* heavy = nullptr;
  if (enemy_tank) heavy = tank ? tank : aircraft;
  if (!heavy && aircraft && money >= aircraft->price + kRich) heavy = aircraft;
  if (!heavy && tank && money >= tank->price + kRich) heavy = tank;

  const Offer* planned = heavy ? heavy : MostLacking(offers);
  if (planned && money >= planned->price) {
    Press(controls, *planned);
  } else if ((pressed || !planned) && money >= cheapest.price) {
    // Outnumbered: a soldier now rather than the planned one later.
    Press(controls, cheapest);
  }
}

const BattleAutoplayer::Offer* BattleAutoplayer::MostLacking(
    const std::vector<Offer>& offers) const {
  const auto share = [](int kind) { return kShare[static_cast<std::size_t>(kind)]; };
  float total_share = 0.0f;
  int total_deployed = 0;
  for (const Offer& o : offers) {
    if (o.kind >= kAircraft) continue;
    total_share += share(o.kind);
    total_deployed += deployed_[static_cast<std::size_t>(o.kind)];
  }
  if (total_share <= 0.0f) return nullptr;
  const Offer* best = nullptr;
  float best_lack = 0.0f;
  for (const Offer& o : offers) {
    if (o.kind >= kAircraft || share(o.kind) <= 0.0f) continue;
    const float want = share(o.kind) / total_share;
    const float have = total_deployed == 0
                           ? 0.0f
                           : static_cast<float>(deployed_[static_cast<std::size_t>(o.kind)]) /
                                 static_cast<float>(total_deployed);
    if (!best || want - have > best_lack) {
      best = &o;
      best_lack = want - have;
    }
  }
  return best;
}

void BattleAutoplayer::Press(gamecontrols& controls, const Offer& offer) {
  controls.type()->Call(controls, "SpawnSoldier" + std::to_string(offer.slot));
  ++deployed_[static_cast<std::size_t>(offer.kind)];
  if (offer.kind == kAircraft) last_aircraft_ = clock_;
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
