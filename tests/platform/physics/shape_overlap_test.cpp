/*
 * Checks which pairs of shapes the collision world treats as overlapping. Each row puts a trigger
 * at the default pose and a second, solid collider at a given pose, runs one step, and expects one
 * event or none. Rows mostly come in pairs a little to either side of the touching distance, so an
 * error in size, rotation or scale flips at least one of them. The pose helpers nest, each
 * changing one part of the pose it is given.
 */
#include "collision_script.h"

#include <glm/gtc/quaternion.hpp>

namespace fl::test {
namespace {

// Only the second shape has a pose, so position, rotation and scale are tested on that side alone.
struct OverlapCase {
  const char* name;
  ColliderShape trigger;
  ColliderShape other;
  ColliderPose other_pose;
  bool overlaps;
};

ColliderPose At(float x, float y, float z = 0.0f) {
  ColliderPose pose;
  pose.position = {x, y, z};
  return pose;
}

// A sphere grows by its largest axis: scale (1, 2, 1) makes radius 0.5 into 1, so it touches the
// plain ball at 1.5, between the rows at 1.45 and 1.55. A capsule of height 2 then reaches 2 up,
// touching at 2.5. The sign is ignored: -2 widens the cube to a reach of 1.
ColliderPose Scaled(ColliderPose pose, glm::vec3 scale) {
  pose.scale = scale;
  return pose;
}

// Replaces the rotation and does not add to an earlier one. The axis must have unit length, which
// is why the row with a slanted axis normalizes it.
ColliderPose Turned(ColliderPose pose, float degrees, glm::vec3 axis) {
  pose.rotation = glm::angleAxis(glm::radians(degrees), axis);
  return pose;
}

// A cube turned by 45 degrees points an edge at the trigger and reaches 0.707 instead of 0.5.
// Touching is then at 1.207, between the rows at 1.15 and 1.25.
ColliderPose TurnedAboutY(ColliderPose pose, float degrees) {
  return Turned(pose, degrees, {0, 1, 0});
}

// Lying along x.
ColliderPose Lying(ColliderPose pose) {
  // Capsules stand along y; a quarter turn about z lays them along x.
  return Turned(pose, 90, {0, 0, 1});
}

// Box sizes are full edges, so this reaches 0.5 from its centre. Corners are rounded off by
// distance: a ball at (0.8, 0.8) is 0.42 from the nearest edge and touches, while one at (0.9,
// 0.9) is 0.57 away and does not. These shapes must stay above the table, since it copies them
// while being initialized.
const BoxShape kCube{{0, 0, 0}, {1, 1, 1}};
const SphereShape kBall{{0, 0, 0}, 0.5f};
// The height includes both round ends, leaving a middle segment of length 1. A height below twice
// the radius leaves no segment, so the capsule acts as a sphere.
const CapsuleShape kCapsule{{0, 0, 0}, 0.5f, 2.0f};  // reaches 1 up and down

// Each pair just inside and just outside touching distance.
const OverlapCase kOverlaps[] = {
    {"sphere_sphere_in", kBall, kBall, At(0.95f, 0), true},
    {"sphere_sphere_out", kBall, kBall, At(1.05f, 0), false},
    {"coincident_spheres", kBall, kBall, At(0, 0), true},
    {"box_sphere_face_in", kCube, kBall, At(0.95f, 0), true},
    {"box_sphere_face_out", kCube, kBall, At(1.05f, 0), false},
    {"box_sphere_corner_in", kCube, kBall, At(0.8f, 0.8f), true},
    {"box_sphere_corner_out", kCube, kBall, At(0.9f, 0.9f), false},
    {"box_box_in", kCube, kCube, At(0.95f, 0), true},
    {"box_box_out", kCube, kCube, At(1.05f, 0), false},
    {"box_turned_box_in", kCube, kCube, TurnedAboutY(At(1.15f, 0), 45), true},
    {"box_turned_box_out", kCube, kCube, TurnedAboutY(At(1.25f, 0), 45), false},
    {"capsule_sphere_side_in", kCapsule, kBall, At(0.95f, 0), true},
    {"capsule_sphere_side_out", kCapsule, kBall, At(1.05f, 0), false},
    {"capsule_sphere_cap_in", kCapsule, kBall, At(0, 1.45f), true},
    {"capsule_sphere_cap_out", kCapsule, kBall, At(0, 1.55f), false},
    {"capsule_capsule_end_in", kCapsule, kCapsule, At(0, 1.95f), true},
    {"capsule_capsule_end_out", kCapsule, kCapsule, At(0, 2.05f), false},
    {"capsule_box_in", kCapsule, kCube, At(0, 1.45f), true},
    {"box_lying_capsule_end_in", kCube, kCapsule, Lying(At(1.45f, 0)), true},
    {"box_lying_capsule_end_out", kCube, kCapsule, Lying(At(1.55f, 0)), false},
    {"box_lying_capsule_above_in", kCube, kCapsule, Lying(At(0.3f, 0.95f)), true},
    {"box_lying_capsule_above_out", kCube, kCapsule, Lying(At(0.3f, 1.05f)), false},
    {"crossed_capsules_in", kCapsule, kCapsule, Lying(At(0, 0.6f, 0.95f)), true},
    {"crossed_capsules_out", kCapsule, kCapsule, Lying(At(0, 0.6f, 1.05f)), false},
    {"box_turned_about_two_axes_out", kCube, kCube,
     Turned(At(1.4f, 0.0f), 45, glm::normalize(glm::vec3(0, 1, 1))), false},
    {"capsule_box_out", kCapsule, kCube, At(0, 1.55f), false},
    {"short_capsule_is_a_sphere", CapsuleShape{{0, 0, 0}, 0.5f, 0.2f}, kBall, At(0, 1.05f), false},
    {"sphere_scaled_by_largest_axis_in", kBall, kBall, Scaled(At(1.45f, 0), {1, 2, 1}), true},
    {"sphere_scaled_by_largest_axis_out", kBall, kBall, Scaled(At(1.55f, 0), {1, 2, 1}), false},
    {"capsule_height_scaled_in", kBall, kCapsule, Scaled(At(0, 2.45f), {1, 2, 1}), true},
    {"capsule_height_scaled_out", kBall, kCapsule, Scaled(At(0, 2.55f), {1, 2, 1}), false},
    {"negative_scale_counts_as_positive", kBall, kCube, Scaled(At(1.4f, 0), {-2, 1, 1}), true},
    {"centre_offset_in", kBall, SphereShape{{0, 1, 0}, 0.5f}, At(0, -1.9f), true},
    {"centre_offset_out", kBall, SphereShape{{0, 1, 0}, 0.5f}, At(0, 0.05f), false},
    {"tiny_box_in", BoxShape{{0, 0, 0}, glm::vec3(0.02f)}, kBall, At(0.5f, 0), true},
    {"tiny_box_out", BoxShape{{0, 0, 0}, glm::vec3(0.02f)}, kBall, At(0.52f, 0), false},
    {"flat_box_in", BoxShape{{0, 0, 0}, {2, 0, 2}}, kBall, At(0, 0.45f), true},
    {"flat_box_out", BoxShape{{0, 0, 0}, {2, 0, 2}}, kBall, At(0, 0.55f), false},
};

// GoogleTest finds this by argument lookup and prints the row's name in failures in place of its
// raw bytes.
void PrintTo(const OverlapCase& row, std::ostream* out) {
  *out << row.name;
}

class ShapeOverlap : public testing::TestWithParam<OverlapCase> {};

TEST_P(ShapeOverlap, EntersOnlyWhenVolumesMeet) {
  CollisionWorld world;
  ColliderDesc trigger;
  trigger.shape = GetParam().trigger;
  // One side must be a trigger, because two solids produce no events.
  trigger.trigger = true;
  ColliderDesc other;
  other.shape = GetParam().other;
  other.pose = GetParam().other_pose;
  // A refused shape would also give zero events and let the "out" rows pass for the wrong reason,
  // so both adds are checked first.
  ASSERT_NE(world.Add(trigger), kNoCollider);
  ASSERT_NE(world.Add(other), kNoCollider);
  // It is the world's first step and it holds one pair, so an overlap gives exactly one event.
  EXPECT_EQ(world.Step().size(), GetParam().overlaps ? 1u : 0u);
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Physics, ShapeOverlap, testing::ValuesIn(kOverlaps),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace fl::test
