#pragma once
// A scene object: name, tag, layer, active flag, a transform in a parent/child tree and
// the behaviours it carries. Objects are owned by their world.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/tags.h"

namespace fl {

enum class Space { kSelf, kWorld };

class SceneObject : public Tracked {
 public:
  SceneObject(World& world, std::string name);
  ~SceneObject() override;

  World& world() const { return *world_; }

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  const std::string& tag() const { return Tags::Name(tag_); }
  TagId tag_id() const { return tag_; }
  bool HasTag(std::string_view tag) const { return Tags::Name(tag_) == tag; }
  // Unknown tags are refused with a log line; the tag stays as it was.
  bool set_tag(std::string_view tag);
  void set_tag_id(TagId id);

  int layer() const { return layer_; }
  void set_layer(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  bool keep_across_loads() const { return keep_across_loads_; }
  void KeepAcrossLoads();
  // Destroy was asked for; the object still exists until the end of the frame.
  bool destroying() const { return destroying_; }

  // Tree.
  SceneObject* parent() const { return parent_; }
  void SetParent(SceneObject* parent, bool keep_world_pose = true);
  const std::vector<SceneObject*>& children() const { return children_; }
  void MoveToLastChild();
  // "A/B/C" below this object; empty path = this object.
  SceneObject* FindChild(std::string_view path) const;
  std::string Path() const;

  // Transform, local to the parent.
  Vec3 local_position() const { return local_position_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    TransformChanged();
  }
  Quat local_rotation() const { return local_rotation_; }
  void set_local_rotation(Quat r) {
    local_rotation_ = glm::normalize(r);
    TransformChanged();
  }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    TransformChanged();
  }
  Vec3 local_euler_angles() const { return ToEuler(local_rotation_); }
  void set_local_euler_angles(Vec3 e) {
    local_rotation_ = FromEuler(e);
    TransformChanged();
  }

  // Transform in the world. The world matrix is kept from the first time it is asked for
  // until this object's or an ancestor's transform changes: the same numbers as multiplying up
  // the chain of parents each time.
  // The parent's world matrix applied to the local position.
  Vec3 position() const {
    return parent_ ? Vec3(parent_->world_matrix() * Vec4(local_position_, 1.0f)) : local_position_;
  }
  void set_position(Vec3 p);
  Quat rotation() const;
  void set_rotation(Quat r);
  Vec3 euler_angles() const { return ToEuler(rotation()); }
  void set_euler_angles(Vec3 e) { set_rotation(FromEuler(e)); }
  // The parent's lossy scale times the local scale.
  Vec3 lossy_scale() const {
    return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_;
  }
  // Asks early for what a walk that places the object reads first (the parent, the local
  // transform and its stamp, the flags), so that its memory is on the way before it is needed.
  void PrefetchTransform() const { __builtin_prefetch(&world_stamp_); }
  // The parent's world matrix times local_matrix().
  const Mat4& world_matrix() const {
    if (!WorldCurrent()) UpdateWorld();
    return world_matrix_;
  }
  // world_matrix() for a caller that has just asked for the parent's, with no change since
  // (drawing a model parent part first): the same matrix, without walking up the chain again.
  const Mat4& world_matrix_after_parent() const {
    if (world_stamp_ == 0 || (parent_ && parent_->world_stamp_ > world_stamp_)) {
      WorkOutWorld(parent_ ? &parent_->world_matrix_ : nullptr);
    }
    return world_matrix_;
  }
  // Position, rotation and scale relative to the parent as one matrix.
  Mat4 local_matrix() const;
  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  void Translate(Vec3 delta, Space space = Space::kSelf);
  // Euler degrees, z then x then y.
  void Rotate(Vec3 euler_degrees, Space space = Space::kSelf);
  void Rotate(Vec3 axis, float degrees, Space space = Space::kSelf);
  void LookAt(Vec3 point, Vec3 up = kUp);

  // Behaviours. Add runs Created and BecameActive at once on a live object.
  template <typename T>
  T* Add() {
    auto owned = std::make_unique<T>();
    T* raw = owned.get();
    Attach(std::move(owned), nullptr, MomentsOf<T>());
    return raw;
  }
  Behaviour* Attach(std::unique_ptr<Behaviour> behaviour, const TypeInfo* type,
                    std::uint32_t moments);

  template <typename T>
  T* Get() const {
    for (const auto& b : behaviours_) {
      if (b->removing_) continue;
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetAll() const {
    std::vector<T*> out;
    for (const auto& b : behaviours_) {
      if (b->removing_) continue;
      if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth first; inactive ones included.
  template <typename T>
  T* GetInChildren() const {
    if (T* t = Get<T>()) return t;
    for (SceneObject* c : children_) {
      if (T* t = c->GetInChildren<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_) {
      if (T* t = o->Get<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

 private:
  friend class World;

  void UpdateActiveInHierarchy(bool parent_active);
  void DetachFromParent();
  // The kept world transform is stamped with the transform clock when worked out, and a change
  // moves the clock on and clears the object's stamp. So a change costs the same however many
  // descendants there are: each of them finds out when next read, as an ancestor's stamp is
  // then either cleared or later than its own.
  void TransformChanged() {
    world_stamp_ = 0;
    ++transform_clock_;
  }
  // No change to this object or an ancestor since its world transform was worked out.
  bool WorldCurrent() const {
    // Worked out since the last change anywhere: nothing to walk.
    if (world_stamp_ == transform_clock_) return true;
    for (const SceneObject* o = this; o->world_stamp_ != 0; o = o->parent_) {
      if (!o->parent_) return true;
      if (o->parent_->world_stamp_ > o->world_stamp_) return false;
    }
    return false;
  }
  void UpdateWorld() const { WorkOutWorld(parent_ ? &parent_->world_matrix() : nullptr); }
  void WorkOutWorld(const Mat4* parent_world) const;
  static inline std::uint64_t transform_clock_ = 1;

  // Fields by cache line. The first holds what a frame seldom reads; the world matrix has the
  // second. The third holds what posing writes and drawing reads of every part each frame: the
  // local transform beside its stamp, the parent, the flags and the layer. So posing a part
  // touches one line, and drawing it two.
  World* world_;
  TagId tag_ = 0;
  std::size_t slot_ = 0;  // index in the world's object list
  std::vector<SceneObject*> children_;

  // Worked out from the local transform and the parent's matrix when first asked for after a
  // change (valid while WorldCurrent()).
  alignas(64) mutable Mat4 world_matrix_{1.0f};

  mutable std::uint64_t world_stamp_ = 0;  // the clock when worked out; 0: not since a change
  SceneObject* parent_ = nullptr;
  Vec3 local_position_{0.0f};
  Quat local_rotation_ = IdentityRotation();
  Vec3 local_scale_{1.0f};
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool keep_across_loads_ = false;
  bool destroying_ = false;
  bool constructed_ = false;  // moments run only once the loader has finished the tree
  std::uint8_t layer_ = 0;    // 0 … 31

  std::string name_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
};

}  // namespace fl
