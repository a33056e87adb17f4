#pragma once
// The world: every live scene object, the frame loop, time, random numbers, delayed
// calls, routines and scene loads.
//
// One frame, in this order (Frame):
//   1. services read input
//   2. fixed steps of 0.02 s of scaled time: fixed-step moments, then services (collision
//      and trigger enter/stay/exit)
//   3. services dispatch taps on colliders and interface pointer events
//   4. first-frame moments of behaviours that have not had one (objects spawned during
//      this phase get theirs in the same phase)
//   5. every-frame moments (behaviours that have not had their first frame are skipped,
//      so objects spawned here wait for the next frame's phase 4)
//   6. delayed calls, routines and delayed destroys that are due
//   7. services advance (navigation, animation, particles, audio)
//   8. after-frame moments
//   9. services render
//  10. objects and behaviours destroyed this frame are removed (disabled, destroyed moments)
//  11. a requested scene load replaces every object not kept across loads

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/run_list.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"

namespace fl {

// A facility with a part in the frame (collision, navigation, rendering …).
class WorldService {
 public:
  virtual ~WorldService() = default;
  virtual void ReadInput() {}
  virtual void AfterFixedStep() {}
  virtual void DispatchPointer() {}
  virtual void Advance(float /*delta*/) {}
  virtual void Render() {}
  // Called before a scene's objects are removed by a load, and after the new ones exist.
  virtual void SceneUnloading() {}
  virtual void SceneLoaded() {}
};

struct SceneRequest {
  std::variant<int, std::string> scene;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world behaviours of this program run in (the last one constructed).
  static World& Current();
  static bool HasCurrent();

  // Runs one frame of `delta` seconds of real time.
  void Frame(float delta);

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  Random& random() { return random_; }

  // Objects. New objects are live at once; the loader builds unfinished trees instead
  // and finishes them with FinishConstruction.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject* CreateUnfinished(std::string name, SceneObject* parent);
  void FinishConstruction(SceneObject& root);

  // Removal happens at the end of the frame (or after `delay` seconds of scaled time).
  void Destroy(SceneObject* object, float delay = 0.0f);
  void Destroy(Behaviour* behaviour, float delay = 0.0f);

