/*
 * Casts rays through a small fixed scene and checks which collider is hit first, at what distance,
 * and with what point, normal and user value. The fixture places the colliders on one line, so a
 * changed mask, length or trigger setting moves the answer from one to the next. Hits carry an id,
 * which NameOf turns into a readable name. No test here calls Step: queries must answer from the
 * colliders as they are now.
 */
#include "collision_script.h"

#include <optional>

namespace fl::test {
namespace {

// Along +x from the origin: a disabled box, a tap sphere (trigger), a wall and a far box.
class RayCastWorld : public testing::Test {
 protected:
  // Near faces along the ray: disabled at 1, tap at 2.5, wall at 5.5, far at 8.5. The boxes come
  // from TriggerBox, so the trigger flag is cleared to make them solid. Each collider has its own
  // layer (0, 3, 1 and 2 in that order), so a mask can pick out any one of them.
  RayCastWorld() {
    auto disabled = TriggerBox({1.5f, 0, 0}, glm::vec3(1.0f), 0);
    disabled.trigger = false;
    disabled.enabled = false;
    script.Add("disabled", disabled);
    auto tap = UnitSphere({3.0f, 0, 0}, 3);
    tap.trigger = true;
    script.Add("tap", tap);
    auto wall = TriggerBox({6.0f, 0, 0}, glm::vec3(1.0f), 1);
    wall.trigger = false;
    script.Add("wall", wall);
    auto far = TriggerBox({9.0f, 0, 0}, glm::vec3(1.0f), 2);
    far.trigger = false;
    script.Add("far", far);
  }

  // An empty result means the ray missed, while "unknown" means it hit an id outside the fixture,
  // so the two can't be confused in a failed comparison.
  std::optional<std::string> NameOf(const std::optional<RayHit>& hit) const {
    if (!hit) return std::nullopt;
    for (const char* name : {"disabled", "tap", "wall", "far"}) {
      if (script.Id(name) == hit->collider) return name;
    }
    return "unknown";
  }

