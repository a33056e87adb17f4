#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/world.h"

namespace fl {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

struct RotationCase {
  const char* what;
  Vec3 euler;
  Vec3 forward;  // where +z ends up
  Vec3 up;       // where +y ends up
};

// The left-handed frame: +y turns forward toward +x, +x tips forward down, +z rolls up toward -x.
const RotationCase kRotations[] = {
    {"none", {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {"yaw 90", {0, 90, 0}, {1, 0, 0}, {0, 1, 0}},
    {"yaw -90", {0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
    {"pitch 90", {90, 0, 0}, {0, -1, 0}, {0, 0, 1}},
    {"roll 90", {0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},
    {"z then x then y", {90, 90, 0}, {0, -1, 0}, {1, 0, 0}},
};

TEST(Rotation, EulerAxesFollowTheLeftHandedFrame) {
  for (const auto& c : kRotations) {
    SCOPED_TRACE(c.what);
    const Quat q = FromEuler(c.euler);
    // Two axes are needed, since forward alone would not show a roll. For {90, 90, 0} the pitch
    // sends forward to -y, where yaw leaves it, and up to +z, which yaw then turns to +x.
    ExpectNear(q * kForward, c.forward);
    ExpectNear(q * kUp, c.up);
  }
}

TEST(Rotation, EulerRoundTripsIntoZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {80, 190, 350}, {0, 359, 0}, {300, 45, 0}};
  for (Vec3 e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << " " << e.y << " " << e.z);
    const Vec3 back = ToEuler(FromEuler(e));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      // The range is half open, so a full turn has to come back as 0, not 360.
      EXPECT_LT(back[i], 360.0f);
    }
    // Compares the rotations and not the numbers, since an input of -10 can only return as an
    // equivalent such as 350.
    EXPECT_LT(AngleBetween(FromEuler(back), FromEuler(e)), 0.01f);
  }
  // Straight down keeps its yaw in y.
  EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler({90, 30, 0}))), FromEuler({90, 30, 0})),
            0.05f);
}

