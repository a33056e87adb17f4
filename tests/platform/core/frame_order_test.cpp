/*
 * Records the calls a Behaviour receives from World and compares the whole sequence with an
 * expected list. Recorders append object name and moment to one global log, and hooks let a case
 * spawn, destroy or toggle objects in the middle of a phase. Setup runs first and is logged too,
 * then the frames are stepped. The cases show the order within a frame: fixed step, first frames,
 * every-frame calls, after-frame calls, then removal of destroyed objects.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// Shared by all recorders, so the order between different objects shows; it has to be cleared for
// each case.
std::vector<std::string> g_log;

// Writes every moment it gets; optional hooks let a case act inside a moment.
class Recorder : public Behaviour {
 public:
  std::function<void(Recorder&)> on_every_frame;
  std::function<void(Recorder&)> on_fixed_step;
  void Note(const char* moment) { g_log.push_back(object().name() + "." + moment); }
  void Created() override { Note("created"); }
  void BecameActive() override { Note("active"); }
  void FirstFrame() override { Note("first"); }
  void EveryFrame() override {
    Note("frame");
    // The hook is moved out of the member before it is called. It therefore runs once, and it may
    // install a new hook on the same recorder without destroying the function being executed.
    if (on_every_frame) std::exchange(on_every_frame, nullptr)(*this);
  }
  void AfterFrame() override { Note("after"); }
  void FixedStep() override {
    Note("fixed");
    if (on_fixed_step) std::exchange(on_fixed_step, nullptr)(*this);
  }
  void Disabled() override { Note("disabled"); }
  void Destroyed() override { Note("destroyed"); }
};

// The new object is already active, so Add logs "created" and "active" before this returns.
Recorder* MakeRecorder(World& w, const char* name, SceneObject* parent = nullptr) {
  return w.CreateObject(name, parent)->Add<Recorder>();
}

struct FrameCase {
  const char* what;
  std::function<void(World&)> setup;
  // Frames stepped after setup. The first one runs no fixed step, so a case that needs one asks
  // for two.
  int frames;
  std::vector<std::string> expected;
};

const FrameCase kCases[] = {
    {"a new object runs created and active at once, then first frame before every frame",
     [](World& w) { MakeRecorder(w, "a"); },
     2,
     {"a.created", "a.active", "a.first", "a.frame", "a.after", "a.fixed", "a.frame", "a.after"}},
    {"an object spawned in every-frame waits for the next frame's first-frame phase",
     [](World& w) {
       // b is created and active at once, yet gets neither a frame nor an after call in this
       // frame; both begin after its first frame in the next one.
       MakeRecorder(w, "a")->on_every_frame = [](Recorder& r) { MakeRecorder(r.world(), "b"); };
     },
     2,
     {"a.created", "a.active", "a.first", "a.frame", "b.created", "b.active", "a.after", "a.fixed",
      "b.first", "a.frame", "b.frame", "a.after", "b.after"}},
    {"an object spawned in a fixed step gets its first frame in the same frame",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       a->on_every_frame = [](Recorder& r) {
         // Installed during frame 1, this hook fires in the fixed step that opens frame 2. That is
         // ahead of the first-frame phase, so b joins frame 2 in full.
         r.on_fixed_step = [](Recorder& f) { MakeRecorder(f.world(), "b"); };
       };
     },
     2,
     {"a.created", "a.active", "a.first", "a.frame", "a.after", "a.fixed", "b.created", "b.active",
      "b.first", "a.frame", "b.frame", "a.after", "b.after"}},
    {"deactivating disables; activating again gives no second first frame",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       a->on_every_frame = [](Recorder& r) {
         // Both calls are reported immediately, within a's own every-frame call, and a still gets
         // its after call.
         r.object().SetActive(false);
         r.object().SetActive(true);
       };
     },
     1,
     {"a.created", "a.active", "a.first", "a.frame", "a.disabled", "a.active", "a.after"}},
    {"a destroyed object finishes its frame and is removed at the end",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       // Destroy only marks the object: its after call still comes, and the second frame adds
       // nothing to the log.
       a->on_every_frame = [](Recorder& r) { r.world().Destroy(&r.object()); };
     },
     2,
     {"a.created", "a.active", "a.first", "a.frame", "a.after", "a.disabled", "a.destroyed"}},
    {"children are destroyed with their parent, children first",
     [](World& w) {
       auto* p = MakeRecorder(w, "p");
       MakeRecorder(w, "c", &p->object());
       // Only p is destroyed by hand. c still finishes its frame, and both are removed at the end
       // of it.
       p->on_every_frame = [](Recorder& r) { r.world().Destroy(&r.object()); };
     },
     1,
     {"p.created", "p.active", "c.created", "c.active", "p.first", "c.first", "p.frame", "c.frame",
      "p.after", "c.after", "c.disabled", "c.destroyed", "p.disabled", "p.destroyed"}},
    {"an inactive object is created only when first activated",
     [](World& w) {
       // Construction is held open so the recorder can be added and the object switched off before
       // anything is reported. The "activating" entry comes first in the expected log, which
       // proves that setup stayed silent until then.
       auto* o = w.CreateUnfinished("a", nullptr);
       o->Add<Recorder>();
       o->SetActive(false);
       w.FinishConstruction(*o);
       g_log.push_back("activating");
       o->SetActive(true);
     },
     1,
     {"activating", "a.created", "a.active", "a.first", "a.frame", "a.after"}},
    {"a disabled behaviour is created but waits for its first frame until enabled",
     [](World& w) {
       auto* r = MakeRecorder(w, "a");
       r->set_enabled(false);
       // a becomes active during frame 1 but gets no after call or fixed step until it has had its
       // first frame in frame 2. There it runs ahead of b again, in its original place.
       MakeRecorder(w, "b")->on_every_frame = [r](Recorder&) { r->set_enabled(true); };
     },
     2,
     {"a.created", "a.active", "a.disabled", "b.created", "b.active", "b.first", "b.frame",
      "a.active", "b.after", "b.fixed", "a.first", "a.frame", "b.frame", "a.after", "b.after"}},
    {"disabled by an earlier one it misses its moment; enabled by a later one it does not run "
     "twice",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       auto* b = MakeRecorder(w, "b");
       auto* c = MakeRecorder(w, "c");
       // a runs before b, so b is off when its turn comes. When c enables it the pass has already
       // gone by, so b gets no frame call but does get its after call.
       a->on_every_frame = [b](Recorder&) { b->set_enabled(false); };
       c->on_every_frame = [b](Recorder&) { b->set_enabled(true); };
     },
     1,
     {"a.created", "a.active", "b.created", "b.active", "c.created", "c.active", "a.first",
      "b.first", "c.first", "a.frame", "b.disabled", "c.frame", "b.active", "a.after", "b.after",
      "c.after"}},
    {"disabled and enabled again by an earlier one it keeps its moment this frame",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       auto* b = MakeRecorder(w, "b");
       a->on_every_frame = [b](Recorder&) {
         // Both changes happen before b's turn, so b is on again in time and loses nothing.
         b->set_enabled(false);
         b->set_enabled(true);
       };
     },
     1,
     {"a.created", "a.active", "b.created", "b.active", "a.first", "b.first", "a.frame",
      "b.disabled", "b.active", "b.frame", "a.after", "b.after"}},
    {"moments keep their order while many leave and one comes back",
     [](World& w) {
       auto* a = MakeRecorder(w, "a");
       Recorder* b = MakeRecorder(w, "b");
       Recorder* c = MakeRecorder(w, "c");
       Recorder* d = MakeRecorder(w, "d");
       MakeRecorder(w, "e");
       a->on_every_frame = [b, c, d](Recorder& self) {
         // Three neighbours leave while the every-frame pass is running, and the pass must still
         // go on to e.
         for (Recorder* r : {b, c, d}) r->set_enabled(false);
         // Armed for frame 2, where c comes back and must run between a and e, not after e. Its
         // fixed step has already gone by, so only frame and after calls are logged.
         self.on_every_frame = [c](Recorder&) { c->set_enabled(true); };
       };
     },
     2,
     {"a.created", "a.active",  "b.created",  "b.active",   "c.created",  "c.active", "d.created",
      "d.active",  "e.created", "e.active",   "a.first",    "b.first",    "c.first",  "d.first",
      "e.first",   "a.frame",   "b.disabled", "c.disabled", "d.disabled", "e.frame",  "a.after",
      "e.after",   "a.fixed",   "e.fixed",    "a.frame",    "c.active",   "c.frame",  "e.frame",
      "a.after",   "c.after",   "e.after"}},
};

TEST(FrameOrder, MomentsArriveInTheDocumentedOrder) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    g_log.clear();
    {
      World world;
      c.setup(world);
      // Each frame lasts exactly one fixed step, so the second frame of a case runs FixedStep
      // once.
      for (int i = 0; i < c.frames; ++i) world.Frame(Clock::kFixedStep);
      EXPECT_EQ(g_log, c.expected);
      g_log.clear();  // removal at teardown is not part of the case
    }
  }
}

}  // namespace
}  // namespace fl
