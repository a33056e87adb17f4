/*
 * Plays a controller's layered state machines and turns them into one pose per frame. Binding
 * resolves part names to indices up front, so each frame works on flat arrays. Advance starts from
 * the rest pose and takes the layers in order: each may change state, then moves its time and
 * gathers events, then blends its result into the pose left by the layers before it. Parameters
 * are shared by all layers as floats, and they steer the transitions between frames.
 */
#include "platform/anim/animator.h"

#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>

namespace fl {

// The set must not be null, since it is read at once. The definition stays valid across the move
// on return, because moving the shared pointer leaves the set itself where it is.
std::optional<Animator> Animator::Create(std::shared_ptr<const AnimationSet> set,
                                         std::string_view controller) {
  const auto found = set->controllers.find(controller);
  if (found == set->controllers.end()) {
    log::Error("animation: no controller named \"{}\"", controller);
    return std::nullopt;
  }
  const ControllerDefinition& definition = found->second;
  return Animator(std::move(set), definition);
}

Animator::Animator(std::shared_ptr<const AnimationSet> set, const ControllerDefinition& controller)
    : set_(std::move(set)), controller_(&controller) {
  // Values sit at the same index as their definitions, which is how conditions and setters find
  // them.
  for (const ParameterDefinition& parameter : controller.parameters) {
    parameters_.push_back(parameter.default_value);
  }
  std::set<std::string, std::less<>> animated;
  for (const LayerDefinition& layer : controller.layers) {
    LayerPlayback& playback = layers_.emplace_back();
    playback.current.state = layer.default_state;
    playback.weight = layer.weight;
    for (const StateDefinition& state : layer.states) {
      const auto clip = state.clip.empty() ? set_->clips.end() : set_->clips.find(state.clip);
      if (clip == set_->clips.end()) continue;
      for (const PartTrack& track : clip->second.tracks) animated.insert(track.part);
    }
  }
  // Bind needs ascending names, and the std::set yields them so, with a part used by several clips
  // appearing once.
  Bind({animated.begin(), animated.end()}, std::vector<PartTransform>(animated.size()));
}

// Map order gives the ascending names that Bind needs. Parameters, current states and times
// survive a rebind, but the pose drops to rest until the next Advance.
void Animator::SetRestPose(const NamedPose& rest) {
  std::vector<std::string> names;
  std::vector<PartTransform> transforms;
  for (const auto& [name, transform] : rest) {
    names.push_back(name);
    transforms.push_back(transform);
  }
  Bind(std::move(names), std::move(transforms));
}

void Animator::Bind(std::vector<std::string> names, std::vector<PartTransform> rest) {
  binding_ = SharedBinding(*set_, *controller_, std::move(names), std::move(rest));
  // This fixes the pose's size to the bound part count; Advance later copies the rest pose over it
  // without resizing.
  pose_ = binding_->rest;
}

std::shared_ptr<const Animator::Binding> Animator::SharedBinding(
    const AnimationSet& set, const ControllerDefinition& controller, std::vector<std::string> names,
    std::vector<PartTransform> rest) {
  // Held weakly: a binding lives as long as an animator uses it, and the set it points into
  // lives as long as that animator.
  thread_local std::vector<std::weak_ptr<const Binding>> made;
  std::erase_if(made, [](const std::weak_ptr<const Binding>& b) { return b.expired(); });
  const auto same_rest = [&rest](const std::vector<PartTransform>& other) {
    // Bit for bit, so a shared binding rests exactly where this one's model does.
    return other.size() == rest.size() &&
           std::memcmp(other.data(), rest.data(), rest.size() * sizeof(PartTransform)) == 0;
  };
  for (const std::weak_ptr<const Binding>& weak : made) {
    std::shared_ptr<const Binding> b = weak.lock();
    // Controllers are compared by address, so equal controllers in two loaded sets do not share a
    // binding.
    if (b && b->controller == &controller && b->part_names == names && same_rest(b->rest)) {
      return b;
    }
  }
  auto binding = std::make_shared<Binding>();
  binding->controller = &controller;
  binding->part_names = std::move(names);
  binding->rest = std::move(rest);
  const std::vector<std::string>& bound = binding->part_names;
  for (const LayerDefinition& layer : controller.layers) {
    std::vector<BoundState>& states = binding->states.emplace_back();
    for (const StateDefinition& state : layer.states) {
      const auto clip = state.clip.empty() ? set.clips.end() : set.clips.find(state.clip);
      // Added before the clip is checked, so a state without a clip still takes its slot and state
      // indices line up with the controller's.
      BoundState& bound_state = states.emplace_back();
      if (clip == set.clips.end()) continue;
      bound_state.clip = &clip->second;
      for (const PartTrack& track : clip->second.tracks) {
        // With parts arm, leg, torso, a track for leg gives 1. A track for head also lands on leg,
        // but the names differ, so it gives -1.
        const auto at = std::lower_bound(bound.begin(), bound.end(), track.part);
        const bool found = at != bound.end() && *at == track.part;
        bound_state.track_parts.push_back(found ? static_cast<int>(at - bound.begin()) : -1);
      }
    }
  }
  made.push_back(binding);
  return binding;
}

std::optional<PartTransform> Animator::PartPose(std::string_view part) const {
  const std::vector<std::string>& names = binding_->part_names;
  const auto at = std::lower_bound(names.begin(), names.end(), part);
  if (at == names.end() || *at != part) return std::nullopt;
  return pose_[static_cast<std::size_t>(at - names.begin())];
}

std::optional<std::size_t> Animator::ParameterOf(std::string_view name, ParameterKind kind) const {
  const std::optional<int> index = controller_->FindParameter(name);
  if (!index || controller_->parameters[static_cast<std::size_t>(*index)].kind != kind) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*index);
}

