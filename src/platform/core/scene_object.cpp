/*
 * Keeps objects in a tree, each with a transform relative to its parent, and works out world
 * matrices when they are read rather than when something changes. Setters that take world values
 * turn them into local ones through the parent, then mark the change with TransformChanged.
 * Changes of tag, activity and behaviours are reported to the world after the object's own fields
 * are set, so the world finds the new state. An object without a parent is listed among the
 * world's roots.
 */
#include "platform/core/scene_object.h"

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {
namespace {

// Four floats worked on lane by lane, as glm's vectors are.
using Lanes = float __attribute__((vector_size(16)));
// The copies below rely on a column being exactly four floats and a matrix being four columns with
// no padding.
static_assert(sizeof(Lanes) == sizeof(Vec4) && sizeof(Lanes[4]) == sizeof(Mat4));

Lanes LoadColumn(const Mat4& m, int column) {
  Lanes l;
  std::memcpy(&l, &m[column], sizeof l);
  return l;
}

void StoreColumns(Mat4& m, Lanes c0, Lanes c1, Lanes c2, Lanes c3) {
  std::memcpy(&m[0], &c0, sizeof c0);
  std::memcpy(&m[1], &c1, sizeof c1);
  std::memcpy(&m[2], &c2, sizeof c2);
  std::memcpy(&m[3], &c3, sizeof c3);
}

}  // namespace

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
  // The old tag goes along because tag_ already holds the new one.
  world_->OnTagChanged(*this, before);
}

void SceneObject::set_layer(int layer) {
  // Tested on the int, since the cast to eight bits would turn 256 into layer 0.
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
  // Reported whenever the object's own flag flips, even if an inactive parent keeps
  // active_in_hierarchy_ false before and after.
  world_->OnActiveChanged(*this);
}

// Refreshes the whole subtree without telling the world; SetActive and SetParent do that once, for
// the top object.
void SceneObject::UpdateActiveInHierarchy(bool parent_active) {
  active_in_hierarchy_ = parent_active && active_self_;
  for (SceneObject* c : children_) c->UpdateActiveInHierarchy(active_in_hierarchy_);
}

void SceneObject::KeepAcrossLoads() {
  SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  // The flag goes on the topmost ancestor, so keep_across_loads() may still be false on the object
  // that asked.
  root->keep_across_loads_ = true;
}

// Leaves the object in no list at all, so a caller that keeps it must add it to one, as SetParent
// does. The remaining siblings keep their order.
void SceneObject::DetachFromParent() {
  auto& siblings = parent_ ? parent_->children_ : world_->roots_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  TransformChanged();
}

void SceneObject::WorkOutWorld(const Mat4* parent_world) const {
  // local_matrix() and its product with the parent's matrix, four floats at a time and with no
  // copies between: the same operations in the same order as glm's, so the same bits.
  const glm::mat3 r = glm::mat3_cast(local_rotation_);
  const Lanes l0 = Lanes{r[0][0], r[0][1], r[0][2], 0.0f} * local_scale_.x;
  const Lanes l1 = Lanes{r[1][0], r[1][1], r[1][2], 0.0f} * local_scale_.y;
  const Lanes l2 = Lanes{r[2][0], r[2][1], r[2][2], 0.0f} * local_scale_.z;
  // The fourth lane is 1 here and 0 in the axes above, so a parent's translation moves the
  // position but not the axes.
  const Lanes l3 = Lanes{local_position_.x, local_position_.y, local_position_.z, 1.0f};
  if (!parent_world) {
    StoreColumns(world_matrix_, l0, l1, l2, l3);
  } else {
    const Lanes p0 = LoadColumn(*parent_world, 0);
    const Lanes p1 = LoadColumn(*parent_world, 1);
    const Lanes p2 = LoadColumn(*parent_world, 2);
    const Lanes p3 = LoadColumn(*parent_world, 3);
    const auto times = [&](const Lanes& l) {
      // Sums the parent's columns weighted by the lanes of l. With a parent at x = 10 and scale 2,
      // local position (1, 0, 0) gives 2 + 10 = 12.
      return p0 * l[0] + p1 * l[1] + p2 * l[2] + p3 * l[3];
    };
    StoreColumns(world_matrix_, times(l0), times(l1), times(l2), times(l3));
  }
  // The parent's matrix must be current by now: this stamp is no earlier than the parent's, so
  // WorldCurrent will take the result as up to date.
  world_stamp_ = transform_clock_;
}

void SceneObject::SetParent(SceneObject* parent, bool keep_world_pose) {
  if (parent == parent_) return;
  // The walk starts at the new parent itself, so making an object its own parent is refused too. A
  // cycle would make every walk up the chain endless.
  for (SceneObject* p = parent; p; p = p->parent_) {
    if (p == this) {
      log::Error("object \"{}\" cannot become a child of its own descendant", Path());
      return;
    }
  }
  // Read before detaching, as both getters go through the old parent. The local scale is not
  // adjusted.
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
  // Moves this object to the end and keeps the others in order: A B C D with B moved becomes A C D
  // B.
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
      // The first child with the name wins and there is no going back: if two children are called
      // A and just the second holds B, "A/B" gives null.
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
  // Solves parent * local = r for local, the reverse of rotation(). Normalizing keeps rounding
  // errors from building up over repeated sets.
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
  // A kSelf delta is turned by the rotation but not scaled, so its length is in world units.
  set_position(position() + (space == Space::kSelf ? rotation() * delta : delta));
}

void SceneObject::Rotate(Vec3 euler_degrees, Space space) {
  const Quat r = FromEuler(euler_degrees);
  if (space == Space::kSelf) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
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
  // An object standing on the point keeps its rotation, where LookRotation would reset it to the
  // identity for a zero direction.
  if (glm::length(direction) > 1e-6f) set_rotation(LookRotation(direction, up));
}

Behaviour* SceneObject::Attach(std::unique_ptr<Behaviour> behaviour, const TypeInfo* type,
                               std::uint32_t moments) {
  Behaviour* raw = behaviour.get();
  raw->object_ = this;
  raw->type_ = type ? type : TypeTable::Get().Find(typeid(*raw));
  raw->moments_ = moments;
  behaviours_.push_back(std::move(behaviour));
  // Comes last, so that the behaviour is owned and knows its object, type and moments before the
  // world hears of it.
  world_->OnAttached(*raw);
  return raw;
}

}  // namespace fl
