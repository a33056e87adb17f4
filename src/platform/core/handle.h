#pragma once
// Stable references to scene objects and behaviours. A handle reads as empty once its
// target has been removed from the world, so nothing ever holds a dangling pointer.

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
  };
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

}  // namespace fl
