/*
 * Drives a World in fixed steps of 0.02 s and checks what its objects, behaviours and lookups show
 * between frames. Delayed calls and routines move on with the scaled clock, while destroying and
 * scene loads are only requested at first and carried out by a later Frame. Many tests therefore
 * look twice, once after the request and once after the frame. Raw pointers to removed objects
 * must not be followed after that frame, which is why handles, counts and finds are read instead.
 * A separate test covers the seeded random numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/routine.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// Counts calls that reach it by name through the type table and steps made by a routine, so tests
// can tell the two kinds of delayed work apart.
class Counter : public Behaviour {
 public:
  int ticks = 0;
  int routine_steps = 0;
  void Tick() { ++ticks; }
  // Invoke and InvokeRepeating are given the text "Tick", and this is where that name is tied to
  // the method.
  static void Register(TypeTable& t) {
    t.Type<Counter>("Counter").Operation("Tick", &Counter::Tick);
  }
};

// Counts before it waits, so the total is one for the start plus one for each half second waited
// out. It never ends by itself, and it keeps a reference to the Counter, so it must not be resumed
// once that is gone.
Routine Steps(Counter& c) {
  for (;;) {
    ++c.routine_steps;
    co_await WaitSeconds{0.5f};
  }
}

class WorldTest : public testing::Test {
 protected:
  // Runs before each test, so the same type is registered again and again.
  void SetUp() override { Counter::Register(TypeTable::Get()); }
  void Run(float seconds) {
    // Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.08 s
    // makes 4 frames.
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) world.Frame(0.02f);
  }
  World world;
};

TEST_F(WorldTest, DelayedCallsByNameOnceAndRepeating) {
  auto* c = world.CreateObject("c")->Add<Counter>();
  c->Invoke("Tick", 0.1f);
  // The world is at 0.08 s, before the call is due at 0.1 s; the next two frames bring it to 0.12
  // s.
  Run(0.08f);
  EXPECT_EQ(c->ticks, 0);
  Run(0.04f);
  EXPECT_EQ(c->ticks, 1);
  c->InvokeRepeating("Tick", 0.0f, 0.5f);
  EXPECT_TRUE(c->IsInvoking("Tick"));
  Run(1.01f);
  EXPECT_EQ(c->ticks, 1 + 3);  // at 0, 0.5 and 1.0
  c->CancelInvokes();
  Run(1.0f);
  EXPECT_EQ(c->ticks, 4);
  EXPECT_FALSE(c->IsInvoking("Tick"));
}

TEST_F(WorldTest, TimeScaleZeroStopsCallsRoutinesAndFixedSteps) {
  auto* c = world.CreateObject("c")->Add<Counter>();
  c->StartRoutine(Steps(*c));
  EXPECT_EQ(c->routine_steps, 1);  // runs to its first wait at once
  c->InvokeRepeating("Tick", 0.5f, 0.5f);
  // The routine has already made its first step, so from here nothing may move although 100 frames
  // are run.
  world.clock().scale = 0.0f;
  Run(2.0f);
  EXPECT_EQ(c->ticks, 0);
  EXPECT_EQ(c->routine_steps, 1);
  EXPECT_FLOAT_EQ(world.clock().fixed_time, 0.0f);
  world.clock().scale = 1.0f;
  Run(1.01f);
  // The waits start counting when the scale returns: ticks at 0.5 and 1.0 s make 2, and the
  // routine adds two steps to its first one.
  EXPECT_EQ(c->ticks, 2);
  EXPECT_EQ(c->routine_steps, 3);
}

TEST_F(WorldTest, RoutinesEndWithTheirOwnerOrItsDeactivation) {
  auto* c = world.CreateObject("c")->Add<Counter>();
  c->StartRoutine(Steps(*c));
  // Deactivation ends the routine for good; activating the object again does not bring it back, so
  // the count stays at 1.
  c->object().SetActive(false);
  c->object().SetActive(true);
  Run(2.0f);
  EXPECT_EQ(c->routine_steps, 1);
  c->StartRoutine(Steps(*c));
  world.Destroy(&c->object());
  Run(2.0f);  // the routine's frame is gone with the owner; nothing runs or leaks
  EXPECT_EQ(world.object_count(), 0u);
}

TEST_F(WorldTest, HandlesReadEmptyOnceTheTargetIsRemoved) {
  SceneObject* o = world.CreateObject("o");
  Counter* c = o->Add<Counter>();
  Ref<SceneObject> object_ref(o);
  Ref<Counter> behaviour_ref(c);
  world.Destroy(o);
  EXPECT_TRUE(object_ref);  // still there until the end of the frame
  EXPECT_TRUE(o->destroying());
  EXPECT_EQ(world.Find("o"), nullptr);  // but no longer found
  // The removal happens in this frame, and the behaviour goes with its object, so both handles
  // empty although only the object was destroyed.
  world.Frame(0.02f);
  EXPECT_FALSE(object_ref);
  EXPECT_FALSE(behaviour_ref);
  // A new object in the same slot is not mistaken for the old one.
  SceneObject* again = world.CreateObject("again");
  EXPECT_FALSE(object_ref);
  EXPECT_EQ(Ref<SceneObject>(again).get(), again);
}

TEST_F(WorldTest, WatchedRefsKeepAddressesUntilAWatchedTargetGoes) {
  SceneObject* a = world.CreateObject("a");
  SceneObject* b = world.CreateObject("b");
  SceneObject* c = world.CreateObject("c");
  SceneObject* bystander = world.CreateObject("bystander");
  WatchedRefs<SceneObject> refs;
  refs.Add(a);
  refs.Add(b);
  refs.Add(c);
  world.Destroy(bystander);  // not watched: the kept addresses stay as they were
  world.Frame(0.02f);
  // Reading by index gives the plain address back while the target lives.
  EXPECT_EQ(refs[1], b);

  world.Destroy(b);
  world.Frame(0.02f);
  // The slot taken again by a new object must not read as the old one.
  SceneObject* in_its_slot = world.CreateObject("new");
  ASSERT_EQ(refs.size(), 3u);
  EXPECT_EQ(refs[0], a);
  // A removed target leaves an empty place, so the indexes of the others hold until RemoveGone
  // closes the gap and c moves from 2 to 1.
  EXPECT_EQ(refs[1], nullptr);
  EXPECT_EQ(refs[2], c);
  EXPECT_NE(refs[1], in_its_slot);

  refs.RemoveGone();
  ASSERT_EQ(refs.size(), 2u);
  EXPECT_EQ(refs[0], a);
  EXPECT_EQ(refs[1], c);
}

TEST_F(WorldTest, DestroyAfterDelayAndDestroyOneBehaviour) {
  SceneObject* o = world.CreateObject("o");
  Counter* c = o->Add<Counter>();
  // Takes only the behaviour away; the object stays and is used again below.
  world.Destroy(c);
  world.Frame(0.02f);
  EXPECT_EQ(o->Get<Counter>(), nullptr);
  // Due after 0.5 s: still found at 0.4 s, gone by 0.6 s.
  world.Destroy(o, 0.5f);
  Run(0.4f);
  EXPECT_EQ(world.Find("o"), o);
  Run(0.2f);
  EXPECT_EQ(world.Find("o"), nullptr);
}

TEST_F(WorldTest, RemovalsKeepTheRestInCreationOrder) {
  // Same-named roots and a child: a find returns the earliest live one.
  std::vector<SceneObject*> made;
  for (int i = 0; i < 5; ++i) made.push_back(world.CreateObject("x"));
  world.CreateObject("x", made[4]);  // leaves with its parent
  // Destroyed in the reverse of creation order, which must not disturb the order of those left.
  world.Destroy(made[1]);
  world.Destroy(made[0]);
  world.Frame(0.02f);
  // Six were made, five roots and a child; the child still lives under made[4], so four remain but
  // only three are roots.
  EXPECT_EQ(world.object_count(), 4u);
  EXPECT_EQ(world.Find("x"), made[2]);
  EXPECT_EQ(world.roots(), (std::vector<SceneObject*>{made[2], made[3], made[4]}));

  SceneObject* later = world.CreateObject("x");
  world.Destroy(made[2]);
  world.Destroy(made[3]);
  world.Destroy(made[4]);
  world.Frame(0.02f);
  // made[4] took its child along, so the newest object alone is left after everything ahead of it
  // was removed.
  EXPECT_EQ(world.object_count(), 1u);
  EXPECT_EQ(world.Find("x"), later);
  EXPECT_EQ(world.roots(), std::vector<SceneObject*>{later});
  world.Destroy(later);
  world.Frame(0.02f);
  EXPECT_EQ(world.object_count(), 0u);
}

TEST_F(WorldTest, FindByTagAndBehaviourSeeOnlyActiveObjects) {
  SceneObject* a = world.CreateObject("a");
  SceneObject* b = world.CreateObject("b");
  ASSERT_TRUE(a->set_tag("ally"));
  ASSERT_TRUE(b->set_tag("ally"));
  // A tag the world does not know is refused, and the object keeps the tag it had.
  EXPECT_FALSE(b->set_tag("no such tag"));
  EXPECT_TRUE(b->HasTag("ally"));
  b->Add<Counter>();
  EXPECT_EQ(world.FindAllWithTag("ally").size(), 2u);
  b->SetActive(false);
  EXPECT_EQ(world.FindAllWithTag("ally").size(), 1u);
  EXPECT_EQ(world.FindWithTag("ally"), a);
  // The one Counter sits on the inactive b, so there is nothing to find.
  EXPECT_EQ(world.FindBehaviour<Counter>(), nullptr);
}

TEST_F(WorldTest, FindByTagKeepsCreationOrderThroughRetaggingAndRemoval) {
  std::vector<SceneObject*> made;
  for (int i = 0; i < 6; ++i) made.push_back(world.CreateObject("o"));
  SceneObject* child = world.CreateObject("child", made[5]);
  // Tagged out of creation order: still found in creation order.
  ASSERT_TRUE(made[4]->set_tag("enemy"));
  ASSERT_TRUE(made[1]->set_tag("enemy"));
  ASSERT_TRUE(child->set_tag("enemy"));
  ASSERT_TRUE(made[2]->set_tag("enemy"));
  ASSERT_TRUE(made[3]->set_tag("ally"));
  // made[4] was tagged first, but made[1] was created first, and creation decides.
  EXPECT_EQ(world.FindWithTag("enemy"), made[1]);
  EXPECT_EQ(world.FindAllWithTag("enemy"),
            (std::vector<SceneObject*>{made[1], made[2], made[4], child}));
  EXPECT_EQ(world.FindWithTag("ally"), made[3]);
  EXPECT_EQ(world.FindWithTag("MainCamera"), nullptr);
  // Objects never given a tag are found under "Untagged", here made[0] and made[5].
  EXPECT_EQ(world.FindWithTag("Untagged"), made[0]);
  EXPECT_EQ(world.FindAllWithTag("Untagged"), (std::vector<SceneObject*>{made[0], made[5]}));

  // Retagged: leaves the one list for the other, in its place by creation.
  ASSERT_TRUE(made[1]->set_tag("ally"));
  EXPECT_EQ(world.FindAllWithTag("ally"), (std::vector<SceneObject*>{made[1], made[3]}));
  EXPECT_EQ(world.FindWithTag("enemy"), made[2]);
  ASSERT_TRUE(made[2]->set_tag("Untagged"));
  EXPECT_EQ(world.FindAllWithTag("enemy"), (std::vector<SceneObject*>{made[4], child}));
  EXPECT_EQ(world.FindWithTag("Untagged"), made[0]);

  // Being destroyed hides an object at once; removal takes it out of the lists.
  world.Destroy(made[4]);
  // No frame has run yet: made[4] is skipped as soon as its destruction is asked for.
  EXPECT_EQ(world.FindWithTag("enemy"), child);
  world.Frame(0.02f);
  EXPECT_EQ(world.FindAllWithTag("enemy"), std::vector<SceneObject*>{child});
  world.Destroy(made[5]);  // the child leaves with its parent
  world.Frame(0.02f);
  EXPECT_EQ(world.FindWithTag("enemy"), nullptr);
  EXPECT_TRUE(world.FindAllWithTag("enemy").empty());

  // Objects made after removals come after the ones left.
  SceneObject* later = world.CreateObject("later");
  ASSERT_TRUE(later->set_tag("ally"));
  // Tagged last of all but created first, so it leads the list below.
  ASSERT_TRUE(made[0]->set_tag("ally"));
  EXPECT_EQ(world.FindAllWithTag("ally"),
            (std::vector<SceneObject*>{made[0], made[1], made[3], later}));
  made[0]->SetActive(false);
  EXPECT_EQ(world.FindWithTag("ally"), made[1]);
}

// Empty on purpose of the tests: only its type matters, for the lookup by type.
class Drawn final : public Behaviour {};

std::vector<const Drawn*> RunningDrawn(World& world) {
  std::vector<const Drawn*> out;
  // Keeps the order of the visit, so comparing the vectors checks order as well as membership.
  world.ForEachRunning<Drawn>([&out](const Drawn& d) { out.push_back(&d); });
  return out;
}

TEST_F(WorldTest, RunningByTypeFollowsEnablingActivationAndRemoval) {
  SceneObject* parent = world.CreateObject("parent");
  Drawn* before = world.CreateObject("before", parent)->Add<Drawn>();
  // A behaviour of another type, which must not turn up among the Drawn ones.
  world.CreateObject("other")->Add<Counter>();
  EXPECT_EQ(RunningDrawn(world), (std::vector<const Drawn*>{before}));  // found when first asked

  Drawn* after = world.CreateObject("after")->Add<Drawn>();
  EXPECT_EQ(RunningDrawn(world),
            (std::vector<const Drawn*>{before, after}));  // before its first frame
  after->set_enabled(false);
  // The child's behaviour stops through its parent, the other one by being disabled itself; either
  // is enough to leave the list.
  parent->SetActive(false);
  EXPECT_TRUE(RunningDrawn(world).empty());
  // Switched back on in the opposite order to their attaching, so an order by latest start would
  // show up here.
  after->set_enabled(true);
  parent->SetActive(true);
  EXPECT_EQ(RunningDrawn(world), (std::vector<const Drawn*>{before, after}));  // attach order kept
  world.Frame(0.02f);
  world.Destroy(parent);
  world.Frame(0.02f);
  EXPECT_EQ(RunningDrawn(world), (std::vector<const Drawn*>{after}));
  world.Destroy(after);
  world.Frame(0.02f);
  EXPECT_TRUE(RunningDrawn(world).empty());
}

TEST_F(WorldTest, SceneLoadKeepsObjectsMarkedToStay) {
  SceneObject* kept = world.CreateObject("kept");
  kept->KeepAcrossLoads();
  world.CreateObject("gone");
  int loads = 0;
  // Fills the same world with the new scene; what it creates must survive the clearing of the old
  // objects.
  world.SetSceneLoader([&loads](World& w, const SceneRequest&) {
    ++loads;
    w.CreateObject("new");
  });
  world.RequestLoad({1});
  EXPECT_NE(world.Find("gone"), nullptr);  // the load waits for the end of the frame
  world.Frame(0.02f);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(world.Find("gone"), nullptr);
  EXPECT_EQ(world.Find("kept"), kept);
  EXPECT_NE(world.Find("new"), nullptr);
}

TEST(Random, SeededRangesAreRepeatableAndInside) {
  Random a(7), b(7);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < 20000; ++i) {
    const int ia = a.Range(0, 3);
    // Both generators share a seed and must make the same draws in the same order; skipping one on
    // either side would put them out of step.
    EXPECT_EQ(ia, b.Range(0, 3));
    ASSERT_GE(ia, 0);
    // The upper end is left out for integers, giving 0, 1 or 2, but allowed for floats.
    ASSERT_LT(ia, 3);
    const float f = a.Range(-2.0f, 3.5f);
    EXPECT_EQ(f, b.Range(-2.0f, 3.5f));
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.5f);
    saw_lo |= ia == 0;
    saw_hi |= ia == 2;
  }
  // Guards against a range that stays inside its bounds yet never reaches one of its end values.
  EXPECT_TRUE(saw_lo && saw_hi);
  // With both ends equal there is nothing to choose from, and the lower end comes back.
  EXPECT_EQ(a.Range(5, 5), 5);  // empty range
  EXPECT_EQ(a.Range(1.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace fl