bool Animator::SetBool(std::string_view name, bool value) {
  const auto index = ParameterOf(name, ParameterKind::kBool);
  if (index) parameters_[*index] = value ? 1.0f : 0.0f;
  return index.has_value();
}

bool Animator::SetInt(std::string_view name, int value) {
  const auto index = ParameterOf(name, ParameterKind::kInt);
  // A float holds whole numbers exactly up to 16777216; larger ones may be rounded, which matters
  // to the equality test.
  if (index) parameters_[*index] = static_cast<float>(value);
  return index.has_value();
}

bool Animator::SetFloat(std::string_view name, float value) {
  const auto index = ParameterOf(name, ParameterKind::kFloat);
  if (index) parameters_[*index] = value;
  return index.has_value();
}

bool Animator::SetTrigger(std::string_view name) {
  const auto index = ParameterOf(name, ParameterKind::kTrigger);
  if (index) parameters_[*index] = 1.0f;
  return index.has_value();
}

bool Animator::ResetTrigger(std::string_view name) {
  const auto index = ParameterOf(name, ParameterKind::kTrigger);
  if (index) parameters_[*index] = 0.0f;
  return index.has_value();
}

std::optional<float> Animator::Parameter(std::string_view name) const {
  const std::optional<int> index = controller_->FindParameter(name);
  if (!index) return std::nullopt;
  return parameters_[static_cast<std::size_t>(*index)];
}

