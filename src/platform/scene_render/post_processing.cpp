/*
 * Registers the bloom and grading fields and copies them into the settings struct that a frame
 * carries.
 */
#include "platform/scene_render/post_processing.h"

#include "platform/core/type_table.h"
#include "platform/render/frame.h"

namespace fl {

void PostProcessing::Register(TypeTable& table) {
  table.Type<PostProcessing>("PostProcessing")
      .Field("bloomThreshold", &PostProcessing::bloomThreshold)
      .Field("bloomStrength", &PostProcessing::bloomStrength)
      .Field("contrast", &PostProcessing::contrast)
      .Field("saturation", &PostProcessing::saturation)
      .Field("tint", &PostProcessing::tint)
      .Field("vignette", &PostProcessing::vignette);
}

PostProcessSettings PostProcessing::Settings() const {
  PostProcessSettings s;
  // Whether the component runs is checked by the caller, BuildFrame, before it asks for settings,
  // so the result is marked enabled outright.
  s.enabled = true;
  s.bloomThreshold = bloomThreshold;
  s.bloomStrength = bloomStrength;
  s.contrast = contrast;
  s.saturation = saturation;
  s.tint = tint;
  s.vignette = vignette;
  return s;
}

}  // namespace fl