TEST(Rotation, LookRotationAndInterpolation) {
  ExpectNear(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
  ExpectNear(LookRotation({1, 0, 0}) * kUp, {0, 1, 0});
  ExpectNear(LookRotation({0, -1, 0}) * kForward, {0, -1, 0});  // parallel to up: still a rotation
  // A zero direction has nothing to look along and must give the identity, not NaN.
  EXPECT_LT(AngleBetween(LookRotation({0, 0, 0}), IdentityRotation()), 1e-3f);
  const Quat a = IdentityRotation();
  const Quat b = FromEuler({0, 90, 0});
  EXPECT_NEAR(ToEuler(SlerpRotation(a, b, 0.5f)).y, 45.0f, 1e-3f);
  // Halfway between two rotations a normalized linear blend meets the arc blend by symmetry, so
  // both give 45.
  EXPECT_NEAR(ToEuler(LerpRotation(a, b, 0.5f)).y, 45.0f, 1e-3f);
  EXPECT_NEAR(ToEuler(SlerpRotation(a, b, 2.0f)).y, 90.0f, 1e-3f);  // t is clamped
}

TEST(Transform, ParentChildPosesAndMoves) {
  World world;
  SceneObject* parent = world.CreateObject("parent");
  SceneObject* child = world.CreateObject("child", parent);
  parent->set_position({10, 0, 0});
  parent->set_euler_angles({0, 90, 0});
  child->set_local_position({0, 0, 2});
  // The parent's yaw turns the child's local +z offset of 2 into world +x, so 10 + 2 = 12.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});

  child->set_position({10, 5, 0});
  // The child now sits straight above the parent, on its yaw axis, so the parent's rotation does
  // not change the offset.
  ExpectNear(child->local_position(), {0, 5, 0});

  child->Translate({0, 0, 1});  // own forward is world +x
  ExpectNear(child->position(), {11, 5, 0});
  child->Translate({0, 0, 1}, Space::kWorld);
  ExpectNear(child->position(), {11, 5, 1});

  child->Rotate({0, 1, 0}, 90.0f, Space::kWorld);
  // A quarter turn about world up takes the forward axis from +x to -z, continuing the yaw that
  // already took +z to +x.
  ExpectNear(child->forward(), {0, 0, -1});
  child->LookAt(child->position() + Vec3(0, 0, 5));
  ExpectNear(child->forward(), {0, 0, 1});

  parent->set_local_scale({2, 2, 2});
  ExpectNear(child->lossy_scale(), {2, 2, 2});
  // The round trip passes through the parent's position, yaw and scale of 2 together, so the
  // inverse must undo them in the reverse order.
  ExpectNear(parent->InverseTransformPoint(parent->TransformPoint({1, 2, 3})), {1, 2, 3});

  // The parent is yawed by 90 degrees, so keeping the world facing means that the local rotation
  // has to be recomputed.
  child->SetParent(nullptr);  // keeps its world pose
  ExpectNear(child->forward(), {0, 0, 1});
  EXPECT_EQ(child->parent(), nullptr);
}

// The world transform worked out from scratch up the chain of parents, as before it was kept.
Mat4 ChainMatrix(const SceneObject& o) {
  return o.parent() ? ChainMatrix(*o.parent()) * o.local_matrix() : o.local_matrix();
}
Vec3 ChainScale(const SceneObject& o) {
  return o.parent() ? ChainScale(*o.parent()) * o.local_scale() : o.local_scale();
}
Vec3 ChainPosition(const SceneObject& o) {
  return o.parent() ? Vec3(ChainMatrix(*o.parent()) * Vec4(o.local_position(), 1.0f))
                    : o.local_position();
}
// Bit for bit: a kept transform must give the same numbers, not nearly the same.
void ExpectSameAsChain(const SceneObject& o) {
  SCOPED_TRACE(o.Path());
  const Mat4 m = ChainMatrix(o);
  const Vec3 s = ChainScale(o);
  const Vec3 p = ChainPosition(o);
  EXPECT_EQ(std::memcmp(&o.world_matrix(), &m, sizeof m), 0);
  const Vec3 kept_scale = o.lossy_scale();
  const Vec3 kept_position = o.position();
  EXPECT_EQ(std::memcmp(&kept_scale, &s, sizeof s), 0);
  EXPECT_EQ(std::memcmp(&kept_position, &p, sizeof p), 0);
}

TEST(Transform, KeptWorldTransformFollowsEveryChange) {
  World world;
  SceneObject* root = world.CreateObject("root");
  SceneObject* arm = world.CreateObject("arm", root);
  SceneObject* hand = world.CreateObject("hand", arm);
  SceneObject* other = world.CreateObject("other");
  other->set_position({-3, 1, 2});
  root->set_position({1, 2, 3});
  arm->set_local_position({0.3f, 1.1f, -0.2f});
  arm->set_local_euler_angles({10, 20, 30});
  hand->set_local_position({0, 0.7f, 0.1f});
  hand->set_local_scale({1.5f, 0.5f, 2.0f});
  const std::vector<SceneObject*> all{root, arm, hand, other};
  int checks = 0;
  const auto check = [&all, &checks](const char* after) {
    SCOPED_TRACE(after);
    // Every other time, read first as drawing a model does: each just after its parent.
    if (++checks % 2 == 0) {
      for (const SceneObject* o : all) {
        if (o->parent()) (void)o->parent()->world_matrix();
        const Mat4 m = ChainMatrix(*o);
        EXPECT_EQ(std::memcmp(&o->world_matrix_after_parent(), &m, sizeof m), 0) << o->Path();
      }
    }
    for (const SceneObject* o : all) ExpectSameAsChain(*o);
  };
  check("set up");
  // Read the hand first, then change something above it: the hand must follow.
  root->set_position({4, 0, -1});
  check("root moved");
  root->set_local_rotation(FromEuler({0, 75, 0}));
  check("root turned");
  root->set_local_scale({2, 2, 2});
  check("root scaled");
  arm->Rotate({5, 0, 0});
  check("arm rotated");
  arm->set_local_euler_angles({-40, 0, 12});
  check("arm posed by angles");
  arm->Translate({0, 0, 1});
  check("arm moved along itself");
  hand->set_rotation(FromEuler({0, 0, 90}));
  check("hand turned in the world");
  // Signs of zero and mirrored or flattened scales come out as the plain product gives them.
  hand->set_local_scale({-1.0f, 0.0f, -0.0f});
  arm->set_local_position({-0.0f, 0.0f, -0.0f});
  check("hand mirrored and flattened, arm at negative zero");
  root->set_local_scale({1e30f, -2.0f, 1e-30f});
  check("root scaled past what a float holds");
  // Only the arm read since the root moved: the hand below must still follow.
  root->set_local_position({7, 7, 7});
  (void)arm->world_matrix();
  root->set_local_position({8, 7, 7});
  check("root moved twice, arm read between");
  arm->SetParent(other);
  check("arm under another root, keeping its pose");
  arm->SetParent(root, false);
  check("arm back under the root, keeping its local pose");
  arm->SetParent(nullptr);
  check("arm a root");
}

TEST(Transform, KeptWorldTransformOfAnObjectWhoseParentIsRemoved) {
  World world;
  SceneObject* root = world.CreateObject("root");
  SceneObject* child = world.CreateObject("child", root);
  root->set_position({5, 0, 0});
  child->set_local_position({1, 0, 0});
  ExpectNear(child->position(), {6, 0, 0});
  child->SetParent(nullptr, false);
  ExpectNear(child->position(), {1, 0, 0});
  ExpectSameAsChain(*child);
  world.Destroy(root);
  world.Frame(0.02f);
  ExpectSameAsChain(*child);
}

TEST(Transform, ChildOrderAndFindByPath) {
  World world;
  SceneObject* root = world.CreateObject("root");
  SceneObject* a = world.CreateObject("a", root);
  SceneObject* b = world.CreateObject("b", root);
  world.CreateObject("leaf", b);
  a->MoveToLastChild();
  ASSERT_EQ(root->children().size(), 2u);
  EXPECT_EQ(root->children()[0], b);
  EXPECT_EQ(root->children()[1], a);
  EXPECT_EQ(world.Find("root/b/leaf")->Path(), "root/b/leaf");
  EXPECT_EQ(root->FindChild("b/leaf")->name(), "leaf");
  // The whole path has to match; finding b but no child "none" gives null, not b.
  EXPECT_EQ(root->FindChild("b/none"), nullptr);
  b->SetParent(a);
  EXPECT_EQ(world.Find("root/a/b/leaf")->name(), "leaf");
  // b is already a child of a, so the call must leave the tree as it was, with a still under root.
  a->SetParent(b);  // would make a cycle: refused
  EXPECT_EQ(a->parent(), root);
}

}  // namespace
}  // namespace fl