  CollisionScript script;
};

// The distance counts only for rows that expect a hit; misses carry 0 as a filler.
struct RayCase {
  const char* name;
  glm::vec3 direction;
  float length;
  std::uint32_t mask;
  TriggerHits triggers;
  std::optional<std::string> expected;
  float distance;
};

// The 2.2 ray passes through the disabled box but ends short of the tap at 2.5, so that row tests
// both at once. With direction (4, 0, 0) the distance is still 2.5 and not 0.625, because it is
// measured in world units and not in multiples of the direction.
const RayCase kRays[] = {
    {"nearest_is_the_tap_trigger", {1, 0, 0}, 100, kAllLayers, TriggerHits::kInclude, "tap", 2.5f},
    {"triggers_ignored", {1, 0, 0}, 100, kAllLayers, TriggerHits::kIgnore, "wall", 5.5f},
    {"mask_skips_nearer_layers", {1, 0, 0}, 100, 1u << 2, TriggerHits::kInclude, "far", 8.5f},
    {"mask_of_two_layers",
     {1, 0, 0},
     100,
     (1u << 1) | (1u << 2),
     TriggerHits::kInclude,
     "wall",
     5.5f},
    {"empty_mask", {1, 0, 0}, 100, 0, TriggerHits::kInclude, std::nullopt, 0},
    {"too_short_and_disabled_not_hit",
     {1, 0, 0},
     2.2f,
     kAllLayers,
     TriggerHits::kInclude,
     std::nullopt,
     0},
    {"just_long_enough", {1, 0, 0}, 2.6f, kAllLayers, TriggerHits::kInclude, "tap", 2.5f},
    {"direction_need_not_be_unit", {4, 0, 0}, 100, kAllLayers, TriggerHits::kInclude, "tap", 2.5f},
    {"away_from_everything", {-1, 0, 0}, 100, kAllLayers, TriggerHits::kInclude, std::nullopt, 0},
    {"zero_direction", {0, 0, 0}, 100, kAllLayers, TriggerHits::kInclude, std::nullopt, 0},
    {"zero_length", {1, 0, 0}, 0, kAllLayers, TriggerHits::kInclude, std::nullopt, 0},
    {"negative_length", {1, 0, 0}, -5, kAllLayers, TriggerHits::kInclude, std::nullopt, 0},
};

TEST_F(RayCastWorld, NearestHitHonoursMaskTriggersAndLength) {
  for (const RayCase& ray : kRays) {
    SCOPED_TRACE(ray.name);
    const auto hit =
        script.world.RayCast({0, 0, 0}, ray.direction, ray.length, ray.mask, ray.triggers);
    // Comparing optionals also covers the misses. It must be fatal, since the distance check below
    // means nothing for the wrong collider.
    ASSERT_EQ(NameOf(hit), ray.expected);
    if (hit) {
      EXPECT_NEAR(hit->distance, ray.distance, 1e-3f);
    }
  }
}

TEST_F(RayCastWorld, HitCarriesPointNormalAndUserValue) {
  // Down onto the top face of the wall, then at the tap sphere from above at an angle.
  const auto top = script.world.RayCast({6.2f, 5, 0.1f}, {0, -1, 0}, 10);
  ASSERT_EQ(NameOf(top), "wall");
  EXPECT_NEAR(top->point.x, 6.2f, 1e-3f);
  EXPECT_NEAR(top->point.y, 0.5f, 1e-3f);
  EXPECT_NEAR(top->point.z, 0.1f, 1e-3f);
  EXPECT_NEAR(top->normal.y, 1.0f, 1e-3f);
  // The wall's top is at y = 0.5, so a ray starting at y = 5 travels 4.5.
  EXPECT_NEAR(top->distance, 4.5f, 1e-3f);

  // The ray aims at the sphere's centre, so it stops one radius short of it and the normal points
  // straight back along the ray, with equal y and z.
  const auto ball = script.world.RayCast({3, 3, 3}, {0, -1, -1}, 10);
  ASSERT_EQ(NameOf(ball), "tap");
  const float expected = 3.0f * std::sqrt(2.0f) - 0.5f;
  EXPECT_NEAR(ball->distance, expected, 1e-3f);
  EXPECT_NEAR(ball->normal.y, std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(ball->normal.z, std::sqrt(0.5f), 1e-3f);

  // The hit returns the value set most recently, not the one given when the collider was added.
  ASSERT_TRUE(script.world.SetUser(script.Id("tap"), 77));
  EXPECT_EQ(script.world.RayCast({0, 0, 0}, {1, 0, 0}, 100)->user, 77u);
}

TEST_F(RayCastWorld, SeesMovesAndRemovalsBeforeTheNextStep) {
  // The box is centred on z = 4 with edges of 1, so its near face lies at 3.5.
  script.MoveTo("far", {0, 0, 4});
  const auto moved = script.world.RayCast({0, 0, 0}, {0, 0, 1}, 10);
  ASSERT_EQ(NameOf(moved), "far");
  EXPECT_NEAR(moved->distance, 3.5f, 1e-3f);

  ASSERT_TRUE(script.world.Remove(script.Id("tap")));
  EXPECT_EQ(NameOf(script.world.RayCast({0, 0, 0}, {1, 0, 0}, 100)), "wall");
  // With the tap gone the wall was nearest; enabling this box puts a face at 1 in front of it.
  ASSERT_TRUE(script.world.SetEnabled(script.Id("disabled"), true));
  EXPECT_EQ(NameOf(script.world.RayCast({0, 0, 0}, {1, 0, 0}, 100)), "disabled");
}

TEST_F(RayCastWorld, ColliderAroundTheOriginIsNotHit) {
  // The ray starts at the centre of the tap sphere. Triggers count by default, as the tests above
  // show, so the sphere is skipped because it surrounds the origin.
  EXPECT_EQ(NameOf(script.world.RayCast({3, 0, 0}, {1, 0, 0}, 100)), "wall");
}

}  // namespace
}  // namespace fl::test
