/*
 * Sets the post-processing on its own object on or off once, in the first frame; the component
 * itself is kept, so it can be switched again later.
 */
#include "menus/PostProcessingSetupMenu.h"

#include "platform/core/scene_object.h"
#include "platform/scene_render/post_processing.h"
#include "state/initscript.h"

void PostProcessingSetupMenu::Register(fl::TypeTable& table) {
  table.Type<PostProcessingSetupMenu>("PostProcessingSetupMenu");
}

void PostProcessingSetupMenu::FirstFrame() {
  if (fl::PostProcessing* effect = object().Get<fl::PostProcessing>()) {
    effect->set_enabled(initscript::startgraphics > 1);
  }
}
