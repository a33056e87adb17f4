/*
 * Checks the collision world's handling of bad input and the layer table's rules. Descriptions
 * with one invalid field go to Add, which must refuse them; setters given bad values or dead ids
 * must return false and leave the world as it was. Where the world's state can't be read directly,
 * the next Step shows it through its trigger events. The layer test needs no world and works on
 * the table alone.
 */
#include "collision_script.h"

#include "platform/core/log.h"

#include <cmath>
#include <limits>

namespace fl::test {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct BadDescCase {
  const char* name;
  ColliderDesc desc;
};

// Starts from a default description, which the world accepts, and spoils one thing, so a refusal
// can only come from that change. A plain function pointer is enough because the lambdas capture
// nothing.
ColliderDesc With(void (*change)(ColliderDesc&)) {
  ColliderDesc desc;
  change(desc);
  return desc;
}

// Layers run from 0 to 31, so the first two rows sit one step outside each end. An all-zero
// quaternion describes no rotation, which makes it as invalid as a NaN.
const BadDescCase kBadDescs[] = {
    {"layer_below_range", With([](ColliderDesc& d) { d.layer = -1; })},
    {"layer_above_range", With([](ColliderDesc& d) { d.layer = 32; })},
    {"negative_box_size", With([](ColliderDesc& d) {
       d.shape = BoxShape{{}, {1, -1, 1}};
     })},
    {"negative_radius", With([](ColliderDesc& d) {
       d.shape = SphereShape{{}, -0.5f};
     })},
    {"nan_capsule_height", With([](ColliderDesc& d) {
       d.shape = CapsuleShape{{}, 0.5f, kNaN};
     })},
    {"nan_centre", With([](ColliderDesc& d) {
       d.shape = SphereShape{{kNaN, 0, 0}, 0.5f};
     })},
    {"nan_position", With([](ColliderDesc& d) { d.pose.position.y = kNaN; })},
    {"infinite_scale",
     With([](ColliderDesc& d) { d.pose.scale.x = std::numeric_limits<float>::infinity(); })},
    {"zero_rotation", With([](ColliderDesc& d) { d.pose.rotation = glm::quat(0, 0, 0, 0); })},
};

TEST(CollisionWorld, RejectsInvalidCollidersWithALoggedError) {
  int errors = 0;
  // The sink adds 1 for an error and 0 for other levels, so warnings or notes don't disturb the
  // count.
  log::SetSink([&](log::Level level, std::string_view) { errors += level == log::Level::kError; });
  CollisionWorld world;
  for (const auto& row : kBadDescs) {
    SCOPED_TRACE(row.name);
    const int before = errors;
    EXPECT_EQ(world.Add(row.desc), kNoCollider);
    // One error per refused collider, neither silent nor repeated.
    EXPECT_EQ(errors, before + 1);
  }
  // The sink refers to the local counter, so it must be taken out before this function returns.
  log::SetSink(nullptr);
  EXPECT_TRUE(world.Step().empty());
}

TEST(CollisionWorld, BadPoseIsRefusedAndTheOldOneKept) {
  CollisionScript script;
  script.Add("T", TriggerBox(glm::vec3(0.0f)));
  script.Add("U", UnitSphere(glm::vec3(0.5f, 0, 0)));
  ASSERT_EQ(script.Step(), std::vector<std::string>{"enter T U"});

  ColliderPose nan_pose;
  nan_pose.position.x = kNaN;
  EXPECT_FALSE(script.world.SetPose(script.Id("U"), nan_pose));
  ColliderPose zero_rotation;
  // The position is valid and far away. If the pose were taken in part before the rotation was
  // refused, the last step would report an exit.
  zero_rotation.position.x = 10.0f;
  zero_rotation.rotation = glm::quat(0, 0, 0, 0);
  EXPECT_FALSE(script.world.SetPose(script.Id("U"), zero_rotation));
  EXPECT_FALSE(script.world.SetLayer(script.Id("U"), 40));
  EXPECT_FALSE(script.world.SetShape(script.Id("U"), SphereShape{glm::vec3(0.0f), -1.0f}));
  // A single "stay" covers all four refusals: U still has its old place, layer and shape.
  EXPECT_EQ(script.Step(), std::vector<std::string>{"stay T U"});
}

TEST(CollisionWorld, UnknownAndRemovedIdsChangeNothing) {
  CollisionWorld world;
  const ColliderId removed = world.Add(ColliderDesc{});
  ASSERT_TRUE(world.Remove(removed));
  // Three kinds of dead id: the reserved one, one that was valid until removed, and one never
  // handed out.
  for (const ColliderId id : {kNoCollider, removed, ColliderId{999}}) {
    EXPECT_FALSE(world.Contains(id));
    EXPECT_FALSE(world.Remove(id));
    EXPECT_FALSE(world.SetPose(id, ColliderPose{}));
    EXPECT_FALSE(world.SetShape(id, BoxShape{}));
    EXPECT_FALSE(world.SetEnabled(id, false));
    EXPECT_FALSE(world.SetTrigger(id, true));
    EXPECT_FALSE(world.SetLayer(id, 1));
    EXPECT_FALSE(world.SetUser(id, 5));
  }
  const ColliderId next = world.Add(ColliderDesc{});
  // Ids grow, so an old id held after removal can't come to mean a newer collider.
  EXPECT_GT(next, removed) << "ids are never reused";
}

TEST(CollisionLayers, NamesAndSymmetricMatrix) {
  CollisionLayers layers;
  layers.SetName(8, "units");
  // Layer 40 doesn't exist, so the name is dropped and can't be found afterwards.
  layers.SetName(40, "ignored");
  EXPECT_EQ(layers.Find("units"), 8);
  EXPECT_EQ(layers.Find("ignored"), std::nullopt);
  EXPECT_EQ(layers.Find(""), std::nullopt);
  EXPECT_EQ(layers.Name(8), "units");
  EXPECT_EQ(layers.Name(-1), "");

  // In a new table layers interact until told otherwise.
  EXPECT_TRUE(layers.Interacts(3, 31));
  // Set as (31, 3) and read back both ways: one call clears bit 31 in the mask of 3 and bit 3 in
  // the mask of 31.
  layers.SetInteracts(31, 3, false);
  EXPECT_FALSE(layers.Interacts(3, 31));
  EXPECT_FALSE(layers.Interacts(31, 3));
  EXPECT_EQ(layers.Mask(3), kAllLayers & ~(1u << 31));
  EXPECT_EQ(layers.Mask(31), kAllLayers & ~(1u << 3));
  // A layer can be cut off from itself, which keeps its own members from meeting each other.
  layers.SetInteracts(5, 5, false);
  EXPECT_FALSE(layers.Interacts(5, 5));
  // An out-of-range layer interacts with nothing, and its mask is 0 to match.
  EXPECT_FALSE(layers.Interacts(0, 32));
  EXPECT_EQ(layers.Mask(32), 0u);
}

}  // namespace
}  // namespace fl::test
