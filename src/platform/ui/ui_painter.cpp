/*
 * Draws the laid-out elements into the frame. Paint first shapes the labels of screen canvases,
 * then walks the elements in order and emits each one's image before its text, so that the text
 * lies on top. PaintImage cuts partial fills with Part and RadialStrips, or makes a sprite on a
 * world canvas; PaintLabel places the shaped glyphs. The glyph atlas is handed over last.
 */
#include "platform/ui/ui_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace fl {
namespace {

// The part of `rect` between canvas points low and high, with matching picture coordinates.
UiQuad Part(const ScreenRect& rect, Vec2 low, Vec2 high) {
  UiQuad q;
  q.rect.position = low;
  q.rect.size = high - low;
  // Both corners as fractions of the rectangle, whose size must not be zero; PaintImage returns
  // early for such rectangles. For the lower half, a.y is 0 and b.y is 0.5, so v runs from 0.5 to
  // 1.
  const Vec2 a = (low - rect.position) / rect.size;
  const Vec2 b = (high - rect.position) / rect.size;
  q.uvRect = {a.x, 1.0f - b.y, b.x, 1.0f - a.y};  // v counts from the picture's top
  return q;
}

// Vertical strips covering the sweep of `amount` of a turn clockwise from the top.
void RadialStrips(const ScreenRect& rect, float amount, std::vector<UiQuad>& out) {
  if (amount <= 0.0f) return;
  const Vec2 low = rect.position;
  const Vec2 high = rect.position + rect.size;
  const Vec2 centre = low + 0.5f * rect.size;
  const float sweep = std::min(amount, 1.0f) * 2.0f * std::numbers::pi_v<float>;
  const float step = rect.size.x / UiPainter::kRadialStrips;
  for (int i = 0; i < UiPainter::kRadialStrips; ++i) {
    const float x0 = low.x + step * static_cast<float>(i);
    // Each strip is cut at the height the sweep's edge has at its middle. The strip count is even,
    // so no middle falls on the centre line.
    const float dx = x0 + 0.5f * step - centre.x;
    const bool right = dx >= 0.0f;
    float y0 = low.y;
    float y1 = high.y;
    const float half_turn = std::numbers::pi_v<float>;
    if (right && sweep < half_turn) {
      // The edge points along (sin, cos) of the sweep, so at dx it is dx * cos / sin above the
      // centre. At a quarter turn cos is 0 and the right strips run from the centre to the top.
      y0 = std::max(low.y, centre.y + dx * std::cos(sweep) / std::sin(sweep));
    } else if (!right && sweep <= half_turn) {
      // The left half stays empty up to and including half a turn, which also avoids dividing by a
      // sine close to zero.
      continue;
    } else if (!right && sweep < 2.0f * half_turn) {
      // Past half a turn the left side fills from the bottom up: at three quarters the strips end
      // at the centre. A full turn skips this and keeps the whole height.
      y1 = std::min(high.y, centre.y + dx * std::cos(sweep) / std::sin(sweep));
    }
    if (y1 > y0) out.push_back(Part(rect, {x0, y0}, {x0 + step, y1}));
  }
}

}  // namespace

LabelLayout UiPainter::Shape(const UiLabel& label, const UiElement& element) {
  const ScreenRect& rect = element.rect->rect();
  LabelRequest request;
  request.text = label.text;
  request.language = label.language >= 0 && label.language < UiText::kLanguages
                         ? label.language
                         : UiText::language();
  // A font size of 32 at scale 1.5 is shaped at 48 pixels. A mirrored rectangle has a negative
  // scale, hence the absolute value.
  request.pixel_size =
      static_cast<int>(std::lround(label.fontSize * std::abs(element.rect->frame().scale.y)));
  request.max_width = label.wrap ? rect.size.x : 0.0f;
  request.align = label.alignment;
  request.bold = label.bold;
  return shaper_.Shape(request);
}

void UiPainter::Paint(const UiTree& tree, Frame& frame) {
  const auto& elements = tree.elements();
  std::vector<std::optional<LabelLayout>> texts(elements.size());
  // A full atlas starts a new generation, which spoils what was shaped before it.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const UiLabel* label = elements[i].object->Get<UiLabel>();
      if (!label || !label->enabled() || elements[i].canvas->worldSpace) continue;
      // In the first round nothing is shaped yet, so every label passes. The second reshapes only
      // those whose generation is no longer the current one.
      if (texts[i] && texts[i]->atlas_generation == shaper_.atlas_generation()) continue;
      texts[i] = Shape(*label, elements[i]);
    }
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i].alpha <= 0.0f) continue;
    PaintImage(elements[i], frame);
    if (texts[i]) PaintLabel(elements[i], *texts[i], frame);
  }
  // Taken after all shaping, so that it includes the glyphs this frame's labels added.
  frame.glyphAtlas = shaper_.Atlas();
}

