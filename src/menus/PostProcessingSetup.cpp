/*
 * Destroys the post-processing component on its own object in the first frame unless startgraphics
 * is above 1; a later change of the setting is not picked up here.
 */
#include "menus/PostProcessingSetup.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/scene_render/post_processing.h"
#include "state/initscript.h"

void PostProcessingSetup::Register(fl::TypeTable& table) {
  table.Type<PostProcessingSetup>("PostProcessingSetup");
}

void PostProcessingSetup::FirstFrame() {
  if (initscript::startgraphics > 1) return;
  if (fl::PostProcessing* effect = object().Get<fl::PostProcessing>()) world().Destroy(effect);
}
