/*
 * Publishes the light's settings to the type table under the name "Light" and copies them into the
 * frame's Lighting on request.
 */
#include "platform/scene_render/scene_light.h"

#include "platform/core/scene_object.h"
#include "platform/core/type_table.h"
#include "platform/render/frame.h"

namespace fl {

void SceneLight::Register(TypeTable& table) {
  table.Type<SceneLight>("Light")
      .Field("color", &SceneLight::color)
      .Field("intensity", &SceneLight::intensity)
      .Field("ambient", &SceneLight::ambient)
      .Field("skyTint", &SceneLight::skyTint)
      .Field("groundTint", &SceneLight::groundTint)
      .Field("shadowDistance", &SceneLight::shadowDistance);
}

void SceneLight::Apply(Lighting& lighting) const {
  // The sun's direction comes from the object's forward, so turning the object turns the sun.
  lighting.sunDirection = object().forward();
  // Intensity scales the sun's colour only; ambient and both tints pass through unscaled.
  lighting.sunColor = color * intensity;
  lighting.ambient = ambient;
  lighting.skyTint = skyTint;
  lighting.groundTint = groundTint;
  lighting.shadowDistance = shadowDistance;
}

}  // namespace fl
