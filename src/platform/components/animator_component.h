#pragma once
// Plays an animation controller on its object (registered as "Animator"): the pose goes to the
// object itself (part "root") and to the descendants named like the clips' parts, and a clip
// event calls the operation of that name on every behaviour of the object that has one.
// Disabling the component freezes the pose where it is.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/references.h"

namespace fl {

class TypeTable;

class AnimatorComponent : public Behaviour {
 public:
  static void Register(TypeTable& table);

  void Created() override;

  // False for an unknown parameter or state, or while no controller is loaded.
  bool SetBool(std::string_view name, bool value);
  bool SetInteger(std::string_view name, int value);
  bool SetFloat(std::string_view name, float value);
  bool SetTrigger(std::string_view name);
  bool ResetTrigger(std::string_view name);
  bool Play(std::string_view state, int layer = 0);
  std::string_view CurrentState(int layer = 0) const;
  bool loaded() const { return animator_.has_value(); }

  // For the animation service.
  void Advance(float delta);

 private:
  void BindParts(const AnimationSet& set);
  void ApplyPose();
  void Fire(const AnimationEvent& event);

  AssetRef controller_asset_;
  std::string controller_name_;  // empty: the controller named like the file
  std::optional<Animator> animator_;
  WatchedRefs<SceneObject> parts_;  // by the animator's part index
};

}  // namespace fl
