/*
 * Draws a camera's blob shadows, sprites, health bars and particles as instances of one shared
 * unit quad. Gather turns the frame's items into one array of QuadInstance and cuts it into
 * segments that share a texture; Draw uploads the array once and issues one instanced call per
 * segment. Segments are drawn in the order they were gathered and nothing is sorted by distance,
 * so that order decides what blends over what.
 */
#include "platform/render/quad_pass.h"

#include "platform/render/shader_sources.h"

#include <algorithm>
#include <cstddef>

namespace fl {
namespace {

// These numbers travel to the vertex shader as floats in centerMode.w, so a change here needs the
// same change there.
enum QuadMode {
  kCameraSprite = 0,
  kGroundSprite = 1,
  kParticle = 2,
  kBlob = 3,
  kBar = 4,
  kStreak = 5,
  kGroundRing = 6,
  kGroundCrater = 7,
};

float ModeOf(ParticleLook look) {
  switch (look) {
    case ParticleLook::kStreak:
      return kStreak;
    case ParticleLook::kGroundRing:
      return kGroundRing;
    case ParticleLook::kGroundCrater:
      return kGroundCrater;
    case ParticleLook::kSoft:
      break;
  }
  return kParticle;
}

// The range test must come first, since shifting a 32-bit value by 32 or more is undefined. Layer
// 3 passes with mask 8 (1 << 3); layer 32 and above pass with no mask.
bool InMask(std::uint8_t layer, std::uint32_t mask) {
  return layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

// The vertex array records the corner buffer for attribute 0 here. Attributes 1 to 4 are enabled
// and advance once per instance, but get their pointers in Draw, because those depend on the
// segment.
QuadPass::QuadPass() : program_("world quads", shaders::kQuadVertex, shaders::kQuadFragment) {
  const glm::vec2 corners[6] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f},
                                {-0.5f, -0.5f}, {0.5f, 0.5f},  {-0.5f, 0.5f}};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &cornerBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  glGenBuffers(1, &instanceBuffer_);
  for (GLuint i = 1; i <= 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribDivisor(i, 1);
  }
  glBindVertexArray(0);
}

QuadPass::~QuadPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &cornerBuffer_);
  glDeleteBuffers(1, &instanceBuffer_);
}

// Rebuilds both lists from scratch; the vectors are members so that their capacity is reused.
// sprites_ points into the frame and is meant for this call alone.
void QuadPass::Gather(const Frame& frame, std::uint32_t layerMask) {
  instances_.clear();
  segments_.clear();
  // Records the instances added since first as one segment. An empty range is dropped, so Draw has
  // no zero-sized calls.
  auto closeSegment = [this](TextureId texture, std::size_t first) {
    if (instances_.size() > first) {
      segments_.push_back(
          {texture, std::uint32_t(first), std::uint32_t(instances_.size() - first)});
    }
  };

  std::size_t first = instances_.size();
  for (const BlobShadow& blob : frame.blobShadows) {
    if (!InMask(blob.layer, layerMask)) continue;
    const float diameter = blob.radius * 2.0f;
    instances_.push_back({glm::vec4(blob.position, kBlob),
                          {diameter, diameter, 0.0f, 0.0f},
                          {0.0f, 0.0f, 0.0f, blob.opacity},
                          glm::vec4(0.0f)});
  }
  closeSegment(TextureId::kWhite, first);

  // Ground markers before upright sprites, grouped by texture, in submission order otherwise.
  sprites_.clear();
  for (const Sprite& sprite : frame.sprites) {
    if (InMask(sprite.layer, layerMask)) sprites_.push_back(&sprite);
  }
  // A stable sort keeps submission order among sprites of equal facing and texture, so overlapping
  // ones layer as they were submitted.
  std::stable_sort(sprites_.begin(), sprites_.end(), [](const Sprite* a, const Sprite* b) {
    if (a->facing != b->facing) return a->facing == SpriteFacing::kGround;
    return a->texture < b->texture;
  });
  first = instances_.size();
  for (std::size_t i = 0; i < sprites_.size(); ++i) {
    const Sprite& sprite = *sprites_[i];
    // Only a change of texture cuts a segment. The last ground sprite and the first upright one
    // may share a draw, as the mode is stored per instance.
    if (i > 0 && sprites_[i - 1]->texture != sprite.texture) {
      closeSegment(sprites_[i - 1]->texture, first);
      first = instances_.size();
    }
    const float mode = sprite.facing == SpriteFacing::kGround ? kGroundSprite : kCameraSprite;
    instances_.push_back({glm::vec4(sprite.position, mode),
                          {sprite.size, 0.0f, glm::radians(sprite.rotationDegrees)},
                          sprite.color,
                          sprite.uvRect});
  }
  if (!sprites_.empty()) closeSegment(sprites_.back()->texture, first);

  first = instances_.size();
  for (const HealthBar& bar : frame.healthBars) {
    if (!InMask(bar.layer, layerMask)) continue;
    instances_.push_back({glm::vec4(bar.position, kBar),
                          {bar.size, std::clamp(bar.fill, 0.0f, 1.0f), 0.0f},
                          bar.fillColor,
                          bar.backColor});
  }
  closeSegment(TextureId::kWhite, first);

  first = instances_.size();
  for (const Particle& particle : frame.particles) {
    if (!InMask(particle.layer, layerMask)) continue;
    // For particles the extra slot carries the trail vector instead of a uv rect or a back colour.
    instances_.push_back({glm::vec4(particle.position, ModeOf(particle.look)),
                          {particle.size, particle.size, 0.0f, 0.0f},
                          particle.color,
                          glm::vec4(particle.trail, 0.0f)});
  }
  closeSegment(TextureId::kWhite, first);
}

void QuadPass::Draw(const Frame& frame, std::uint32_t layerMask, const TextureStore& textures,
                    const CameraUniforms& camera, RenderStats& stats) {
  Gather(frame, layerMask);
  if (instances_.empty()) return;

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(QuadInstance)),
               instances_.data(), GL_STREAM_DRAW);

  program_.Use();
  program_.Set("uViewProjection", camera.viewProjection);
  program_.Set("uCameraRight", camera.right);
  program_.Set("uCameraUp", camera.up);
  program_.Set("uCameraPosition", camera.position);
  program_.Set("uFogColor", camera.fogColor);
  program_.Set("uFog", camera.fog);
  program_.Set("uTexture", 0);
  glActiveTexture(GL_TEXTURE0);

  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's coverage is kept: a half-transparent quad over
  // alpha 1 leaves 0.5 + 0.5 = 1, where the colour factors would leave 0.25 + 0.5 = 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -4.0f);  // ground quads must not fight the terrain for depth
  for (const Segment& segment : segments_) {
    glBindTexture(GL_TEXTURE_2D, textures.Find(segment.texture));
    const std::size_t base = std::size_t(segment.first) * sizeof(QuadInstance);
    // OpenGL 3.3 has no base-instance draw, so the pointers are moved to the segment's start
    // instead. With 64-byte instances, first = 10 gives offsets 640, 656, 672 and 688. They refer
    // to instanceBuffer_, which must still be bound to GL_ARRAY_BUFFER.
    for (GLuint i = 0; i < 4; ++i) {
      glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(QuadInstance),
                            reinterpret_cast<const void*>(base + i * sizeof(glm::vec4)));
    }
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, GLsizei(segment.count));
    stats.AddDraw(2ull * segment.count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  // Depth writes must be back on before the next camera, because glClear leaves the depth buffer
  // alone while they are masked.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace fl
