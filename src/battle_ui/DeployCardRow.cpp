/*
 * Rebuilds the row from the scene on every update: EveryFrame gathers the active buttons in slot
 * order, switches each frame together with its button, then gives ShowCard the x of each card's
 * centre. No layout is kept between updates, so a slot that fills or empties, or a change in
 * money, shows at the next one. Buttons, frames, faces and key hints are found by child name, so
 * renaming one in the scene detaches it from this code.
 */
#include "battle_ui/DeployCardRow.h"

#include <array>
#include <cstddef>
#include <string>

#include "battle/vykreslipenize.h"
#include "battle_ui/BattleKeys.h"
#include "battle_ui/ButtonIngameFunc.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"

namespace {
constexpr int kSlots = 5;

// Replaces the colour but keeps the image's own opacity.
void Tint(fl::SceneObject* object, fl::Vec3 color) {
  if (!object) return;
  if (auto* image = object->Get<fl::UiImage>()) image->color = fl::Vec4(color, image->color.a);
}

void MoveTo(fl::SceneObject* object, float x) {
  if (!object) return;
  if (auto* rect = object->Get<fl::UiRect>()) rect->anchoredPosition.x = x;
}

}  // namespace

void DeployCardRow::EveryFrame() {
  struct Card {
    fl::SceneObject* button;
    fl::SceneObject* frame;
  };
  std::array<Card, kSlots> shown{};
  std::size_t count = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    fl::SceneObject* button = object().FindChild("Deploy" + std::to_string(slot));
    fl::SceneObject* frame = object().FindChild("Card" + std::to_string(slot));
    const bool visible = button && button->active_self();
    if (frame) frame->SetActive(visible);
    // Packs the shown cards without gaps, so a hidden slot in the middle leaves no hole in the
    // row.
    if (visible) shown[count++] = {button, frame};
  }
  // Centres the row on x = 0: three cards at a spacing of 172 stand at -172, 0 and 172, two at -86
  // and 86. The test for zero keeps the unsigned count - 1 from wrapping round when no card is
  // shown.
  const float first = -0.5f * spacing * static_cast<float>(count > 0 ? count - 1 : 0);
  for (std::size_t n = 0; n < count; ++n) {
    ShowCard(*shown[n].button, shown[n].frame, first + spacing * static_cast<float>(n));
  }
}

void DeployCardRow::ShowCard(fl::SceneObject& button, fl::SceneObject* frame, float x) {
  MoveTo(&button, x);
  MoveTo(frame, x);
  const auto* slot = button.Get<ButtonIngameFunc>();
  // Money equal to the price is enough. A button without a ButtonIngameFunc has no price to
  // compare and stays bright.
  const bool affordable = !slot || vykreslipenize::penize >= slot->ShownPrice();
  const float brightness = affordable ? 1.0f : unaffordableBrightness;
  Tint(&button, fl::Vec3(brightness));
  if (frame) {
    // Starts from faceColor each time, not from the current colour, so the dimming does not build
    // up from frame to frame.
    if (fl::SceneObject* face = frame->FindChild("Face")) Tint(face, faceColor * brightness);
  }
  if (slot && slot->costtext) {
    slot->costtext->color = affordable ? priceColor : unaffordablePriceColor;
  }
  if (fl::SceneObject* key = button.FindChild("Key")) key->SetActive(BattleKeys::keyboardUsed);
}

void DeployCardRow::Register(fl::TypeTable& table) {
  table.Type<DeployCardRow>("DeployCardRow")
      .Field("spacing", &DeployCardRow::spacing)
      .Field("faceColor", &DeployCardRow::faceColor)
      .Field("priceColor", &DeployCardRow::priceColor)
      .Field("unaffordablePriceColor", &DeployCardRow::unaffordablePriceColor)
      .Field("unaffordableBrightness", &DeployCardRow::unaffordableBrightness);
}