  // Roots in creation order, then depth first.
  const std::vector<SceneObject*>& roots() const { return roots_; }
  SceneObject* Find(std::string_view name_or_path) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // Live (active) objects only, as a game asks for them.
  template <typename T>
  T* FindBehaviour() const {
    for (const auto& o : objects_) {
      if (!o->active_in_hierarchy() || o->destroying()) continue;
      if (T* t = o->Get<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindBehaviours() const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (!o->active_in_hierarchy() || o->destroying()) continue;
      for (T* t : o->GetAll<T>()) out.push_back(t);
    }
    return out;
  }
  // The running behaviours of one exact type, in the order they were attached. The world
  // keeps the list from the first call on, so a caller that looks every frame walks no other
  // objects.
  template <typename T, typename Visit>
  void ForEachRunning(Visit visit) {
    static_assert(std::is_final_v<T>, "a subtype would be missed: the list is by exact type");
    RunningOf(typeid(T)).RunReadingObjects([&visit](Behaviour& b) { visit(static_cast<T&>(b)); });
  }
  std::size_t object_count() const { return objects_.size(); }

  // Delayed calls by operation name; cancelled with the behaviour.
  void Invoke(Behaviour& target, std::string operation, float delay, float period = -1.0f);
  void CancelInvokes(Behaviour& target);
  bool IsInvoking(const Behaviour& target, std::string_view operation) const;
  void StartRoutine(Behaviour& owner, Routine routine);
  void StopRoutines(Behaviour& owner);

  // Scenes.
  void RequestLoad(SceneRequest request) { pending_load_ = std::move(request); }
  bool load_pending() const { return pending_load_.has_value(); }
  using SceneLoader = std::function<void(World&, const SceneRequest&)>;
  void SetSceneLoader(SceneLoader loader) { scene_loader_ = std::move(loader); }
  const std::string& scene_name() const { return scene_name_; }
  int scene_index() const { return scene_index_; }
  void SetCurrentScene(std::string name, int index) {
    scene_name_ = std::move(name);
    scene_index_ = index;
  }
  // Asks the program to end after this frame (the window closed, the player quit).
  void RequestQuit(std::string reason) { quit_reason_ = std::move(reason); }
  const std::optional<std::string>& quit_reason() const { return quit_reason_; }

  // Removes every object not kept across loads, now.
  void ClearScene();

  // Services, made on first use, kept for the world's life, called in the order made; one
  // made during a frame phase takes part from the next service call on.
  template <typename S>
  S& Service() {
    auto it = services_by_type_.find(typeid(S));
    if (it != services_by_type_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    services_by_type_[typeid(S)] = owned.get();
    services_.push_back(std::move(owned));
    return ref;
  }
  template <typename S>
  S* FindService() const {
    auto it = services_by_type_.find(typeid(S));
    return it == services_by_type_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // Called by SceneObject and Behaviour; not for game code.
  void OnAttached(Behaviour& b);
  void OnActiveChanged(SceneObject& o);
  void OnEnabledChanged(Behaviour& b);
  void OnTagChanged(SceneObject& o, TagId before);

 private:
  struct DelayedCall {
    Ref<Behaviour> target;
    std::string operation;
    float due;
    float period;  // < 0: once
    bool cancelled = false;
  };
  struct RoutineEntry {
    Ref<Behaviour> owner;
    Routine routine;
  };
  struct DelayedDestroy {
    Ref<SceneObject> object;
    Ref<Behaviour> behaviour;
    float due;
  };

  void RunFixedSteps();
  void RunFirstFrames();
  void RunDue();
  void RemoveDestroyed();
  void RefreshRunning(Behaviour& b);
  void Relist(Behaviour& b);
  RunList& RunningOf(const std::type_info& type);
  void RefreshTree(SceneObject& root);
  void QueueFirstFrame(Behaviour& b);
  void RemoveObjectNow(SceneObject& o);
  void SweepObjects();
  void CollectTree(SceneObject& o, std::vector<SceneObject*>& out);
  void RemoveBehaviourNow(Behaviour& b);
  void CompactLists();
  void Unlist(SceneObject& o, TagId tag);
  // Calls visit on each active, not-destroying object with the tag, in creation order,
  // until visit returns false.
  template <typename Visit>
  void ForEachActiveWithTag(TagId id, Visit visit) const;

  Clock clock_;
  Random random_;
  float fixed_accumulator_ = 0.0f;
  std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order
  bool objects_swept_ = true;                          // no empty slots
  std::vector<SceneObject*> roots_;
  // The objects of each tag but "Untagged" (0), in creation order: a look-up by tag walks
  // them alone instead of every object.
  std::vector<std::vector<SceneObject*>> tagged_;
  // Running behaviours by exact type, for the kinds ForEachRunning was asked for.
  std::vector<std::pair<std::type_index, std::unique_ptr<RunList>>> running_by_type_;
  RunList every_frame_;
  RunList after_frame_;
  RunList fixed_step_;
  std::uint64_t attached_ = 0;
  std::vector<Behaviour*> first_frame_queue_;
  std::vector<DelayedCall> calls_;
  std::vector<RoutineEntry> routines_;
  std::vector<DelayedDestroy> delayed_destroys_;
  std::vector<Ref<SceneObject>> destroy_queue_;
  std::vector<Ref<Behaviour>> destroy_behaviour_queue_;
  bool lists_dirty_ = false;
  std::optional<SceneRequest> pending_load_;
  SceneLoader scene_loader_;
  std::string scene_name_;
  int scene_index_ = -1;
  std::optional<std::string> quit_reason_;
  std::vector<std::unique_ptr<WorldService>> services_;
  std::map<std::type_index, WorldService*> services_by_type_;
  World* previous_ = nullptr;

  friend class SceneObject;
};

}  // namespace fl