bool Animator::Play(std::string_view state, int layer) {
  if (layer < 0 || layer >= LayerCount()) return false;
  const std::vector<StateDefinition>& states = LayerOf(layer).states;
  const auto found = std::find_if(states.begin(), states.end(),
                                  [&](const StateDefinition& s) { return s.name == state; });
  if (found == states.end()) return false;
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  // A fresh Playback has time 0 and is not started, so playing the current state restarts it and
  // its events at time 0 fire again. The pose changes only at the next Advance.
  playback.current = Playback{static_cast<int>(found - states.begin())};
  playback.fading_from.reset();
  return true;
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (layer < 0 || layer >= LayerCount()) return;
  layers_[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// The view points into the controller's definition, not into this animator's own buffers, so a
// later state change does not alter it.
std::string_view Animator::CurrentState(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return {};
  const int state = layers_[static_cast<std::size_t>(layer)].current.state;
  return LayerOf(layer).states[static_cast<std::size_t>(state)].name;
}

float Animator::NormalizedTime(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return 0.0f;
  const Playback& playback = layers_[static_cast<std::size_t>(layer)].current;
  const AnimationClip* clip = ClipOf(layer, playback.state);
  return static_cast<float>(clip ? playback.time / clip->length : playback.time);
}

const std::vector<AnimationEvent>& Animator::Advance(float dt) {
  // Cleared before the enabled check, so a frozen animator does not report the previous frame's
  // events again.
  events_.clear();
  if (!enabled_) return events_;
  // Layers blend onto what is already in the pose, so without this reset last frame's result would
  // feed into this one.
  std::copy(binding_->rest.begin(), binding_->rest.end(), pose_.begin());
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // Going before MoveTime, a newly entered state already receives this frame's dt. A trigger
    // consumed here is gone for the later layers in the same frame.
    TakeTransition(layer);
    MoveTime(layer, dt, events_);
    BlendLayer(layer);
  }
  return events_;
}

bool Animator::Holds(const TransitionCondition& condition) const {
  const float value = parameters_[static_cast<std::size_t>(condition.parameter)];
  switch (condition.test) {
    case ConditionTest::kEquals:
      return value == condition.value;
    case ConditionTest::kGreater:
      return value > condition.value;
    case ConditionTest::kLess:
      return value < condition.value;
    case ConditionTest::kTriggerSet:
      return value != 0.0f;
  }
  return false;
}

// Takes at most one transition per call, so a chain of states needs one Advance for each step.
void Animator::TakeTransition(int layer) {
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  for (const TransitionDefinition& transition : LayerOf(layer).transitions) {
    // A transition with a source applies only in that state and may lead back to it, restarting
    // it. One without a source is skipped when its target is already current.
    if (transition.from ? *transition.from != playback.current.state
                        : transition.to == playback.current.state) {
      continue;
    }
    // Tests the time reached by the previous Advance. As normalized time is not wrapped, a looping
    // clip with exit time 0.9 still passes at 1.2.
    if (transition.exit_time && NormalizedTime(layer) < *transition.exit_time) continue;
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const TransitionCondition& c) { return Holds(c); })) {
      continue;
    }
    // Triggers are consumed only after every condition has held, so a transition that is only
    // partly met leaves them set.
    for (const TransitionCondition& condition : transition.conditions) {
      if (condition.test == ConditionTest::kTriggerSet) {
        parameters_[static_cast<std::size_t>(condition.parameter)] = 0.0f;
      }
    }
    // Only one source state is kept: a transition during a fade drops the older source, even when
    // the new one has no blend.
    playback.fading_from.reset();
    if (transition.blend > 0.0f) {
      // Copied before current is overwritten below, keeping its time so the old state plays on
      // while it fades.
      playback.fading_from = playback.current;
      playback.fade_elapsed = 0.0f;
      playback.fade_duration = transition.blend;
    }
    playback.current = Playback{transition.to};
    return;
  }
}

// Both states of a fade move on at their own speeds, but only the current one reports events. The
// fade itself runs on plain dt: with a blend of 0.5 and dt of 0.25, the entering frame already
// shows an even mix, and the next ends the fade.
void Animator::MoveTime(int layer, float dt, std::vector<AnimationEvent>& events) {
  LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const auto speed_of = [&](const Playback& p) {
    return static_cast<double>(dt) * LayerOf(layer).states[static_cast<std::size_t>(p.state)].speed;
  };
  Playback& current = playback.current;
  const double to = current.time + speed_of(current);
  // Must run before the time is stored, since it reads the old time as the start of the span.
  CollectEvents(layer, current, to, events);
  current.time = to;
  current.started = true;
  if (playback.fading_from) {
    playback.fading_from->time += speed_of(*playback.fading_from);
    playback.fade_elapsed += dt;
    if (playback.fade_elapsed >= playback.fade_duration) playback.fading_from.reset();
  }
}

