#pragma once
// Stable references to scene objects and behaviours. A handle reads as empty once its
// target has been removed from the world, so nothing ever holds a dangling pointer.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fl {

// Program-wide table of live targets; slots are reused with a new generation.
class HandleTable {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = never valid
  };
  static Id Acquire(void* target);
  static void Release(Id id);
  // For code that keeps a target's address to skip the look-up in a hot loop: once a target is
  // watched, its release moves watched_releases() on, so an address taken at the current count
  // still points at a live target.
  static void Watch(Id id);
  static std::uint64_t watched_releases() { return watched_releases_; }
  static void* Resolve(Id id) {
    const auto& s = slots();
    if (id.generation == 0 || id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 0;
    bool watched = false;
  };
  static inline std::uint64_t watched_releases_ = 0;
  // Never destroyed: objects may outlive static destruction at exit. Slot 0 stays unused so
  // a zeroed Id never resolves. Inline, because every handle read goes through it.
  static std::vector<Slot>& slots() {
    static auto* s = new std::vector<Slot>(1);
    return *s;
  }
  static std::vector<std::uint32_t>& free_list() {
    static auto* f = new std::vector<std::uint32_t>();
    return *f;
  }
};

// Something a handle can point at. Not copyable: its identity is its slot.
class Tracked {
 public:
  Tracked() : id_(HandleTable::Acquire(static_cast<void*>(this))) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { HandleTable::Release(id_); }
  HandleTable::Id handle_id() const { return id_; }

 private:
  HandleTable::Id id_;
};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) id_ = target->handle_id();
  }
  T* get() const { return static_cast<T*>(static_cast<Tracked*>(HandleTable::Resolve(id_))); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const {
    return id_.index == other.id_.index && id_.generation == other.id_.generation;
  }
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

 private:
  HandleTable::Id id_;
};

// Handles to targets that a hot loop reads every frame, with the targets' addresses kept so
// the loop reads no handle: the targets are watched, and the addresses are taken again from
// the handles only after some watched target went away. A target that is gone reads as null.
template <typename T>
class WatchedRefs {
 public:
  void Add(T* target) {
    if (target) HandleTable::Watch(target->handle_id());
    holds_gone_ |= target == nullptr;
    refs_.emplace_back(target);
    targets_.push_back(target);
  }
  std::size_t size() const { return refs_.size(); }
  T* operator[](std::size_t i) {
    if (resolved_at_ != HandleTable::watched_releases()) Resolve();
    return targets_[i];
  }
  // Drops the targets that are gone; the others keep their order.
  void RemoveGone() {
    if (resolved_at_ != HandleTable::watched_releases()) Resolve();
    if (!holds_gone_) return;
    std::erase_if(refs_, [](const Ref<T>& r) { return !r; });
    std::erase(targets_, nullptr);
    holds_gone_ = false;
  }

 private:
  void Resolve() {
    for (std::size_t i = 0; i < refs_.size(); ++i) {
      targets_[i] = refs_[i].get();
      holds_gone_ |= targets_[i] == nullptr;
    }
    resolved_at_ = HandleTable::watched_releases();
  }

  std::vector<Ref<T>> refs_;
  std::vector<T*> targets_;
  std::uint64_t resolved_at_ = HandleTable::watched_releases();
  bool holds_gone_ = false;
};

}  // namespace fl
