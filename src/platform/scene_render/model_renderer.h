#pragma once
// Draws a procedural model. Each part of the model is a child object of that name (made when
// missing), so animation moves a part by moving its object. A model set at run time is built
// at the end of that frame; parts of the old model that the new one lacks stay as they are.

#include "platform/core/behaviour.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"

#include <string>
#include <vector>

namespace fl {

class TypeTable;
struct Model;

class ModelRenderer final : public Behaviour {
 public:
  static void Register(TypeTable& table);

  AssetRef model;  // {"asset": "model/<name>"}
  Vec4 tint{1.0f};

  void Created() override { Build(); }
  void AfterFrame() override;

  // Lights the whole model up white for a moment (a hit), fading out over `seconds`.
  void Flash(float seconds);
  // The tint to draw with: `tint`, brightened toward white while a flash lasts.
  Vec4 DrawTint() const;

  // The built model, null when the name is unknown; part objects in the model's part order.
  const Model* built() const { return built_; }
  const std::string& built_name() const { return built_name_; }
  std::size_t part_count() const { return parts_.size(); }
  // Null where the part's object is gone.
  SceneObject* part(std::size_t i) const { return parts_[i]; }

 private:
  void Build();

  float flash_left_ = 0.0f;
  float flash_length_ = 0.0f;
  const Model* built_ = nullptr;
  std::string built_name_;
  // Read for every part each drawn frame; the addresses are kept (taken again after a release).
  mutable WatchedRefs<SceneObject> parts_;
};

}  // namespace fl
