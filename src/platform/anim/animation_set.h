#pragma once
// The contents of one animation data file: clips and the controllers that play them.

#include "platform/anim/animation_clip.h"
#include "platform/anim/controller_definition.h"

#include <map>
#include <string>

namespace fl {

struct AnimationSet {
  std::map<std::string, AnimationClip, std::less<>> clips;
  std::map<std::string, ControllerDefinition, std::less<>> controllers;
};

}  // namespace fl
