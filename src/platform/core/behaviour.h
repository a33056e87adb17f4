#pragma once
// The base of every component on a scene object. The world calls its moments in the
// frame order written down in world.h; a type only pays for the moments it overrides.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/behaviour_pool.h"
#include "platform/core/handle.h"

namespace fl {

class SceneObject;
class World;
class Collider;       // defined by the collision layer
struct PointerEvent;  // defined by the interface toolkit
struct TypeInfo;
class Routine;

// Moments that the world keeps per-frame lists for.
enum MomentBits : std::uint32_t {
  kMomentEveryFrame = 1u << 0,
  kMomentAfterFrame = 1u << 1,
  kMomentFixedStep = 1u << 2,
};

class Behaviour : public Tracked {
 public:
  Behaviour() = default;
  ~Behaviour() override = default;

  static void* operator new(std::size_t size) { return behaviour_pool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) { behaviour_pool::Free(p, size); }

  SceneObject& object() const { return *object_; }
  World& world() const;
  const TypeInfo* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Enabled, on an object active in the hierarchy, and not yet removed.
  bool running() const { return running_; }
  bool had_first_frame() const { return started_; }

  // Delayed calls of an operation registered for this type (see type_table.h).
  void Invoke(std::string_view operation, float delay);
  void InvokeRepeating(std::string_view operation, float first_delay, float period);
  void CancelInvokes();
  bool IsInvoking(std::string_view operation) const;
  // Runs a routine owned by this behaviour; it ends when the behaviour is removed or its
  // object is deactivated.
  void StartRoutine(Routine routine);
  void StopRoutines();

  // Moments.
  virtual void Created() {}
  virtual void BecameActive() {}
  virtual void FirstFrame() {}
  virtual void EveryFrame() {}
  virtual void AfterFrame() {}
  virtual void FixedStep() {}
  virtual void TriggerEnter(Collider&) {}
  virtual void TriggerStay(Collider&) {}
  virtual void TriggerExit(Collider&) {}
  virtual void Tapped() {}
  virtual void PointerDown(const PointerEvent&) {}
  virtual void PointerUp(const PointerEvent&) {}
  virtual void PointerEnter(const PointerEvent&) {}
  virtual void PointerExit(const PointerEvent&) {}
  virtual void PointerClick(const PointerEvent&) {}
  virtual void DragBegin(const PointerEvent&) {}
  virtual void Drag(const PointerEvent&) {}
  virtual void DragEnd(const PointerEvent&) {}
  virtual void Drop(const PointerEvent&) {}
  virtual void Disabled() {}
  virtual void Destroyed() {}

 private:
  friend class SceneObject;
  friend class World;

  SceneObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  std::uint32_t moments_ = 0;
  std::uint64_t order_ = 0;  // attach number: the order moments run in
  bool enabled_ = true;
  bool running_ = false;
  bool created_ = false;
  bool started_ = false;
  bool first_frame_queued_ = false;
  bool removing_ = false;
  bool listed_ = false;  // in the world's per-frame lists
};

// Which list moments a type overrides, worked out from its member function types.
template <typename T>
constexpr std::uint32_t MomentsOf() {
  std::uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::EveryFrame), void (Behaviour::*)()>) {
    m |= kMomentEveryFrame;
  }
  if constexpr (!std::is_same_v<decltype(&T::AfterFrame), void (Behaviour::*)()>) {
    m |= kMomentAfterFrame;
  }
  if constexpr (!std::is_same_v<decltype(&T::FixedStep), void (Behaviour::*)()>) {
    m |= kMomentFixedStep;
  }
  return m;
}

}  // namespace fl
