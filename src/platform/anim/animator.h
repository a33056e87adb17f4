#pragma once
// Plays one controller of an animation set: parameters drive transitions between the states of
// each layer; Advance moves time on and gives the pose and the events crossed. The pose is a
// flat array by part index: part names are resolved once, when the animator binds to a model,
// and a frame blends in place into buffers made then.

#include "platform/anim/animation_set.h"
#include "platform/anim/part_transform.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fl {

// An event reached by playback: the owner calls `operation` by name.
struct AnimationEvent {
  std::string operation;
  int layer = 0;
  std::string state;
};

class Animator {
 public:
  // Empty when the set has no controller of that name (logged).
  static std::optional<Animator> Create(std::shared_ptr<const AnimationSet> set,
                                        std::string_view controller);

  // Binds to a model: the parts to pose, in the order of their names, and how they rest;
  // channels no clip animates keep these, and clip tracks of other parts are left out. Until
  // then the animator poses every part its clips animate, from rest at the identity.
  void SetRestPose(const NamedPose& rest);

  // Setters return false for an unknown name or a parameter of another kind.
  bool SetBool(std::string_view name, bool value);
  bool SetInt(std::string_view name, int value);
  bool SetFloat(std::string_view name, float value);
  bool SetTrigger(std::string_view name);  // stays set until a transition consumes it
  bool ResetTrigger(std::string_view name);
  std::optional<float> Parameter(std::string_view name) const;  // bools and triggers as 0 / 1

  // Switches the layer to the state at once, from its start, with no crossfade.
  bool Play(std::string_view state, int layer);
  void SetLayerWeight(int layer, float weight);  // clamped to 0 … 1
  std::string_view CurrentState(int layer) const;
  // Seconds of clip time played in the current state divided by the clip length (a state with
  // no clip counts plain seconds); keeps growing over loops.
  float NormalizedTime(int layer) const;
  int LayerCount() const { return static_cast<int>(layers_.size()); }

  // A disabled animator freezes: Advance changes neither time nor pose and fires nothing.
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  // Per layer in order: takes the first transition that holds, moves the state's time on by
  // dt × speed, and blends the layer over the layers below by its weight. Each event is reported
  // once for every pass of playback over its time, however large dt is.
  // The events stay valid until the next Advance.
  const std::vector<AnimationEvent>& Advance(float dt);
  // The bound parts' names and their transforms now, by the same index.
  const std::vector<std::string>& parts() const { return binding_->part_names; }
  const std::vector<PartTransform>& pose() const { return pose_; }
  // The transform of a bound part now; empty for a part not bound.
  std::optional<PartTransform> PartPose(std::string_view part) const;

 private:
  struct Playback {
    int state = 0;
    double time = 0.0;     // clip seconds since the state was entered
    bool started = false;  // false until the first advance, so events at time 0 fire
  };
  // A state's clip, found once, and where each of its tracks lands in the pose.
  struct BoundState {
    const AnimationClip* clip = nullptr;
    std::vector<int> track_parts;  // -1: a part not bound
  };
  // What binding to a model fixes. Animators of one controller bound to parts of the same
  // names at the same rest share one: a battle's soldiers then read a single copy each frame
  // instead of one each.
  struct Binding {
    const ControllerDefinition* controller = nullptr;
    std::vector<std::string> part_names;  // ascending
    std::vector<PartTransform> rest;
    std::vector<std::vector<BoundState>> states;  // by layer, then state
  };
  struct LayerPlayback {
    Playback current;
    std::optional<Playback> fading_from;
    float fade_elapsed = 0.0f;
    float fade_duration = 0.0f;
    float weight = 1.0f;
  };

  Animator(std::shared_ptr<const AnimationSet> set, const ControllerDefinition& controller);

  void Bind(std::vector<std::string> names, std::vector<PartTransform> rest);
  // The binding of this controller to those parts, made once while animators share it.
  static std::shared_ptr<const Binding> SharedBinding(const AnimationSet& set,
                                                      const ControllerDefinition& controller,
                                                      std::vector<std::string> names,
                                                      std::vector<PartTransform> rest);
  std::optional<std::size_t> ParameterOf(std::string_view name, ParameterKind kind) const;
  bool Holds(const TransitionCondition& condition) const;
  void TakeTransition(int layer);
  void MoveTime(int layer, float dt, std::vector<AnimationEvent>& events);
  void CollectEvents(int layer, const Playback& playback, double to,
                     std::vector<AnimationEvent>& events) const;
  void ApplyState(int layer, const Playback& playback, std::vector<PartTransform>& pose) const;
  void BlendLayer(int layer);
  const AnimationClip* ClipOf(int layer, int state) const;
  const LayerDefinition& LayerOf(int layer) const;

  std::shared_ptr<const AnimationSet> set_;
  const ControllerDefinition* controller_;
  std::vector<float> parameters_;
  std::vector<LayerPlayback> layers_;
  std::shared_ptr<const Binding> binding_;
  std::vector<PartTransform> pose_;
  std::vector<AnimationEvent> events_;
  bool enabled_ = true;
};

}  // namespace fl
