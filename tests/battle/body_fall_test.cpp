// A soldier killed beside a tank or its wreck falls clear of it: from every side of the hull,
// whichever way he faced and whichever of the four falls he drew, no part of the laid body
// lies inside the hull, allies and enemies alike. Far from tanks a body falls as he stood.
// A tower guard's body stays on the deck, inside its parapet, and lies as long as any body.

#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "battle/BodyTurn.h"
#include "battle/allyAI.h"
#include "battle/enemyAI.h"
#include "battle_core_world.h"
#include "platform/art/model_parts.h"
#include "platform/components/animation_service.h"
#include "platform/components/animator_component.h"
#include "platform/scene_render/model_renderer.h"

namespace {

using battle_core::kFrame;

fl::SceneObject* Descendant(fl::SceneObject& root, std::string_view name) {
  for (fl::SceneObject* child : root.children()) {
    if (child->name() == name) return child;
    if (fl::SceneObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

class BodyFallTest : public battle_core::BattleCoreTest {
 protected:
  BodyFallTest() {
    world_.Service<fl::AnimationService>();
    UseGameData();
    world_.CreateObject("GameController")->Add<GameController>();
    world_.CreateObject("allytarget")->set_position({0, 0, 200});
    world_.CreateObject("enemytarget")->set_position({0, 0, -200});
  }

  // Spawns the kind at `at` facing `facing`, kills it on its first frame and lets the fall
  // settle; returns the laid body (destroyed by the caller) and the fall it shows.
  fl::SceneObject* KillAndLay(const char* kind, fl::Vec3 at, fl::Quat facing, std::string& fall) {
    fl::SceneObject* soldier = fl::Spawn(kind, at, facing);
    world_.Frame(kFrame);
    if (auto* ally = soldier->Get<allyAI>()) ally->TakeDamage(1000000);
    if (auto* enemy = soldier->Get<enemyAI>()) enemy->TakeDamage(1000000);
    Run(2.5f);
    fall = std::string(soldier->Get<fl::AnimatorComponent>()->CurrentState());
    return soldier;
  }

  // The laid body's feet, hips, chest and the top of the head.
  static std::vector<fl::Vec3> LaidPoints(fl::SceneObject& body) {
    std::vector<fl::Vec3> points;
    for (const char* leg : {"LegL", "LegR"}) {
      points.push_back(Descendant(body, leg)->TransformPoint({0.0f, -0.9f, 0.0f}));
    }
    points.push_back(Descendant(body, "Hips")->position());
    points.push_back(Descendant(body, "Torso")->TransformPoint({0.0f, 0.4f, 0.0f}));
    points.push_back(Descendant(body, "Head")->TransformPoint({0.0f, 0.3f, 0.0f}));
    return points;
  }
};

TEST_F(BodyFallTest, ABodyBesideATankLiesClearOfItsHull) {
  const fl::Quat tank_facing = fl::AngleAxis(30.0f, fl::kUp);
  fl::SceneObject* tank = fl::Spawn("de_tank", {0, 0, 0}, tank_facing);
  world_.Frame(kFrame);
  const fl::Bounds hull = fl::ModelBounds(*tank->Get<fl::ModelRenderer>()->built());
  const auto inside_hull = [&](fl::Vec3 world_point) {
    const fl::Vec3 p = tank->InverseTransformPoint(world_point);
    return p.x > hull.min.x && p.x < hull.max.x && p.z > hull.min.z && p.z < hull.max.z;
  };
  constexpr float kGap = 0.45f;  // between the hull and where the soldier stands
  const fl::Vec3 sides[] = {{hull.max.x + kGap, 0, 0},
                            {hull.min.x - kGap, 0, 0},
                            {0, 0, hull.max.z + kGap},
                            {0, 0, hull.min.z - kGap},
                            {hull.max.x + kGap, 0, hull.min.z + 0.3f}};
  std::set<std::string> falls;
  unsigned seed = 1;
  for (const char* kind : {"us_unit1", "de_enemy1"}) {
    for (const fl::Vec3& side : sides) {
      const fl::Vec3 at = tank->TransformPoint(side);
      for (float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        for (int draw = 0; draw < 3; ++draw) {
          world_.random().Seed(++seed);
          const fl::Quat facing = fl::AngleAxis(turn, fl::kUp) * tank_facing;
          ASSERT_FALSE(inside_hull(at));
          std::string fall;
          fl::SceneObject* body = KillAndLay(kind, at, facing, fall);
          falls.insert(fall);
          for (const fl::Vec3& point : LaidPoints(*body)) {
            const fl::Vec3 p = tank->InverseTransformPoint(point);
            EXPECT_FALSE(inside_hull(point))
                << kind << " at " << side.x << ", " << side.z << " turned " << turn << ": " << fall
                << " lays a point at " << p.x << ", " << p.z << " inside the hull";
          }
          world_.Destroy(body);
          world_.Frame(kFrame);
        }
      }
    }
  }
  EXPECT_EQ(falls.size(), 4u) << "not every fall was laid";
}

// A body turned away from a hull is swung round over the first moment of the fall, not in
// one frame, and the swing holds while the battle is paused.
TEST_F(BodyFallTest, TheTurnAwayFromAHullTakesAMoment) {
  fl::Spawn("de_tank", {0, 0, 0}, fl::IdentityRotation());
  world_.Frame(kFrame);
  int swung = 0;
  for (float facing = 0.0f; facing < 360.0f; facing += 30.0f) {
    fl::SceneObject* soldier =
        fl::Spawn("us_unit1", {1.6f, 0.0f, 0.3f}, fl::AngleAxis(facing, fl::kUp));
    world_.Frame(kFrame);
    const fl::Quat stood = soldier->rotation();
    soldier->Get<allyAI>()->TakeDamage(1000000);
    const bool swings = soldier->Get<BodyTurn>() != nullptr;
    world_.Frame(kFrame);
    const float first = fl::AngleBetween(soldier->rotation(), stood);
    gamecontrols::paused = true;
    Run(0.5f);
    EXPECT_FLOAT_EQ(fl::AngleBetween(soldier->rotation(), stood), first) << "swung while paused";
    gamecontrols::paused = false;
    Run(0.5f);
    const float turned = fl::AngleBetween(soldier->rotation(), stood);
    if (swings) {
      ++swung;
      EXPECT_GT(turned, 20.0f) << "facing " << facing;
      EXPECT_LT(first, turned * 0.5f) << "facing " << facing << ": turned in one frame";
    }
    world_.Destroy(soldier);
    world_.Frame(kFrame);
  }
  EXPECT_GT(swung, 0) << "no fall needed a turn";
}

TEST_F(BodyFallTest, ABodyFarFromTanksFallsAsHeStood) {
  fl::Spawn("de_tank", {0, 0, 0}, fl::IdentityRotation());
  world_.Frame(kFrame);
  const fl::Quat facing = fl::AngleAxis(70.0f, fl::kUp);
  std::string fall;
  fl::SceneObject* body = KillAndLay("us_unit1", {12.0f, 0.0f, 0.0f}, facing, fall);
  EXPECT_LT(fl::AngleBetween(body->rotation(), facing), 0.01f);
}

// The ground marks of a standing soldier go when he falls: his shadow and his side's disc.
TEST_F(BodyFallTest, ALaidBodyKeepsNeitherShadowNorTeamDisc) {
  for (const char* kind : {"us_unit1", "de_enemy1"}) {
    fl::SceneObject* soldier = fl::Spawn(kind, {12.0f, 0.0f, 0.0f}, fl::IdentityRotation());
    world_.Frame(kFrame);
    ASSERT_TRUE(Descendant(*soldier, "Shadow")) << kind;
    ASSERT_TRUE(Descendant(*soldier, "TeamDisc")) << kind;
    if (auto* ally = soldier->Get<allyAI>()) ally->TakeDamage(1000000);
    if (auto* enemy = soldier->Get<enemyAI>()) enemy->TakeDamage(1000000);
    world_.Frame(kFrame);
    EXPECT_FALSE(Descendant(*soldier, "Shadow")) << kind;
    EXPECT_FALSE(Descendant(*soldier, "TeamDisc")) << kind;
    world_.Destroy(soldier);
    world_.Frame(kFrame);
  }
}

TEST_F(BodyFallTest, AKilledTowerGuardLiesOnTheDeckInsideTheParapet) {
  initscript::fraction = 0;  // the guard is the Wehrmacht's
  for (float aimed : {0.0f, 50.0f, 130.0f, 200.0f, 290.0f}) {
    SCOPED_TRACE(testing::Message() << "aimed " << aimed << " off his post");
    fl::SceneObject* tower = fl::Spawn("MissionTower", {4, 0, 7}, fl::AngleAxis(20.0f, fl::kUp));
    world_.Frame(kFrame);
    enemyAI* guard = nullptr;
    for (enemyAI* e : world_.FindBehaviours<enemyAI>()) guard = e->StrazNaVezi ? e : guard;
    ASSERT_TRUE(guard);
    fl::SceneObject& body = guard->object();
    const std::string name = body.name();  // the body is freed once it has sunk
    body.set_rotation(fl::AngleAxis(aimed, fl::kUp) * body.rotation());
    guard->TakeDamage(1000000);
    Run(2.5f);
    for (const fl::Vec3& point : LaidPoints(body)) {
      const fl::Vec3 p = tower->InverseTransformPoint(point);
      EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)), 0.85f)
          << "off the deck at " << p.x << ", " << p.z;
      EXPECT_GT(p.y, 3.2f) << "through the deck";
    }
    Run(12.0f);
    EXPECT_EQ(CountNamed(name), 1) << "gone before his time";
    Run(1.0f);
    EXPECT_EQ(CountNamed(name), 0);
    world_.Destroy(tower);
    world_.Frame(kFrame);
  }
}

}  // namespace
