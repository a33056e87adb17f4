#pragma once
// Labels shaped into glyph boxes ready to place. The text layer's headers cannot share a
// translation unit with the core's (both define the language count, and the text alignment
// names clash with the core's axis constants), so only this file's source includes them.

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/frame.h"

namespace fl {

enum class HorizontalAlign { kLeftAligned, kCentred, kRightAligned };

struct LabelRequest {
  std::string_view text;
  int language = 0;     // 0 English … 13 Russian
  int pixel_size = 32;  // em size in screen pixels
  float max_width = 0;  // wrap at this width; 0 = no wrapping
  HorizontalAlign align = HorizontalAlign::kLeftAligned;
  bool bold = false;
};

// A glyph's picture: top-left from the text box's top-left, y down, and its atlas part.
struct LabelGlyph {
  glm::vec2 offset{0.0f};
  glm::vec2 size{0.0f};
  glm::vec4 uv{0.0f};  // u0, v0 (top), u1, v1
};

struct LabelLayout {
  std::vector<LabelGlyph> glyphs;  // those that draw something
  float width = 0;                 // widest line
  float height = 0;                // all lines
  int missing_glyphs = 0;
  std::uint64_t atlas_generation = 0;
};

class LabelShaper {
 public:
  LabelShaper();
  ~LabelShaper();
  LabelShaper(const LabelShaper&) = delete;
  LabelShaper& operator=(const LabelShaper&) = delete;

  LabelLayout Shape(const LabelRequest& request);
  // Glyph pictures are valid while this generation lasts.
  std::uint64_t atlas_generation();
  // The atlas with what changed since the previous call, for the next frame to upload.
  GlyphAtlasView Atlas();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace fl
