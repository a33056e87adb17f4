/*
 * Gives each test a fresh field and leaves the units to be driven by frames. The constructor sets
 * the static game state and the templates, and the builders then assemble an object, attach the
 * unit component and fill in its references. A test's own setup function runs last, so its values
 * win over the builder's and are in place before the next frame. The returned pointers are plain
 * ones, so a test that outlives a unit has to watch it through a reference.
 */
#pragma once
// A strip of battlefield for unit behaviour tests: a scene controller, the two walk targets,
// marker templates for every effect and sound a unit spawns, and builders for bare allied
// and enemy units (trigger capsule, agent off the mesh, health bar) placed in code.

#include <functional>
#include <string>

#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle/vykreslipenize.h"
#include "platform/components/animator_component.h"
#include "platform/components/nav_agent.h"
#include "platform/components/nav_obstacle.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/capsule_collider.h"
#include "platform/scene_render/health_bar_display.h"
#include "state/initscript.h"
#include "support_test_world.h"

namespace unit_testing {

using support_testing::kFrame;

class UnitField : public support_testing::SupportTest {
 protected:
  UnitField() {
    UseTempData({{"templates/HitPart.json", kMarker},
                 {"templates/HitPuff.json", kMarker},
                 {"templates/Shot.json", kMarker},
                 {"templates/Shell.json", kMarker},
                 {"templates/HealSparkle.json", kMarker},
                 {"templates/HealPulse.json", kMarker},
                 {"templates/BuffPulse.json", kMarker},
                 {"templates/GoUS.json", kMarker},
                 {"templates/GoGER.json", kMarker}});
    // These statics outlive a single test, so they are written again for each one. The money of
    // 500 is the base the reward test counts from.
    initscript::bloodOn = 1;
    initscript::canplaygo = true;
    gamecontrols::loadgo = false;
    vykreslipenize::penize = 500;
    // A fixed seed makes the random draws repeat from run to run.
    world_.random().Seed(7);
    controller_ = AddSceneController(false);
    // The goals lie 100 units away on opposite sides: allies head for +z, enemies for -z.
    ally_goal_ = world_.CreateObject("allytarget");
    ally_goal_->set_position({0.0f, 0.0f, 100.0f});
    enemy_goal_ = world_.CreateObject("enemytarget");
    enemy_goal_->set_position({0.0f, 0.0f, -100.0f});
  }

  allyAI* AddAlly(fl::Vec3 at, const std::function<void(allyAI&)>& setup = {}) {
    fl::SceneObject* o = Body("Ally", "ally", at);
    auto* a = o->Add<allyAI>();
    a->hpbar = a->hpGO = o->FindChild("Bar");
    a->myanimator = o->Get<fl::AnimatorComponent>();
    a->vystrelzvuk = {"Shot"};
    a->tankstrela = {"Shell"};
    a->healparticle = {"HealSparkle"};
    a->healGO = {"HealPulse"};
    a->commandbuffGO = {"BuffPulse"};
    a->flagtapUSSOUND = {"GoUS"};
    a->flagtapGERSOUND = {"GoGER"};
    if (setup) setup(*a);
    return a;
  }

  // A tank's hull carries the agent and the wreck obstacle; the unit rides on it.
  allyAI* AddAllyTank(fl::Vec3 at) {
    fl::SceneObject* hull = world_.CreateObject("Hull");
    hull->set_position(at);
    // Body also puts an agent on the unit's own object, so a tank has two. Speed reads the one on
    // the unit, not this one on the hull.
    hull->Add<fl::NavAgent>();
    hull->Add<fl::NavObstacle>();
    allyAI* a = AddAlly(at, [hull](allyAI& u) {
      u.tank = true;
      u.TankBody = hull;
      u.myanimator = nullptr;
    });
    a->object().SetParent(hull);
    return a;
  }

  // Unlike AddAlly, this leaves the unit's animator reference unset although the object has the
  // component. The pause test relies on that.
  enemyAI* AddEnemy(fl::Vec3 at, const std::function<void(enemyAI&)>& setup = {}) {
    fl::SceneObject* o = Body("Enemy", "enemy", at);
    auto* e = o->Add<enemyAI>();
    e->hpbar = e->hpGO = o->FindChild("Bar");
    e->vystrelzvuk = {"Shot"};
    e->tankstrela = {"Shell"};
    if (setup) setup(*e);
    return e;
  }

  // A trigger volume with a tag, as pulses, explosions, zones and march orders are.
  fl::Collider& Volume(const char* tag, fl::Vec3 at, fl::Vec3 size) {
    // The tag doubles as the object's name. The volume stays in place until something destroys it.
    fl::SceneObject* o = world_.CreateObject(tag);
    o->set_tag(tag);
    o->set_position(at);
    auto* box = o->Add<fl::BoxCollider>();
    box->size = size;
    box->is_trigger = true;
    return *box;
  }

  static float Speed(const fl::Behaviour& unit) {
    return unit.object().Get<fl::NavAgent>()->speed();
  }
  // This and BarFill do not check that the bar exists, so call them only before a death has
  // removed it.
  static bool BarShown(const fl::Behaviour& unit) {
    return unit.object().FindChild("Bar")->active_self();
  }
  static float BarFill(const fl::Behaviour& unit) {
    return unit.object().FindChild("Bar")->Get<fl::HealthBarDisplay>()->fill;
  }

  GameController* controller_ = nullptr;
  fl::SceneObject* ally_goal_ = nullptr;
  fl::SceneObject* enemy_goal_ = nullptr;

 private:
  // An empty object is enough, since the tests only count spawned objects by name.
  static constexpr const char* kMarker = R"({"object": {}})";

  fl::SceneObject* Body(const char* name, const char* tag, fl::Vec3 at) {
    fl::SceneObject* o = world_.CreateObject(name);
    o->set_tag(tag);
    o->set_position(at);
    auto* capsule = o->Add<fl::CapsuleCollider>();
    // A centre at 0.9 with a height of 1.8 makes the capsule reach from the ground at 0 up to 1.8.
    capsule->center = {0.0f, 0.9f, 0.0f};
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    capsule->is_trigger = true;
    o->Add<fl::NavAgent>();
    o->Add<fl::AnimatorComponent>();
    // The bar must exist before the builders look it up by this name to fill in the unit's
    // references.
    world_.CreateObject("Bar", o)->Add<fl::HealthBarDisplay>();
    return o;
  }
};

}  // namespace unit_testing
