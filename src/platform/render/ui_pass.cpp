/*
 * Turns a list of UI quads into triangles and draws them over the bound target. Draw first walks
 * the quads in order, writing six vertices each and opening a new batch whenever the texture or
 * clip changes, then uploads all vertices at once and issues one draw per batch. The vertex and
 * batch vectors are members so that their memory is reused between calls. Quads are not sorted,
 * because later ones must cover earlier ones.
 */
#include "platform/render/ui_pass.h"

#include "platform/render/shader_sources.h"

#include <cmath>
#include <cstddef>

namespace fl {
namespace {

bool SameClip(const std::optional<ScreenRect>& a, const std::optional<ScreenRect>& b) {
  if (a.has_value() != b.has_value()) return false;
  // Both sides agree on having a value at this point, so checking one is enough before reading
  // both.
  return !a || (a->position == b->position && a->size == b->size);
}

void PointAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

UiPass::UiPass() : program_("ui", shaders::kUiVertex, shaders::kUiFragment) {
  glGenVertexArrays(1, &vertexArray_);
  // The vertex array must be bound before the attributes are set, and the buffer too, because
  // glVertexAttribPointer records the buffer bound at that moment.
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  PointAttribute(0, 2, offsetof(UiVertex, position));
  PointAttribute(1, 2, offsetof(UiVertex, uv));
  PointAttribute(2, 4, offsetof(UiVertex, color));
  PointAttribute(3, 1, offsetof(UiVertex, glyph));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &vertexBuffer_);
}

void UiPass::Draw(const std::vector<UiQuad>& quads, glm::vec2 screenSize, glm::ivec2 targetSize,
                  const TextureStore& textures, RenderStats& stats) {
  // Also guards the division by screenSize below.
  if (quads.empty() || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
  // An 800 x 600 screen on a 1600 x 1200 target gives 2, so a quad at (10, 20) of size (30, 40)
  // spans (20, 40) to (80, 120).
  const glm::vec2 scale = glm::vec2(targetSize) / screenSize;

  vertices_.clear();
  batches_.clear();
  for (const UiQuad& quad : quads) {
    const GLuint texture =
        quad.kind == UiQuadKind::kGlyph ? textures.GlyphAtlas() : textures.Find(quad.texture);
    // Picture, glyph, picture makes three batches even when both pictures share a texture, since
    // only the last batch can grow.
    if (batches_.empty() || batches_.back().texture != texture ||
        !SameClip(batches_.back().clip, quad.clip)) {
      // first is the index of the batch's first vertex, so it must be taken before this quad's
      // vertices are added.
      batches_.push_back({texture, quad.clip, std::uint32_t(vertices_.size()), 0});
    }
    const glm::vec2 low = quad.rect.position * scale;
    const glm::vec2 high = (quad.rect.position + quad.rect.size) * scale;
    const float glyph = quad.kind == UiQuadKind::kGlyph ? 1.0f : 0.0f;
    // uv rows count from the picture's top, so the quad's top edge takes v0.
    const UiVertex bottomLeft{low, {quad.uvRect.x, quad.uvRect.w}, quad.color, glyph};
    const UiVertex bottomRight{{high.x, low.y}, {quad.uvRect.z, quad.uvRect.w}, quad.color, glyph};
    const UiVertex topRight{high, {quad.uvRect.z, quad.uvRect.y}, quad.color, glyph};
    const UiVertex topLeft{{low.x, high.y}, {quad.uvRect.x, quad.uvRect.y}, quad.color, glyph};
    vertices_.insert(vertices_.end(),
                     {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    batches_.back().count += 6;
  }

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  program_.Use();
  program_.Set("uTargetSize", glm::vec2(targetSize));
  program_.Set("uTexture", 0);
  program_.Set("uGlyphAtlas", 1);
  // Unit 0 is made active again afterwards because the batch loop binds its textures there.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, textures.GlyphAtlas());
  glActiveTexture(GL_TEXTURE0);

  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha uses GL_ONE so that coverage adds up properly: 0.5 drawn over an empty target stores
  // 0.5, where GL_SRC_ALPHA would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : batches_) {
    if (batch.clip) {
      const glm::vec2 low = glm::floor(batch.clip->position * scale);
      // A negative size is raised to zero because glScissor rejects it with an error and would
      // leave the previous rectangle in force.
      const glm::vec2 size = glm::ceil(glm::max(batch.clip->size, glm::vec2(0.0f)) * scale);
      glEnable(GL_SCISSOR_TEST);
      glScissor(GLint(low.x), GLint(low.y), GLsizei(size.x), GLsizei(size.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, GLint(batch.first), GLsizei(batch.count));
    stats.AddDraw(batch.count / 3);
  }
  // A scissor left on would also limit later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace fl
