/*
 * Keeps a tree of part objects matching the named model and works out the tint to draw it with.
 * Build runs at creation and again from AfterFrame once the name differs from the last one built.
 * Flash starts a countdown that AfterFrame runs down and DrawTint reads.
 */
#include "platform/scene_render/model_renderer.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/type_table.h"
#include "platform/core/world.h"
#include "platform/scene_render/model_library.h"

#include <algorithm>

namespace fl {

void ModelRenderer::Register(TypeTable& table) {
  table.Type<ModelRenderer>("ModelRenderer")
      .Field("model", &ModelRenderer::model)
      .Required()
      .Field("tint", &ModelRenderer::tint);
}

void ModelRenderer::AfterFrame() {
  if (model.name != built_name_) Build();
  flash_left_ = std::max(0.0f, flash_left_ - Time::Delta());
}

void ModelRenderer::Flash(float seconds) {
  if (!(seconds > 0.0f)) return;
  flash_left_ = seconds;
  flash_length_ = seconds;
}

Vec4 ModelRenderer::DrawTint() const {
  // Also keeps the division below from meeting the zero length held before the first flash.
  if (flash_left_ <= 0.0f) return tint;
  // The tint multiplies the colours, so white needs it well above one.
  const float share = flash_left_ / flash_length_;
  return {glm::mix(Vec3(tint), Vec3(4.0f), share), tint.a};
}

void ModelRenderer::Build() {
  // Set before the lookup, so an unknown name is logged once and not again after every frame.
  built_name_ = model.name;
  built_ = world().Service<ModelLibrary>().Find(model.name);
  parts_ = {};
  if (!built_) {
    log::Error("{}: no model \"{}\"", object().Path(), model.name);
    return;
  }
  for (const ModelPart& part : built_->parts) {
    // Parents must come before their children in the model, since parts_ holds only the parts
    // handled so far.
    SceneObject* parent = part.parent < 0 ? &object() : parts_[std::size_t(part.parent)];
    SceneObject* child = parent ? parent->FindChild(part.name) : nullptr;
    if (!child && parent) {
      child = world().CreateObject(part.name, parent);
      child->set_local_position(part.position);
      child->set_local_rotation(part.rotation);
      child->set_local_scale(part.scale);
      child->set_layer(object().layer());
    }
    parts_.Add(child);
  }
}

}  // namespace fl