void Animator::CollectEvents(int layer, const Playback& playback, double to,
                             std::vector<AnimationEvent>& events) const {
  const AnimationClip* clip = ClipOf(layer, playback.state);
  if (!clip || clip->events.empty()) return;
  const double from = playback.time;
  const double length = clip->length;
  // The start is excluded once playback has begun, so an event exactly on a frame boundary fires
  // in the frame that reaches it and not again in the next.
  const auto crossed = [&](double t) {
    return (playback.started ? t > from : t >= from) && t <= to;
  };
  const auto fire = [&](const ClipEvent& event) {
    events.push_back({event.operation, layer,
                      LayerOf(layer).states[static_cast<std::size_t>(playback.state)].name});
  };
  if (!clip->looping) {
    for (const ClipEvent& event : clip->events) {
      if (crossed(event.time)) fire(event);
    }
    return;
  }
  // Checks each pass the span touches. With length 2, a move from 1.5 to 4.5 covers passes 0 to 2,
  // so an event at 0.5 is tried at 0.5, 2.5 and 4.5 and fires for the last two.
  const double first_pass = std::floor(from / length);
  const double last_pass = std::floor(to / length);
  for (double pass = first_pass; pass <= last_pass; pass += 1.0) {
    for (const ClipEvent& event : clip->events) {
      if (crossed(pass * length + event.time)) fire(event);
    }
  }
}

void Animator::ApplyState(int layer, const Playback& playback,
                          std::vector<PartTransform>& pose) const {
  const BoundState& state =
      binding_->states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(playback.state)];
  // The pose stays as given, so a state without a clip shows the layers below.
  if (!state.clip) return;
  double time = playback.time;
  // Wrapped as a double before narrowing, so long play does not cost precision: time 5 in a clip
  // of length 2 gives 1.
  if (state.clip->looping) time = std::fmod(time, static_cast<double>(state.clip->length));
  state.clip->Apply(static_cast<float>(time), state.track_parts, pose);
}

void Animator::BlendLayer(int layer) {
  // Scratch for one layer's pose and the pose it fades from, shared by every animator: kept
  // to spare each frame the allocation, and shared so a battle's thousands of animators do not
  // each carry two more poses through the cache.
  thread_local std::vector<PartTransform> layer_pose;
  thread_local std::vector<PartTransform> from_pose;
  const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
  const std::size_t parts = pose_.size();
  // Starting from the pose so far means parts this layer does not animate blend with themselves
  // and stay as they were.
  layer_pose.assign(pose_.begin(), pose_.end());
  ApplyState(layer, playback.current, layer_pose);
  if (playback.fading_from) {
    from_pose.assign(pose_.begin(), pose_.end());
    ApplyState(layer, *playback.fading_from, from_pose);
    // Never divides by zero: a fade begins only with a blend above 0, and MoveTime has already
    // dropped a finished one.
    const float progress = playback.fade_elapsed / playback.fade_duration;
    for (std::size_t i = 0; i < parts; ++i) {
      layer_pose[i] = Mix(from_pose[i], layer_pose[i], progress);
    }
  }
  // A position of 2 below and 6 in this layer gives 3 at weight 0.25.
  for (std::size_t i = 0; i < parts; ++i) pose_[i] = Mix(pose_[i], layer_pose[i], playback.weight);
}

const AnimationClip* Animator::ClipOf(int layer, int state) const {
  return binding_->states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)].clip;
}

// Does no range check; the public methods that take a layer check it first.
const LayerDefinition& Animator::LayerOf(int layer) const {
  return controller_->layers[static_cast<std::size_t>(layer)];
}

}  // namespace fl
