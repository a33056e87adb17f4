/*
 * Worlds with a trigger box and a solid sphere are stepped frame by frame, and the enter, stay and
 * exit calls that reach their behaviours are compared line by line. A sequence alternates an
 * action on the Field with one world frame. TriggerRecorder writes into the global g_lines, which
 * Field empties before each frame, so a step sees only that frame's lines. The order of the lines
 * is part of the expectation.
 */
#include "platform/scene_physics/collision_service.h"
#include "platform/core/world.h"
#include "platform/scene_physics/box_collider.h"
#include "platform/scene_physics/sphere_collider.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fl {
namespace {

constexpr float kFrame = 0.02f;  // one fixed step per frame

std::vector<std::string> g_lines;

// Writes "self enter other" for every trigger moment, reading the other collider's object.
class TriggerRecorder : public Behaviour {
 public:
  void TriggerEnter(Collider& other) override { Note("enter", other); }
  void TriggerStay(Collider& other) override { Note("stay", other); }
  void TriggerExit(Collider& other) override { Note("exit", other); }

 private:
  void Note(const char* phase, Collider& other) {
    g_lines.push_back(object().name() + " " + phase + " " + other.object().name());
  }
};

// A trigger box T at the origin and a sphere U at `u_x`, both recording.
struct Field {
  World world;
  SceneObject* t = nullptr;
  SceneObject* u = nullptr;

  explicit Field(float u_x) {
    g_lines.clear();
    t = world.CreateObject("T");
    t->Add<BoxCollider>()->is_trigger = true;
    t->Add<TriggerRecorder>();
    u = Place("U", u_x);
  }
  SceneObject* Place(const char* name, float x) {
    SceneObject* o = world.CreateObject(name);
    o->set_position({x, 0, 0});
    o->Add<SphereCollider>();
    o->Add<TriggerRecorder>();
    return o;
  }
  std::vector<std::string> Frame() {
    // Clearing here also drops whatever the action itself caused, so expected lines must come from
    // the frame.
    g_lines.clear();
    world.Frame(kFrame);
    return g_lines;
  }
};

using Lines = std::vector<std::string>;
using Act = std::function<void(Field&)>;
// The action runs before the frame whose lines are expected.
struct Step {
  Act act;
  Lines expected;
};
struct SequenceCase {
  const char* name;
  float u_x;
  std::vector<Step> steps;
};

// Lets a frame pass unchanged, to tell a repeated stay from a fresh enter or to show that an exit
// is not repeated.
void Nothing(Field&) {}

const SequenceCase kSequences[] = {
    {"move_in_stay_move_out",
     5.0f,
     {{[](Field& f) {
         f.u->set_position({0.5f, 0, 0});
       },
       {"T enter U", "U enter T"}},
      {Nothing, {"T stay U", "U stay T"}},
      {[](Field& f) {
         f.u->set_position({5.0f, 0, 0});
       },
       {"T exit U", "U exit T"}},
      {Nothing, {}}}},
    {"spawn_overlapping",
     5.0f,
     {{[](Field& f) { f.Place("V", 0.0f); }, {"T enter V", "V enter T"}}}},
    {"deactivate_then_activate",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) { f.u->SetActive(false); }, {"T exit U"}},
      {Nothing, {}},
      {[](Field& f) { f.u->SetActive(true); }, {"T enter U", "U enter T"}}}},
    {"disable_collider_keeps_own_behaviours_told",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) { f.u->Get<Collider>()->set_enabled(false); }, {"T exit U", "U exit T"}},
      {Nothing, {}}}},
    // The exit comes at the end of the destroying frame, while U still exists.
    {"destroy_object",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) { f.world.Destroy(f.u); }, {"T stay U", "U stay T", "T exit U"}},
      {Nothing, {}}}},
    {"destroy_collider_only",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) { f.world.Destroy(f.u->Get<Collider>()); },
       {"T stay U", "U stay T", "T exit U"}},
      {Nothing, {}}}},
    {"destroy_trigger_and_partner_together",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) {
         // Destruction waits for the end of the frame, so both still get their stay. No exit
         // follows, because neither side is left to hear of the other.
         f.world.Destroy(f.u);
         f.world.Destroy(f.t);
       },
       {"T stay U", "U stay T"}},
      {Nothing, {}}}},
    {"disable_then_destroy_in_one_frame",
     0.0f,
     {{Nothing, {"T enter U", "U enter T"}},
      {[](Field& f) {
         // Deactivating already ends the contact in this frame's step. The destruction at its end
         // must not report a second exit.
         f.u->SetActive(false);
         f.world.Destroy(f.u);
       },
       {"T exit U"}},
      {Nothing, {}}}},
    {"layer_change_is_seen_next_step",
     0.0f,
     {{[](Field& f) {
         CollisionLayers layers;
         // Both objects start on layer 0, so the new rule changes nothing until U moves to layer 9
         // in the next step.
         layers.SetInteracts(0, 9, false);
         f.world.Service<CollisionService>().SetLayers(layers);
       },
       {"T enter U", "U enter T"}},
      {[](Field& f) { f.u->set_layer(9); }, {"T exit U", "U exit T"}}}},
    {"resized_after_adding",
     3.0f,
     {{Nothing, {}},
      {[](Field& f) { f.u->Get<SphereCollider>()->radius = 2.8f; }, {"T enter U", "U enter T"}}}},
    {"scaled_with_its_object",
     3.0f,
     {{[](Field& f) { f.u->set_local_scale(Vec3(6.0f)); }, {"T enter U", "U enter T"}}}},
};

class ServiceTriggerSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ServiceTriggerSequence, ReachesBehavioursWithTheOtherCollider) {
  Field field(GetParam().u_x);
  int step = 0;
  for (const Step& s : GetParam().steps) {
    s.act(field);
    EXPECT_EQ(field.Frame(), s.expected) << "step " << step;
    ++step;
  }
}

// The case name becomes the test's name, so names must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Objects, ServiceTriggerSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& c) { return std::string(c.param.name); });

// The added sphere overlaps the box on the same object, and one of them is a trigger, so only
// their common owner keeps them silent. U is out of reach at x = 8.
TEST(CollisionService, CollidersOfOneObjectDoNotReportEachOther) {
  Field field(8.0f);
  field.t->Add<SphereCollider>()->radius = 2.0f;
  EXPECT_EQ(field.Frame(), Lines{});
}

// U is solid by default, so clearing T's flag leaves an overlapping pair without a trigger.
TEST(CollisionService, TwoSolidCollidersReportNothing) {
  Field field(0.0f);
  field.t->Get<Collider>()->is_trigger = false;
  EXPECT_EQ(field.Frame(), Lines{});
}

}  // namespace
}  // namespace fl
