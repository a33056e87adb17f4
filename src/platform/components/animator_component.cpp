/*
 * Ties an Animator to the scene objects it moves. Created loads the set, builds the animator,
 * binds its parts and only then joins the service, which calls Advance while the component is
 * running. Each Advance computes a pose, writes it to the bound objects and then fires the events.
 * If loading fails at any step, animator_ stays empty and the parameter calls return false.
 */
#include "platform/components/animator_component.h"

#include <map>
#include <set>

#include "platform/components/animation_service.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"

namespace fl {

namespace {

// Searches depth first: a child's whole subtree comes before its next sibling, and the first match
// wins when names repeat. The root itself is not tested.
SceneObject* FindDescendant(const SceneObject& root, std::string_view name) {
  for (SceneObject* child : root.children()) {
    if (child->name() == name) return child;
    if (SceneObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void AnimatorComponent::Register(TypeTable& table) {
  table.Type<AnimatorComponent>("Animator")
      .Field("controller", &AnimatorComponent::controller_asset_)
      .Field("controllerName", &AnimatorComponent::controller_name_);
}

void AnimatorComponent::Created() {
  if (controller_asset_.empty()) return;
  AnimationService& service = world().Service<AnimationService>();
  auto set = service.Set(controller_asset_.name);
  if (!set) return;
  const std::string& name = controller_name_.empty() ? controller_asset_.name : controller_name_;
  animator_ = Animator::Create(set, name);
  if (!animator_) return;
  BindParts(*set);
  // Must come last, since Advance uses animator_ without checking it.
  service.Join(*this);
}

// Gathers the part names of all clips, each once, and takes the objects' current local transforms
// as the rest pose. A name without an object is left out.
void AnimatorComponent::BindParts(const AnimationSet& set) {
  std::set<std::string, std::less<>> names;
  for (const auto& [clip_name, clip] : set.clips) {
    for (const PartTrack& track : clip.tracks) names.insert(track.part);
  }
  NamedPose rest;
  std::map<std::string, SceneObject*, std::less<>> found;
  for (const std::string& name : names) {
    SceneObject* part = name == "root" ? &object() : FindDescendant(object(), name);
    if (!part) continue;
    found[name] = part;
    rest[name] = {part->local_position(), part->local_rotation(), part->local_scale()};
  }
  animator_->SetRestPose(rest);
  // Follows the animator's own order so that parts_[i] belongs to pose()[i]. at() relies on
  // parts() naming only parts of the rest pose.
  for (const std::string& name : animator_->parts()) parts_.Add(found.at(name));
}

void AnimatorComponent::Advance(float delta) {
  const std::vector<AnimationEvent>& events = animator_->Advance(delta);
  // The pose is written before the events, so their operations see the objects where this frame
  // puts them.
  ApplyPose();
  for (const AnimationEvent& event : events) Fire(event);
}

void AnimatorComponent::ApplyPose() {
  const std::vector<PartTransform>& pose = animator_->pose();
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    SceneObject* part = parts_[i];
    // A part that is gone is skipped but keeps its slot, so later indices still match the pose.
    if (!part) continue;
    part->set_local_position(pose[i].position);
    part->set_local_rotation(pose[i].rotation);
    part->set_local_scale(pose[i].scale);
  }
}

void AnimatorComponent::Fire(const AnimationEvent& event) {
  std::vector<Ref<Behaviour>> targets;
  // An operation may add or destroy behaviours, so the calls run over a copy of references, each
  // tested before use.
  for (const auto& b : object().behaviours()) targets.emplace_back(b.get());
  bool received = false;
  for (const Ref<Behaviour>& target : targets) {
    // Uses |= rather than ||, so a behaviour is still called after an earlier one has received the
    // event.
    if (target && target->type()) received |= target->type()->Call(*target, event.operation);
  }
  if (!received) {
    log::Warning("animation event \"{}\" on \"{}\": no behaviour has that operation",
                 event.operation, object().Path());
  }
}

bool AnimatorComponent::SetBool(std::string_view name, bool value) {
  return animator_ && animator_->SetBool(name, value);
}
bool AnimatorComponent::SetInteger(std::string_view name, int value) {
  return animator_ && animator_->SetInt(name, value);
}
bool AnimatorComponent::SetFloat(std::string_view name, float value) {
  return animator_ && animator_->SetFloat(name, value);
}
bool AnimatorComponent::SetTrigger(std::string_view name) {
  return animator_ && animator_->SetTrigger(name);
}
bool AnimatorComponent::ResetTrigger(std::string_view name) {
  return animator_ && animator_->ResetTrigger(name);
}
bool AnimatorComponent::Play(std::string_view state, int layer) {
  return animator_ && animator_->Play(state, layer);
}
std::string_view AnimatorComponent::CurrentState(int layer) const {
  return animator_ ? animator_->CurrentState(layer) : std::string_view();
}

}  // namespace fl
