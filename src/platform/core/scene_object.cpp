#include "platform/core/scene_object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::set_tag(std::string_view tag) {
  auto id = Tags::Find(tag);
  if (!id) {
    log::Error("object \"{}\": unknown tag \"{}\"", Path(), tag);
    return false;
  }
  set_tag_id(*id);
  return true;
}

void SceneObject::set_tag_id(TagId id) {
  if (id == tag_) return;
  const TagId before = tag_;
  tag_ = id;
  world_->OnTagChanged(*this, before);
}

void SceneObject::set_layer(int layer) {
  if (layer < 0 || layer >= Layers::kCount) {
    log::Error("object \"{}\": layer {} is outside 0 … 31", Path(), layer);
    return;
  }
  layer_ = static_cast<std::uint8_t>(layer);
}

void SceneObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  UpdateActiveInHierarchy(parent_ ? parent_->active_in_hierarchy_ : true);
  world_->OnActiveChanged(*this);
}

void SceneObject::UpdateActiveInHierarchy(bool parent_active) {
  active_in_hierarchy_ = parent_active && active_self_;
  for (SceneObject* c : children_) c->UpdateActiveInHierarchy(active_in_hierarchy_);
}

void SceneObject::KeepAcrossLoads() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  root->keep_across_loads_ = true;
}

void SceneObject::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  TransformChanged();
}

void SceneObject::WorkOutWorld(const Mat4* parent_world) const {
  const Mat4 local = local_matrix();
  world_matrix_ = parent_world ? *parent_world * local : local;
  world_stamp_ = transform_clock_;
}

void SceneObject::SetParent(SceneObject* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  for (SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      log::Error("object \"{}\" cannot become a child of its own descendant", Path());
      return;
    }
  }
  const Vec3 world_position = position();
  const Quat world_rotation = rotation();
  DetachFromParent();
  parent_ = parent;
  (parent ? parent->children_ : world_->roots_).push_back(this);
  TransformChanged();
  if (keep_world_pose) {
    set_position(world_position);
    set_rotation(world_rotation);
  }
  const bool was_active = active_in_hierarchy_;
  UpdateActiveInHierarchy(parent ? parent->active_in_hierarchy_ : true);
  if (was_active != active_in_hierarchy_) world_->OnActiveChanged(*this);
}

void SceneObject::MoveToLastChild() {
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const SceneObject* c : current->children_) {
      if (c->name_ == part) {
        next = c;
        break;
      }
    }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void SceneObject::set_position(Vec3 p) {
  local_position_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  TransformChanged();
}

Quat SceneObject::rotation() const {
  return parent_ ? parent_->rotation() * local_rotation_ : local_rotation_;
}

void SceneObject::set_rotation(Quat r) {
  r = glm::normalize(r);
  local_rotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * r) : r;
  TransformChanged();
}

// Translation * rotation * scale, written out: the rotation's columns scaled, the position
// as the last column, without two full matrix products.
Mat4 SceneObject::local_matrix() const {
  Mat4 m = glm::mat4_cast(local_rotation_);
  m[0] *= local_scale_.x;
  m[1] *= local_scale_.y;
  m[2] *= local_scale_.z;
  m[3] = Vec4(local_position_, 1.0f);
  return m;
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  return Vec3(world_matrix() * Vec4(local, 1.0f));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  return Vec3(glm::inverse(world_matrix()) * Vec4(world, 1.0f));
}

void SceneObject::Translate(Vec3 delta, Space space) {
  set_position(position() + (space == Space::kSelf ? rotation() * delta : delta));
}

void SceneObject::Rotate(Vec3 euler_degrees, Space space) {
  const Quat r = FromEuler(euler_degrees);
  if (space == Space::kSelf) {
    set_local_rotation(local_rotation_ * r);
  } else {
    set_rotation(r * rotation());
  }
}

void SceneObject::Rotate(Vec3 axis, float degrees, Space space) {
  const Quat r = AngleAxis(degrees, axis);
  if (space == Space::kSelf) {
    set_local_rotation(local_rotation_ * r);
  } else {
    set_rotation(r * rotation());
  }
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = point - position();
  if (glm::length(direction) > 1e-6f) set_rotation(LookRotation(direction, up));
}

Behaviour* SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, const TypeInfo* type,
                               std::uint32_t moments) {
  Behaviour* raw = behaviour.get();
  raw->object_ = this;
  raw->type_ = type ? type : TypeTable::Get().Find(typeid(*raw));
  raw->moments_ = moments;
  behaviours_.push_back(std::move(behaviour));
  world_->OnAttached(*raw);
  return raw;
}

}  // namespace fl
