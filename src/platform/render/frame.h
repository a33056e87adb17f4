#pragma once
// Everything drawn in one frame, filled anew each frame. World items carry a layer (0 … 31) that
// a camera's layer mask selects. UI rectangles are in screen pixels, origin bottom-left.

#include "platform/render/camera_view.h"
#include "platform/render/mesh_list.h"
#include "platform/render/render_ids.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace fl {

struct Lighting {
  glm::vec3 sunDirection = glm::normalize(glm::vec3(0.45f, -0.8f, 0.4f));  // where light travels
  glm::vec3 sunColor{1.0f, 0.9f, 0.74f};
  glm::vec3 ambient{0.3f, 0.31f, 0.34f};
  glm::vec3 skyTint{0.12f, 0.14f, 0.18f};     // added on faces turned up
  glm::vec3 groundTint{0.07f, 0.05f, 0.03f};  // added on faces turned down
  float shadowDistance = 40.0f;  // [Units: wu] shadow maps cover this much in front of camera 0
};

struct PostProcessSettings {
  bool enabled = false;
  float bloomThreshold = 0.75f;
  float bloomStrength = 0.35f;
  float contrast = 1.06f;
  float saturation = 1.1f;
  glm::vec3 tint{1.03f, 1.0f, 0.95f};  // warm grade
  float vignette = 0.35f;              // 0 = none
};

enum class SpriteFacing { kCamera, kGround };

struct Sprite {
  TextureId texture = TextureId::kWhite;
  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f};  // [Units: wu]
  glm::vec4 color{1.0f};
  float rotationDegrees = 0.0f;  // about the facing axis
  SpriteFacing facing = SpriteFacing::kCamera;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
  std::uint8_t layer = 0;
};

struct HealthBar {
  glm::vec3 position{0.0f};
  glm::vec2 size{1.0f, 0.12f};  // [Units: wu]
  float fill = 1.0f;            // [Limit: 0 … 1]
  glm::vec4 fillColor{0.25f, 0.85f, 0.3f, 1.0f};
  glm::vec4 backColor{0.15f, 0.05f, 0.05f, 0.8f};
  std::uint8_t layer = 0;
};

enum class ParticleLook { kSoft, kStreak, kGroundRing, kGroundCrater };

struct Particle {
  glm::vec3 position{0.0f};
  float size = 0.2f;  // [Units: wu] across; a streak's width
  glm::vec4 color{1.0f};
  ParticleLook look = ParticleLook::kSoft;
  glm::vec3 trail{0.0f};  // streaks: from the tail to `position`, world frame
  std::uint8_t layer = 0;
};

struct BlobShadow {
  glm::vec3 position{0.0f};  // on the ground
  float radius = 0.5f;
  float opacity = 0.45f;
  std::uint8_t layer = 0;
};

struct ScreenRect {
  glm::vec2 position{0.0f};  // bottom-left corner
  glm::vec2 size{0.0f};
};

enum class UiQuadKind { kPicture, kGlyph };  // kGlyph samples the glyph atlas's coverage

struct UiQuad {
  ScreenRect rect;
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0, u1, v1
  glm::vec4 color{1.0f};
  TextureId texture = TextureId::kWhite;  // pictures only
  UiQuadKind kind = UiQuadKind::kPicture;
  std::optional<ScreenRect> clip;
};

// A one-channel coverage bitmap of glyphs. The renderer uploads all of it when the generation
// or size changes, and otherwise the rows and columns of `dirty`.
struct GlyphAtlasView {
  const std::uint8_t* pixels = nullptr;  // width * height bytes, row 0 = v 0
  int width = 0;
  int height = 0;
  std::uint64_t generation = 0;
  glm::ivec4 dirty{0};  // x, y, width, height written since the previous frame's view
};

struct Frame {
  std::vector<CameraView> cameras;  // drawn in this order
  Lighting lighting;
  PostProcessSettings postProcess;
  MeshList meshes;
  std::vector<Sprite> sprites;
  std::vector<HealthBar> healthBars;
  std::vector<Particle> particles;
  std::vector<BlobShadow> blobShadows;
  std::vector<UiQuad> ui;  // drawn over the scene in this order
  GlyphAtlasView glyphAtlas;

  // Empties the lists and keeps their memory for the next frame.
  void Clear() {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    healthBars.clear();
    particles.clear();
    blobShadows.clear();
    ui.clear();
  }
};

}  // namespace fl