void UiPainter::PaintImage(const UiElement& element, Frame& frame) {
  const UiImage* image = element.object->Get<UiImage>();
  if (!image || !image->enabled()) return;
  Vec4 color = image->color;
  if (const UiButton* button = element.object->Get<UiButton>(); button && button->enabled()) {
    color *= button->Tint();
  }
  color.a *= element.alpha;
  if (color.a <= 0.0f) return;
  const TextureId texture =
      image->picture.empty() || !lookup_ ? TextureId::kWhite : lookup_(image->picture);
  const ScreenRect& rect = element.rect->rect();
  if (rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  const float amount = std::clamp(image->fillAmount, 0.0f, 1.0f);

  if (element.canvas->worldSpace) {
    const SceneObject& canvas = element.canvas->object();
    const Vec2 scale(canvas.lossy_scale());
    float width = rect.size.x;
    Vec2 centre = rect.position + 0.5f * rect.size;
    if (image->fillMethod == FillMethod::kHorizontal) {
      width *= amount;
      // A sprite is placed by its centre, so a shortened one must shift to keep its left edge. A
      // width of 200 filled to 0.25 becomes 50 wide with its centre 25 from the left, and u ends
      // at 0.25.
      centre.x = rect.position.x + 0.5f * width;
    }
    if (width <= 0.0f) return;
    Sprite sprite;
    sprite.texture = texture;
    sprite.position = canvas.TransformPoint(Vec3(centre, 0.0f));
    sprite.size = Vec2(width, rect.size.y) * glm::abs(scale);
    sprite.color = color;
    sprite.uvRect = {0.0f, 0.0f, width / rect.size.x, 1.0f};
    sprite.layer = static_cast<std::uint8_t>(element.object->layer());
    frame.sprites.push_back(sprite);
    return;
  }

  std::vector<UiQuad> quads;
  const Vec2 low = rect.position;
  const Vec2 high = rect.position + rect.size;
  switch (image->fillMethod) {
    case FillMethod::kNone:
      quads.push_back(Part(rect, low, high));
      break;
    case FillMethod::kHorizontal:
      if (amount > 0.0f) quads.push_back(Part(rect, low, {low.x + rect.size.x * amount, high.y}));
      break;
    case FillMethod::kRadial:
      RadialStrips(rect, amount, quads);
      break;
  }
  for (UiQuad& q : quads) {
    q.color = color;
    q.texture = texture;
    frame.ui.push_back(q);
  }
}

void UiPainter::PaintLabel(const UiElement& element, const LabelLayout& text, Frame& frame) {
  const UiLabel& label = *element.object->Get<UiLabel>();
  Vec4 color = label.color;
  color.a *= element.alpha;
  if (color.a <= 0.0f) return;
  const ScreenRect& rect = element.rect->rect();
  // Wrapped text was shaped to the rectangle's width, so slack is 0 and the shaper's alignment
  // stands. Unwrapped text is moved as a block: 120 wide in 200 leaves 80, and centring adds 40.
  // Text wider than the rectangle gives a negative slack and sticks out.
  const float box_width = label.wrap ? rect.size.x : text.width;
  const float slack = rect.size.x - box_width;
  float left = rect.position.x;
  if (label.alignment == HorizontalAlign::kCentred) left += 0.5f * slack;
  if (label.alignment == HorizontalAlign::kRightAligned) left += slack;
  float top = rect.position.y + rect.size.y;
  if (label.verticalAlignment == VerticalAlign::kMiddle) {
    // Text 40 high in a rectangle 100 high starts at 70 and ends at 30, measured from the bottom.
    top = rect.position.y + 0.5f * (rect.size.y + text.height);
  } else if (label.verticalAlignment == VerticalAlign::kBottom) {
    top = rect.position.y + text.height;
  }
  for (const LabelGlyph& g : text.glyphs) {
    UiQuad q;
    q.kind = UiQuadKind::kGlyph;
    // Glyph offsets count downwards from the top, while a quad is placed by its lower corner with
    // y up, so the glyph's height is subtracted as well.
    q.rect.position = {left + g.offset.x, top - g.offset.y - g.size.y};
    q.rect.size = g.size;
    q.uvRect = g.uv;
    q.color = color;
    if (!label.overflow) q.clip = rect;
    frame.ui.push_back(q);
  }
}

}  // namespace fl
