/*
 * Runs short scripts against a collision world and compares the trigger events of every step with
 * the expected lines. Each script is a list of steps; a step first changes the world through its
 * function and then calls Step once. All steps of a script share one world, so later ones depend
 * on what earlier ones left behind. Together the scripts show that events come from comparing the
 * overlaps at one step with those at the step before, whatever caused the difference.
 */
#include "collision_script.h"

#include <glm/gtc/quaternion.hpp>

#include <functional>

namespace fl::test {
namespace {

using Lines = std::vector<std::string>;

struct ScriptedStep {
  std::function<void(CollisionScript&)> before;
  // Order matters in this comparison, and an empty list demands that nothing is reported.
  Lines expected;
};

struct SequenceCase {
  const char* name;
  std::vector<ScriptedStep> steps;
};

// For steps where time passes without a change: an overlap must go on as "stay", and a finished
// one must stay silent.
void Nothing(CollisionScript&) {}

// A trigger T at the origin and a unit U, placed overlapping or apart.
std::function<void(CollisionScript&)> TriggerAndUnit(float unit_x) {
  // The offset is captured by value because the function is called long after this one has
  // returned. T is added before U, so it has the lower id and comes first in each line. T reaches
  // 1 along x and U has radius 0.5, so they overlap while U is within 1.5.
  return [unit_x](CollisionScript& s) {
    s.Add("T", TriggerBox(glm::vec3(0.0f)));
    s.Add("U", UnitSphere(glm::vec3(unit_x, 0.0f, 0.0f)));
  };
}

// Starts from a fresh table where other layers interact, so handing it to SetLayers also undoes
// any earlier setting.
CollisionLayers LayersWith(int a, int b, bool interact) {
  CollisionLayers layers;
  layers.SetInteracts(a, b, interact);
  return layers;
}

const SequenceCase kSequences[] = {
    {"walk_through",
     {{TriggerAndUnit(5.0f), {}},
      {[](auto& s) {
         // U now spans 0.7 to 1.7 and so crosses T's face at 1.
         s.MoveTo("U", {1.2f, 0, 0});
       },
       {"enter T U"}},
      {[](auto& s) {
         s.MoveTo("U", {0.3f, 0, 0});
       },
       {"stay T U"}},
      {Nothing, {"stay T U"}},
      {[](auto& s) {
         s.MoveTo("U", {-5.0f, 0, 0});
       },
       {"exit T U"}},
      {Nothing, {}}}},
    {"grow_and_shrink_shape",
     {{TriggerAndUnit(3.0f), {}},
      {[](auto& s) {
         // A radius of 2.5 around x = 3 reaches in to 0.5. The overlap comes from the shape alone,
         // as U never moves.
         s.world.SetShape(s.Id("U"), SphereShape{glm::vec3(0.0f), 2.5f});
       },
       {"enter T U"}},
      {[](auto& s) {
         s.world.SetShape(s.Id("U"), SphereShape{glm::vec3(0.0f), 0.5f});
       },
       {"exit T U"}}}},
    {"created_overlapping", {{TriggerAndUnit(0.5f), {"enter T U"}}, {Nothing, {"stay T U"}}}},
    {"out_and_back_between_steps",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) {
         // Only the position at the step counts, so the trip to 9 leaves no exit and no second
         // enter.
         s.MoveTo("U", {9.0f, 0, 0});
         s.MoveTo("U", {0.2f, 0, 0});
       },
       {"stay T U"}}}},
    {"disable_and_enable",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) { s.world.SetEnabled(s.Id("U"), false); }, {"exit T U"}},
      {[](auto& s) {
         // A disabled collider still accepts a new pose but reports nothing. Once enabled it
         // enters anew, because the earlier exit ended the old overlap.
         s.MoveTo("U", {0.1f, 0, 0});
       },
       {}},
      {[](auto& s) { s.world.SetEnabled(s.Id("U"), true); }, {"enter T U"}}}},
    {"disable_trigger_itself",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) { s.world.SetEnabled(s.Id("T"), false); }, {"exit T U"}},
      {Nothing, {}}}},
    {"disable_and_enable_between_steps",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) {
         // Both switches happen before the step, which sees U enabled as it was before, so the
         // overlap simply continues.
         s.world.SetEnabled(s.Id("U"), false);
         s.world.SetEnabled(s.Id("U"), true);
       },
       {"stay T U"}}}},
    {"created_disabled",
     {{[](auto& s) {
         s.Add("T", TriggerBox(glm::vec3(0.0f)));
         auto unit = UnitSphere(glm::vec3(0.0f));
         unit.enabled = false;
         s.Add("U", unit);
       },
       {}},
      {[](auto& s) { s.world.SetEnabled(s.Id("U"), true); }, {"enter T U"}}}},
    {"remove_overlapping_unit",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) { EXPECT_TRUE(s.world.Remove(s.Id("U"))); }, {"exit T U"}},
      {Nothing, {}}}},
    {"remove_both_in_one_step",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) {
         // The pair still gets its exit, and only one, though neither collider exists any more.
         // CollisionScript keeps the names and user values of removed colliders so that this line
         // can be built and checked.
         s.world.Remove(s.Id("U"));
         s.world.Remove(s.Id("T"));
       },
       {"exit T U"}}}},
    {"remove_before_first_step",
     {{[](auto& s) {
         // The helper's function is called at once and U is removed before any step, so no enter
         // was reported and no exit may follow.
         TriggerAndUnit(0.5f)(s);
         s.world.Remove(s.Id("U"));
       },
       {}}}},
    {"two_solids_never_report",
     {{[](auto& s) {
         s.Add("A", UnitSphere(glm::vec3(0.0f)));
         s.Add("B", UnitSphere(glm::vec3(0.2f, 0, 0)));
       },
       {}},
      {[](auto& s) {
         s.MoveTo("B", {5.0f, 0, 0});
       },
       {}}}},
    {"two_triggers_one_event_per_pair",
     {{[](auto& s) {
         s.Add("A", TriggerBox(glm::vec3(0.0f)));
         // Each box could claim the other as its visitor, but the pair is reported once, lower id
         // first.
         s.Add("B", TriggerBox(glm::vec3(1.0f, 0, 0)));
       },
       {"enter A B"}},
      {Nothing, {"stay A B"}}}},
    {"layers_off_from_start",
     {{[](auto& s) {
         // U and V sit in the same place inside T. V's enter shows that T works, so U's silence
         // must come from the layers.
         s.world.SetLayers(LayersWith(1, 2, false));
         s.Add("T", TriggerBox(glm::vec3(0.0f), glm::vec3(2.0f), 1));
         s.Add("U", UnitSphere(glm::vec3(0.0f), 2));
         s.Add("V", UnitSphere(glm::vec3(0.0f), 3));
       },
       {"enter T V"}}}},
    {"layers_switched_off_and_on",
     {{[](auto& s) {
         // Both layers interact by default. The next change names them as (2, 1), the reverse of T
         // and U, and must still end the overlap.
         s.Add("T", TriggerBox(glm::vec3(0.0f), glm::vec3(2.0f), 1));
         s.Add("U", UnitSphere(glm::vec3(0.0f), 2));
       },
       {"enter T U"}},
      {[](auto& s) { s.world.SetLayers(LayersWith(2, 1, false)); }, {"exit T U"}},
      {Nothing, {}},
      {[](auto& s) { s.world.SetLayers(CollisionLayers()); }, {"enter T U"}}}},
    {"unit_moves_to_a_layer_that_does_not_interact",
     {{[](auto& s) {
         s.world.SetLayers(LayersWith(1, 2, false));
         s.Add("T", TriggerBox(glm::vec3(0.0f), glm::vec3(2.0f), 1));
         // U begins on layer 0, which T's layer does interact with. Moving it to layer 2 then ends
         // the overlap exactly as if it had walked out, and moving it back starts a new one.
         s.Add("U", UnitSphere(glm::vec3(0.0f), 0));
       },
       {"enter T U"}},
      {[](auto& s) { EXPECT_TRUE(s.world.SetLayer(s.Id("U"), 2)); }, {"exit T U"}},
      {[](auto& s) { EXPECT_TRUE(s.world.SetLayer(s.Id("U"), 0)); }, {"enter T U"}}}},
    {"trigger_turned_solid",
     {{TriggerAndUnit(0.5f), {"enter T U"}},
      {[](auto& s) { s.world.SetTrigger(s.Id("T"), false); }, {"exit T U"}},
      {[](auto& s) { s.world.SetTrigger(s.Id("T"), true); }, {"enter T U"}}}},
    {"trigger_grows_over_unit",
     {{TriggerAndUnit(3.0f), {}},
      {[](auto& s) {
         ColliderPose pose;
         // T grows from a reach of 1 to 3, while U at x = 3 begins at 2.5.
         pose.scale = glm::vec3(3.0f);
         s.world.SetPose(s.Id("T"), pose);
       },
       {"enter T U"}}}},
    {"rotation_turns_offset_centre_onto_unit",
     {{[](auto& s) {
         auto trigger = TriggerBox(glm::vec3(0.0f), glm::vec3(1.0f));
         // The shape's centre lies 3 along x from the collider's position, so turning the collider
         // swings the box around the origin.
         trigger.shape = BoxShape{glm::vec3(3.0f, 0, 0), glm::vec3(1.0f)};
         s.Add("T", trigger);
         s.Add("U", UnitSphere(glm::vec3(0, 0, 3.0f)));
       },
       {}},
      {[](auto& s) {
         ColliderPose pose;
         // A turn of -90 degrees about y takes (3, 0, 0) to (0, 0, 3), where U is waiting.
         pose.rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0));
         s.world.SetPose(s.Id("T"), pose);
       },
       {"enter T U"}}}},
    {"phases_ordered_then_by_pair",
     {{[](auto& s) {
         // Ids follow the order of adding, so both triggers have lower ids than the units and
         // pairs sort by trigger first.
         s.Add("T1", TriggerBox(glm::vec3(0.0f)));
         s.Add("T2", TriggerBox(glm::vec3(10.0f, 0, 0)));
         s.Add("U1", UnitSphere(glm::vec3(0.0f)));
         s.Add("U2", UnitSphere(glm::vec3(10.0f, 0, 0)));
       },
       {"enter T1 U1", "enter T2 U2"}},
      {[](auto& s) {
         // U3 is added before U4 but belongs to T2, so its line comes after T1 U4. Enters come
         // first, then stays, then exits, whatever the order of the changes.
         s.Add("U3", UnitSphere(glm::vec3(10.0f, 0, 0)));
         s.Add("U4", UnitSphere(glm::vec3(0.0f)));
         s.MoveTo("U1", {5.0f, 0, 0});
       },
       {"enter T1 U4", "enter T2 U3", "stay T2 U2", "exit T1 U1"}},
      {[](auto& s) {
         s.MoveTo("U2", {5.0f, 0, 0});
         // The exit from a removal is sorted in with the one from a move: T1 U4 comes before T2
         // U2, though U2 moved first.
         s.world.Remove(s.Id("U4"));
       },
       {"stay T2 U3", "exit T1 U4", "exit T2 U2"}}}},
};

// Without this a failure would print the row, with its functions, as raw bytes.
void PrintTo(const SequenceCase& row, std::ostream* out) {
  *out << row.name;
}

class TriggerSequence : public testing::TestWithParam<SequenceCase> {};

TEST_P(TriggerSequence, ReportsScriptedEvents) {
  CollisionScript script;
  int step = 0;
  for (const auto& scripted : GetParam().steps) {
    scripted.before(script);
    // Not fatal, so the remaining steps still run and show whether the world recovers; the step
    // number tells which one differed.
    EXPECT_EQ(script.Step(), scripted.expected) << "step " << step;
    ++step;
  }
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerSequence, testing::ValuesIn(kSequences),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace fl::test
