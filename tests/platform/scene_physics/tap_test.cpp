/*
 * Clicks and rays are sent through a main camera at two boxes in line, to see which collider is
 * chosen, and component fields are then set by name through the type table. A click is a script
 * played by the InputService; the following world frames turn it into Tapped on the box that was
 * hit, and TapCounter counts those calls. The ray tests ask Physics directly and need no input.
 */
#include "platform/core/screen.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/input/input_service.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/camera.h"
#include "platform/scene_physics/collision_service.h"
#include "platform/scene_physics/physics.h"
#include "platform/scene_physics/register_scene_physics.h"

#include <gtest/gtest.h>

#include <optional>

namespace fl {
namespace {

// Counts instead of setting a flag, so a tap delivered twice for one click would be noticed.
class TapCounter : public Behaviour {
 public:
  int taps = 0;
  void Tapped() override { ++taps; }
};

constexpr int kIgnoreRaycast = 2;

// A main camera at z = -10 looking along +z at a near and a far box on its centre line.
struct TapScene {
  // Must stay the first member: the initialisers of near_box and far_box below call Box, which
  // already creates objects in this world.
  World world;
  Vec2 centre{Screen::width() / 2.0f, Screen::height() / 2.0f};
  SceneObject* near_box = Box("near", 0.0f);
  SceneObject* far_box = Box("far", 5.0f);

  TapScene() {
    SceneObject* camera = world.CreateObject("camera");
    camera->set_tag("MainCamera");
    camera->set_position({0, 0, -10});
    camera->Add<Camera>();
  }
  SceneObject* Box(const char* name, float z) {
    SceneObject* o = world.CreateObject(name);
    o->set_position({0, 0, z});
    o->Add<BoxCollider>();
    o->Add<TapCounter>();
    return o;
  }
  int Taps(SceneObject* o) const { return o->Get<TapCounter>()->taps; }
  // Plays a press and release at the screen centre. The first frame handles the press, the second
  // shows that the release adds nothing.
  void ClickCentre() {
    InputScript script;
    script.Click(0.0, centre);
    world.Service<InputService>().PlayScript(script);
    world.Frame(0.02f);
    world.Frame(0.02f);  // released: no second tap
  }
};

TEST(Taps, NearestColliderOnTheCameraRayIsTappedOnce) {
  TapScene scene;
  scene.ClickCentre();
  EXPECT_EQ(scene.Taps(scene.near_box), 1);
  EXPECT_EQ(scene.Taps(scene.far_box), 0);
}

TEST(Taps, IgnoreRaycastLayerIsSeenThrough) {
  TapScene scene;
  scene.near_box->set_layer(kIgnoreRaycast);
  scene.ClickCentre();
  EXPECT_EQ(scene.Taps(scene.near_box), 0);
  EXPECT_EQ(scene.Taps(scene.far_box), 1);
}

TEST(Taps, PointerOverBlockingInterfaceTapsNothing) {
  TapScene scene;
  // Starts off the screen, so equality with the centre proves that the query was called with the
  // click's position.
  Vec2 asked{-1.0f};
  scene.world.Service<InputService>().SetPointerBlockedQuery([&asked](Vec2 p) {
    asked = p;
    return true;
  });
  scene.ClickCentre();
  EXPECT_EQ(asked, scene.centre);
  EXPECT_EQ(scene.Taps(scene.near_box), 0);
  EXPECT_EQ(scene.Taps(scene.far_box), 0);
}

// The far box gets the tap, so a disabled collider does not block the ray either.
TEST(Taps, DisabledColliderIsNotTapped) {
  TapScene scene;
  scene.near_box->Get<Collider>()->set_enabled(false);
  scene.ClickCentre();
  EXPECT_EQ(scene.Taps(scene.far_box), 1);
}

// Seen from z = -10, the near box's front is at z = -0.5, 9.5 away, and the far box's front is
// 14.5 away. A length of 100 reaches both, while 5 reaches neither.
TEST(Physics, RayFromTheMainCameraRespectsTheLayerMask) {
  TapScene scene;
  scene.near_box->set_layer(9);
  scene.world.Frame(0.02f);
  const std::optional<Ray> ray = Physics::RayFromCamera(scene.centre);
  ASSERT_TRUE(ray);
  const auto nearest = Physics::RayCast(ray->origin, ray->direction, 100.0f);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->object, scene.near_box);
  EXPECT_NEAR(nearest->point.z, -0.5f, 1e-3f);
  // One bit per layer: this mask has all bits set except bit 9, so the near box is skipped and the
  // far box, on its default layer, is found.
  const auto masked = Physics::RayCast(ray->origin, ray->direction, 100.0f, ~(1u << 9));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->object, scene.far_box);
  EXPECT_EQ(masked->collider, scene.far_box->Get<Collider>());
  EXPECT_FALSE(Physics::RayCast(ray->origin, ray->direction, 5.0f));
}

// The camera object still exists; without the MainCamera tag it is not used for rays, and the
// click finds no target.
TEST(Physics, NoMainCameraGivesNoRayAndNoTap) {
  TapScene scene;
  scene.world.Find("camera")->set_tag("Untagged");
  EXPECT_FALSE(Physics::RayFromCamera(scene.centre));
  scene.ClickCentre();
  EXPECT_EQ(scene.Taps(scene.near_box), 0);
}

// Setting a field returns an error text, and an empty one means success. A fresh component is made
// for each case, so no case depends on an earlier one.
TEST(ScenePhysicsRegistration, DataFieldsReachTheComponents) {
  TypeTable table;
  RegisterScenePhysicsComponents(table);
  struct FieldCase {
    const char* type;
    const char* field;
    nlohmann::json value;
  };
  const FieldCase cases[] = {
      {"BoxCollider", "center", {0, 1, 0}}, {"BoxCollider", "size", {2, 3, 4}},
      {"BoxCollider", "isTrigger", true},   {"SphereCollider", "radius", 1.5},
      {"CapsuleCollider", "height", 3.0},   {"Camera", "fieldOfView", 30.0},
      {"Camera", "nearClip", 0.5},          {"Camera", "farClip", 200.0},
  };
  for (const FieldCase& c : cases) {
    const TypeInfo* info = table.Find(c.type);
    ASSERT_NE(info, nullptr) << c.type;
    const FieldBinding* field = info->FindField(c.field);
    ASSERT_NE(field, nullptr) << c.type << "." << c.field;
    auto component = info->create();
    FieldContext context;
    EXPECT_EQ(field->set(*component, c.value, context), "") << c.type << "." << c.field;
  }
  EXPECT_NE(table.Find("RigidBody"), nullptr);
  auto box = table.Find("BoxCollider")->create();
  FieldContext context;
  // A string for a boolean field must give an error text instead of being converted.
  EXPECT_NE(table.Find("BoxCollider")->FindField("isTrigger")->set(*box, "yes", context), "");
  ASSERT_EQ(table.Find("BoxCollider")->FindField("size")->set(*box, {2, 3, 4}, context), "");
  // The cast relies on the BoxCollider entry creating a BoxCollider. Reading the member shows that
  // the value arrived, not only that no error was reported.
  EXPECT_EQ(static_cast<BoxCollider&>(*box).size, Vec3(2, 3, 4));
}

}  // namespace
}  // namespace fl
