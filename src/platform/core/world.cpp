/*
 * Owns the scene objects and moves their behaviours between not running, running and listed for
 * per-frame work, and drives this from one frame function. State changes funnel through
 * RefreshRunning, which compares the wanted state with the stored one, updates the run lists
 * through Relist and then calls the behaviour's moments. Destroy calls only mark and queue; memory
 * is released in RemoveDestroyed, so pointers held by the frame's loops outlast the moments that
 * ask for a removal. Game code may call back into the world from nearly any moment, so flags are
 * set before callbacks and growing containers are walked by index.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/log.h"
#include "platform/core/type_table.h"

namespace fl {
namespace {

// Worlds nest through this pointer: the constructor saves the old value in previous_, and Frame
// switches it for its own duration.
World* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
// Limit for one repeating call in one frame. Its due time stays behind when the limit is hit, so
// the remaining repeats run in later frames.
constexpr int kMaxRepeatsPerFrame = 64;

}  // namespace

World::World() : previous_(g_current) {
  g_current = this;
}

World::~World() {
  // Clearing the keep flag first makes ClearScene take the kept roots too.
  for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
    root->keep_across_loads_ = false;
  }
  ClearScene();
  // Services go after the objects, so that the disabled and destroyed moments run by ClearScene
  // can still use them.
  services_.clear();
  // Restores the outer world only if this one is still current; a world destroyed out of turn
  // leaves the pointer alone.
  if (g_current == this) g_current = previous_;
}

World& World::Current() {
  // Dereferences without a test, so a world must exist; ask HasCurrent when unsure.
  return *g_current;
}
bool World::HasCurrent() {
  return g_current != nullptr;
}

// --- Objects -------------------------------------------------------------------------

SceneObject* World::CreateUnfinished(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* o = owned.get();
  // The slot is the object's index in objects_. It lets RemoveObjectNow find the object without a
  // search and serves as the sort key of the tag lists.
  o->slot_ = objects_.size();
  objects_.push_back(std::move(owned));
  o->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(o);
  o->active_in_hierarchy_ = parent ? parent->active_in_hierarchy_ : true;
  return o;
}

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
  SceneObject* o = CreateUnfinished(std::move(name), parent);
  // From here on OnAttached starts behaviours as they are attached, instead of leaving them for
  // FinishConstruction.
  o->constructed_ = true;
  return o;
}

void World::FinishConstruction(SceneObject& root) {
  std::vector<SceneObject*> tree;
  CollectTree(root, tree);
  // The whole tree is marked before any moment runs, so a created moment that touches another
  // object of the tree finds it constructed.
  for (SceneObject* o : tree) o->constructed_ = true;
  for (SceneObject* o : tree) {
    if (o->destroying_) continue;
    // The count is taken up front: a behaviour attached by one of these moments has already been
    // refreshed by OnAttached.
    const std::size_t n = o->behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) RefreshRunning(*o->behaviours_[i]);
  }
}

void World::CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  for (SceneObject* c : o.children_) CollectTree(*c, out);
}

void World::Destroy(SceneObject* object, float delay) {
  if (!object) return;
  if (delay > 0.0f) {
    delayed_destroys_.push_back({object, nullptr, clock_.time + delay});
    return;
  }
  if (object->destroying_) return;
  std::vector<SceneObject*> tree;
  CollectTree(*object, tree);
  // Marks the whole tree at once, so look-ups skip it for the rest of the frame although the
  // objects still exist. A second Destroy on any of them returns early.
  for (SceneObject* o : tree) o->destroying_ = true;
  destroy_queue_.push_back(object);
}

void World::Destroy(Behaviour* behaviour, float delay) {
  if (!behaviour) return;
  if (delay > 0.0f) {
    delayed_destroys_.push_back({nullptr, behaviour, clock_.time + delay});
    return;
  }
  // The behaviour gets no mark here and may be queued twice; RemoveDestroyed skips the repeat
  // through removing_.
  destroy_behaviour_queue_.push_back(behaviour);
}

SceneObject* World::Find(std::string_view name_or_path) const {
  const auto slash = name_or_path.find('/');
  if (slash != std::string_view::npos) {
    // For "A/B/C" this looks for roots named "A" and asks them for "B/C". A root of that name
    // without an active match does not end the search, since several roots may share a name.
    const std::string_view first = name_or_path.substr(0, slash);
    for (SceneObject* r : roots_) {
      if (r->name_ != first || r->destroying_) continue;
      SceneObject* found = r->FindChild(name_or_path.substr(slash + 1));
      if (found && found->active_in_hierarchy_) return found;
    }
    return nullptr;
  }
  for (const auto& o : objects_) {
    if (o->name_ == name_or_path && o->active_in_hierarchy_ && !o->destroying_) return o.get();
  }
  return nullptr;
}

template <typename Visit>
void World::ForEachActiveWithTag(TagId id, Visit visit) const {
  const auto live = [](const SceneObject& o) { return o.active_in_hierarchy_ && !o.destroying_; };
  // Tag 0 has no list in tagged_, so all objects are walked. Slots can be empty between
  // RemoveObjectNow and SweepObjects, hence the null test.
  if (id == 0) {
    for (const auto& o : objects_) {
      if (o && o->tag_ == 0 && live(*o) && !visit(*o)) return;
    }
    return;
  }
  if (id >= tagged_.size()) return;
  for (SceneObject* o : tagged_[id]) {
    if (live(*o) && !visit(*o)) return;
  }
}

SceneObject* World::FindWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  if (auto id = Tags::Find(tag)) {
    ForEachActiveWithTag(*id, [&found](SceneObject& o) {
      found = &o;
      return false;
    });
  }
  return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  if (auto id = Tags::Find(tag)) {
    ForEachActiveWithTag(*id, [&out](SceneObject& o) {
      out.push_back(&o);
      return true;
    });
  }
  return out;
}

void World::OnTagChanged(SceneObject& o, TagId before) {
  // The object's tag_ already holds the new tag here, so the old one has to be passed in.
  if (before != 0) Unlist(o, before);
  if (o.tag_ == 0) return;
  if (o.tag_ >= tagged_.size()) tagged_.resize(std::size_t(o.tag_) + 1);
  // By place in the object list, which is creation order; usually the newest, so at the end.
  std::vector<SceneObject*>& list = tagged_[o.tag_];
  // With slots 2, 5 and 9 listed and an object in slot 7, this points at 9 and the object goes in
  // before it.
  const auto at =
      std::upper_bound(list.begin(), list.end(), o.slot_,
                       [](std::size_t slot, const SceneObject* p) { return slot < p->slot_; });
  list.insert(at, &o);
}

void World::Unlist(SceneObject& o, TagId tag) {
  if (tag >= tagged_.size()) return;
  std::vector<SceneObject*>& list = tagged_[tag];
  // The binary search needs the list sorted by slot. SweepObjects keeps that true, because closing
  // gaps lowers slots without changing their relative order.
  auto at =
      std::lower_bound(list.begin(), list.end(), o.slot_,
                       [](const SceneObject* p, std::size_t slot) { return p->slot_ < slot; });
  if (at != list.end() && *at == &o) list.erase(at);
}

// --- Behaviour state ---------------------------------------------------------------

void World::OnAttached(Behaviour& b) {
  // The attach number is the behaviour's place in the run lists, so it must be set before
  // RefreshRunning can join them.
  b.order_ = ++attached_;
  if (b.object_->constructed_) RefreshRunning(b);
}

void World::OnActiveChanged(SceneObject& o) {
  RefreshTree(o);
}

void World::OnEnabledChanged(Behaviour& b) {
  RefreshRunning(b);
}

void World::RefreshTree(SceneObject& root) {
  // The tree is copied out first, because the moments called below may change child lists.
  std::vector<SceneObject*> tree;
  CollectTree(root, tree);
  for (SceneObject* o : tree) {
    const std::size_t n = o->behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) RefreshRunning(*o->behaviours_[i]);
  }
}

void World::RefreshRunning(Behaviour& b) {
  SceneObject& o = *b.object_;
  // The created moment needs an active object but not an enabled behaviour, and created_ is set
  // before the call so that re-entry cannot repeat it.
  const bool live = o.constructed_ && o.active_in_hierarchy_ && !b.removing_;
  if (live && !b.created_) {
    b.created_ = true;
    b.Created();
  }
  // Worked out afresh, since Created may have disabled the behaviour or deactivated its object.
  const bool running = o.constructed_ && o.active_in_hierarchy_ && !b.removing_ && b.enabled_;
  if (running == b.running_) return;
  // State and lists change before the moments run, so a moment that toggles the behaviour again
  // starts from the new state.
  b.running_ = running;
  Relist(b);
  if (running) {
    b.BecameActive();
    QueueFirstFrame(b);
  } else {
    b.Disabled();
    // Disabling just the behaviour leaves its routines going; they stop when the object itself
    // becomes inactive.
    if (!o.active_in_hierarchy_) StopRoutines(b);
  }
}

// The per-frame lists hold a behaviour from its first frame on, while it runs; the lists by
// type hold it while it runs.
void World::Relist(Behaviour& b) {
  for (auto& [type, list] : running_by_type_) {
    if (type != typeid(b)) continue;
    if (b.running_) {
      list->Join(b, b.order_);
    } else {
      list->Leave(b, b.order_);
    }
  }
  // A behaviour that is running but has not had its first frame stays out of the per-frame lists;
  // RunFirstFrames sets started_ and calls Relist again to let it in.
  const bool listed = b.running_ && b.started_;
  if (listed == b.listed_) return;
  b.listed_ = listed;
  auto relist = [&](RunList& list) {
    if (listed) {
      list.Join(b, b.order_);
    } else {
      list.Leave(b, b.order_);
    }
  };
  if (b.moments_ & kMomentEveryFrame) relist(every_frame_);
  if (b.moments_ & kMomentAfterFrame) relist(after_frame_);
  if (b.moments_ & kMomentFixedStep) relist(fixed_step_);
}

RunList& World::RunningOf(const std::type_info& type) {
  for (auto& [kind, list] : running_by_type_) {
    if (kind == type) return *list;
  }
  // The first request for a type collects those already running; afterwards Relist keeps the list
  // current. The list sits behind a pointer, so the returned reference survives growth of
  // running_by_type_.
  auto list = std::make_unique<RunList>();
  for (const auto& o : objects_) {
    for (const auto& owned : o->behaviours_) {
      Behaviour& b = *owned;
      if (b.running_ && typeid(b) == type) list->Join(b, b.order_);
    }
  }
  return *running_by_type_.emplace_back(type, std::move(list)).second;
}

void World::QueueFirstFrame(Behaviour& b) {
  // started_ is not reset when a behaviour stops, so re-enabling it brings no second first frame.
  // The queued flag prevents duplicates when it is toggled before the queue runs.
  if (b.started_ || b.first_frame_queued_) return;
  b.first_frame_queued_ = true;
  first_frame_queue_.push_back(&b);
}

// --- Delayed calls and routines ----------------------------------------------------

void World::Invoke(Behaviour& target, std::string operation, float delay, float period) {
  if (!target.type_ || !target.type_->operations.contains(operation)) {
    log::Error("object \"{}\": {} has no operation \"{}\" to call", target.object_->Path(),
               target.type_ ? target.type_->name : "this component", operation);
    return;
  }
  // A negative delay counts as zero. At time 10, a delay of 0.5 with a period of 2 gives due times
  // 10.5, 12.5, 14.5 and so on; a period of zero or less runs once.
  calls_.push_back({&target, std::move(operation), clock_.time + std::max(delay, 0.0f), period});
}

void World::CancelInvokes(Behaviour& target) {
  const Ref<Behaviour> ref(&target);
  for (auto& c : calls_) {
    // Marks instead of erasing, because RunDue may be walking calls_ by index while an operation
    // cancels.
    if (c.target == ref) c.cancelled = true;
  }
}

bool World::IsInvoking(const Behaviour& target, std::string_view operation) const {
  const Ref<Behaviour> ref(const_cast<Behaviour*>(&target));
  for (const auto& c : calls_) {
    // A one-time call is marked cancelled before it runs, so asking from inside its own operation
    // does not count it.
    if (!c.cancelled && c.target == ref && c.operation == operation) return true;
  }
  return false;
}

void World::StartRoutine(Behaviour& owner, Routine routine) {
  routine.Resume();  // runs up to its first wait at once
  // A routine that finishes in its first stretch is not stored at all.
  if (!routine.done()) routines_.push_back({&owner, std::move(routine)});
}

void World::StopRoutines(Behaviour& owner) {
  const Ref<Behaviour> ref(&owner);
  for (auto& r : routines_) {
    // Clearing the owner is the stop signal; RunDue skips such entries and erases them after its
    // loop.
    if (r.owner == ref) r.owner = nullptr;
  }
}

void WaitSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  // Waits on the scaled clock, so a time scale of 0 holds the routine until time moves again.
  h.promise().wake_time = World::Current().clock().time + seconds;
}

void World::RunDue() {
  const float now = clock_.time;
  // Calls made while this runs wait for the next frame.
  const std::size_t call_count = calls_.size();
  for (std::size_t i = 0; i < call_count; ++i) {
    int repeats = 0;
    // With a period of 0.5, a due time of 10 and now at 11.2, the operation runs for 10, 10.5 and
    // 11 and leaves 11.5 as the next due time.
    while (!calls_[i].cancelled && calls_[i].due <= now && repeats++ < kMaxRepeatsPerFrame) {
      Behaviour* target = calls_[i].target.get();
      if (!target || target->removing_) {
        calls_[i].cancelled = true;
        break;
      }
      // The entry is advanced or retired before the call, so the operation sees its own call in
      // its final state and may cancel it.
      if (calls_[i].period > 0.0f) {
        calls_[i].due += calls_[i].period;
      } else {
        calls_[i].cancelled = true;
      }
      // An inactive object misses its calls; a repeating one keeps its rhythm.
      if (target->object_->active_in_hierarchy_) {
        // Copied because the operation may add calls, and growth of calls_ would move the stored
        // string.
        const std::string op = calls_[i].operation;
        target->type_->Call(*target, op);
      }
    }
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.cancelled; });

  // Routines started during this pass have already run to their first wait in StartRoutine, so
  // they are left for the next frame.
  const std::size_t routine_count = routines_.size();
  for (std::size_t i = 0; i < routine_count; ++i) {
    Behaviour* owner = routines_[i].owner.get();
    if (!owner || owner->removing_) {
      routines_[i].owner = nullptr;
      continue;
    }
    if (routines_[i].routine.waits_frame() || routines_[i].routine.wake_time() <= now) {
      Routine& r = routines_[i].routine;
      r.Resume();
      if (r.done()) routines_[i].owner = nullptr;
    }
  }
  std::erase_if(routines_, [](const RoutineEntry& r) { return !r.owner; });

  const std::size_t destroy_count = delayed_destroys_.size();
  for (std::size_t i = 0; i < destroy_count; ++i) {
    if (delayed_destroys_[i].due > now) continue;
    if (SceneObject* o = delayed_destroys_[i].object.get()) Destroy(o);
    if (Behaviour* b = delayed_destroys_[i].behaviour.get()) Destroy(b);
    // A due time of -1 marks the entry as spent for the erase below. The Destroy calls above only
    // queue, and RemoveDestroyed finishes the work at the end of the same frame.
    delayed_destroys_[i].due = -1.0f;
    delayed_destroys_[i].object = nullptr;
    delayed_destroys_[i].behaviour = nullptr;
  }
  std::erase_if(delayed_destroys_, [](const DelayedDestroy& d) { return d.due < 0.0f; });
}

// --- The frame ---------------------------------------------------------------------

void World::RunFixedSteps() {
  // Time left over carries on: a scaled delta of 0.05 gives two steps and keeps 0.01, and the next
  // 0.05 then gives three.
  fixed_accumulator_ += clock_.delta;
  int steps = 0;
  // The small tolerance keeps float rounding from delaying a step that is due.
  while (fixed_accumulator_ >= Clock::kFixedStep - 1e-6f) {
    fixed_accumulator_ -= Clock::kFixedStep;
    // A delta of 0.3 runs eight steps, 0.16 s in all; the ninth pass discards the rest.
    if (steps++ >= kMaxFixedStepsPerFrame) {
      fixed_accumulator_ = 0.0f;  // too far behind: drop the rest rather than spiral
      break;
    }
    clock_.fixed_time += Clock::kFixedStep;
    clock_.in_fixed_step = true;
    fixed_step_.Run([](Behaviour& b) { b.FixedStep(); });
    // Services are walked by index with the size read again, here and in Frame, because a callback
    // may create a service and grow the vector.
    for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->AfterFixedStep();
    clock_.in_fixed_step = false;
  }
}

void World::RunFirstFrames() {
  // The size is read again on purpose: first frames may spawn behaviours that join this queue and
  // are served in the same pass.
  for (std::size_t i = 0; i < first_frame_queue_.size(); ++i) {
    Behaviour* b = first_frame_queue_[i];
    b->first_frame_queued_ = false;
    if (!b->running_ || b->started_) continue;  // queued again when it runs
    // Must precede Relist, which admits only started behaviours to the per-frame lists; joining
    // now gives the behaviour its every-frame moment in this same frame.
    b->started_ = true;
    Relist(*b);
    b->FirstFrame();
  }
  first_frame_queue_.clear();
}

void World::Frame(float delta) {
  World* outer = g_current;
  g_current = this;
  clock_.unscaled_delta = delta;
  // A real delta of 0.016 at scale 0.5 advances scaled time by 0.008, while unscaled time takes
  // the full 0.016.
  clock_.delta = delta * clock_.scale;
  clock_.time += clock_.delta;
  clock_.unscaled_time += delta;
  clock_.frame++;

  for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->ReadInput();
  RunFixedSteps();
  for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->DispatchPointer();
  RunFirstFrames();
  every_frame_.Run([](Behaviour& b) { b.EveryFrame(); });
  RunDue();
  for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->Advance(clock_.delta);
  after_frame_.Run([](Behaviour& b) { b.AfterFrame(); });
  for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->Render();
  RemoveDestroyed();
  if (pending_load_) {
    // The request is taken out before anything runs, so a load requested while unloading or
    // loading is kept for the next frame instead of being wiped.
    SceneRequest request = std::move(*pending_load_);
    pending_load_.reset();
    for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->SceneUnloading();
    ClearScene();
    if (scene_loader_) scene_loader_(*this, request);
    for (std::size_t si = 0; si < services_.size(); ++si) services_[si]->SceneLoaded();
  }
  g_current = outer;
}

// --- Removal -----------------------------------------------------------------------

void World::RemoveBehaviourNow(Behaviour& b) {
  if (b.removing_) return;
  // Set first, so that RefreshRunning cannot start the behaviour again from within the moments
  // below.
  b.removing_ = true;
  if (b.running_) {
    b.running_ = false;
    Relist(b);
    b.Disabled();
  }
  // A behaviour whose object was not active at any refresh had no created moment, so it gets no
  // destroyed moment either.
  if (b.created_) b.Destroyed();
  lists_dirty_ = true;
}

void World::CompactLists() {
  if (!lists_dirty_) return;
  // The queue holds plain pointers, so removed behaviours must leave it before their memory is
  // released.
  std::erase_if(first_frame_queue_, [](Behaviour* b) { return b->removing_; });
  lists_dirty_ = false;
}

void World::RemoveDestroyed() {
  // Disabled and destroyed moments may destroy more things; those land in the emptied queues and
  // are handled by another pass.
  while (!destroy_queue_.empty() || !destroy_behaviour_queue_.empty()) {
    auto objects = std::move(destroy_queue_);
    auto behaviours = std::move(destroy_behaviour_queue_);
    destroy_queue_.clear();
    destroy_behaviour_queue_.clear();

    std::vector<SceneObject*> doomed;
    for (auto& ref : objects) {
      if (SceneObject* o = ref.get()) CollectTree(*o, doomed);
    }
    std::unordered_set<SceneObject*> seen;
    // Trees overlap when a child was destroyed on its own and then with its parent; the first
    // entry stays. The set is used again below to filter the roots.
    std::erase_if(doomed, [&seen](SceneObject* o) { return !seen.insert(o).second; });
    // Children before parents, so a parent's destroyed moment sees its children gone.
    std::stable_sort(doomed.begin(), doomed.end(), [](SceneObject* a, SceneObject* b) {
      // Counts ancestors: a root has 0, its child 1, a grandchild 2, so the order is 2, 1, 0.
      int da = 0, db = 0;
      for (SceneObject* p = a->parent_; p; p = p->parent_) ++da;
      for (SceneObject* p = b->parent_; p; p = p->parent_) ++db;
      return da > db;
    });
    for (SceneObject* o : doomed) {
      for (std::size_t i = 0; i < o->behaviours_.size(); ++i)
        RemoveBehaviourNow(*o->behaviours_[i]);
    }
    std::vector<Behaviour*> single;
    for (auto& ref : behaviours) {
      if (Behaviour* b = ref.get()) {
        // Already handled: queued twice, or owned by an object in the doomed list.
        if (b->removing_) continue;
        RemoveBehaviourNow(*b);
        single.push_back(b);
      }
    }
    CompactLists();
    for (Behaviour* b : single) {
      auto& list = b->object_->behaviours_;
      std::erase_if(list, [b](const std::unique_ptr<Behaviour>& p) { return p.get() == b; });
    }
    // Destroy marked the tree as it was then; objects added under it since are marked here, before
    // the parent test below relies on the flag.
    for (SceneObject* o : doomed) o->destroying_ = true;
    // Roots leave in one pass over the roots, not one search each.
    bool roots_leave = false;
    for (SceneObject* o : doomed) {
      if (!o->parent_) {
        roots_leave = true;
      } else if (!o->parent_->destroying_) {
        // Only a parent that stays needs its child list corrected; below a parent that is going,
        // the list goes with it.
        o->DetachFromParent();
      }
    }
    if (roots_leave) std::erase_if(roots_, [&seen](SceneObject* r) { return seen.contains(r); });
    for (SceneObject* o : doomed) RemoveObjectNow(*o);
    SweepObjects();
  }
}

// Leaves the object's slot empty; SweepObjects closes the gaps once for the whole batch.
void World::RemoveObjectNow(SceneObject& o) {
  if (o.slot_ >= objects_.size() || objects_[o.slot_].get() != &o) return;
  // Must come before the reset, since the tag list is searched by the object's slot.
  if (o.tag_ != 0) Unlist(o, o.tag_);
  objects_[o.slot_].reset();
  objects_swept_ = false;
}

void World::SweepObjects() {
  if (objects_swept_) return;
  std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& p) { return !p; });
  // Slots must match the indices again before another object is created or removed.
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  objects_swept_ = true;
}

void World::ClearScene() {
  for (SceneObject* root : std::vector<SceneObject*>(roots_)) {
    // Only the root's flag counts; children stay or go with their root.
    if (!root->keep_across_loads_) Destroy(root);
  }
  RemoveDestroyed();
  // Calls aimed at objects that were kept survive the load; those whose target is gone are
  // dropped.
  calls_.erase(
      std::remove_if(calls_.begin(), calls_.end(), [](const DelayedCall& c) { return !c.target; }),
      calls_.end());
}

}  // namespace fl
